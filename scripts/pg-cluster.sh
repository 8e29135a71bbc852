# Shared by scripts/test and scripts/dev-db: a PostgreSQL cluster in a folder
# of ours, listening only on a Unix socket. Run as the postgres user when we
# are root, since the server refuses root.

pg_bin() {
  local dir
  for dir in /usr/lib/postgresql/15/bin $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -Vr); do
    [ -x "$dir/pg_ctl" ] && { echo "$dir"; return; }
  done
  echo "No se encontro PostgreSQL (scripts/install-deps lo instala)" >&2
  return 1
}

como_servidor() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# pg_cluster_init <data dir> <socket dir>
pg_cluster_init() {
  local data=$1 socket=$2 bin
  bin=$(pg_bin)
  mkdir -p "$data" "$socket"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$data" "$socket"; fi
  como_servidor "$bin/initdb" -D "$data" -U postgres -E UTF8 --locale=C.UTF-8 -A trust >/dev/null
  # The superuser enters by the socket without a password (only the owner of
  # the machine reaches it); application roles always need their password.
  cat >"$data/pg_hba.conf.nuevo" <<'HBA'
local   all   postgres                 trust
local   all   all                      scram-sha-256
host    all   all       127.0.0.1/32   scram-sha-256
host    all   all       ::1/128        scram-sha-256
HBA
  mv "$data/pg_hba.conf.nuevo" "$data/pg_hba.conf"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$data/pg_hba.conf"; fi
}

# pg_cluster_start <data dir> <socket dir> <log file> [extra server options]
pg_cluster_start() {
  local data=$1 socket=$2 log=$3 extra=${4:-}
  touch "$log"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$log"; fi
  como_servidor "$(pg_bin)/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-k $socket -c listen_addresses='' -c max_connections=300 $extra" start >/dev/null
}

pg_cluster_stop() {
  local data=$1
  como_servidor "$(pg_bin)/pg_ctl" -D "$data" -m immediate -w stop >/dev/null 2>&1 || true
}
