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

# The OS user the server runs as.
usuario_servidor() { if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi; }

# pg_cluster_init <data dir> <socket dir>
pg_cluster_init() {
  local data=$1 socket=$2
  mkdir -p "$data" "$socket"
  chmod 700 "$data" "$socket"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$data" "$socket"; fi
  como_servidor "$(pg_bin)/initdb" -D "$data" -U postgres -E UTF8 --locale=C.UTF-8 \
    --auth-local=peer --auth-host=reject >/dev/null
}

# Nobody is trusted: the superuser enters only from the OS account that runs
# the cluster or started it (peer, through a private socket folder),
# application roles always with their password, and nothing over TCP.
# Written again at every start, so an older cluster is brought in line.
pg_cluster_acceso() {
  local data=$1
  cat >"$data/pg_hba.conf.nuevo" <<'HBA'
local   all   postgres                 peer map=duenos
local   all   all                      scram-sha-256
HBA
  printf 'duenos  %s  postgres\nduenos  %s  postgres\n' "$(id -un)" "$(usuario_servidor)" >"$data/pg_ident.conf.nuevo"
  mv "$data/pg_hba.conf.nuevo" "$data/pg_hba.conf"
  mv "$data/pg_ident.conf.nuevo" "$data/pg_ident.conf"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$data/pg_hba.conf" "$data/pg_ident.conf"; fi
}

# The cluster's clock. With PG_RELOJ naming a file, the server runs with
# tests/concilia/relojservidor.c preloaded, which adds to its real-time
# clock the seconds that file holds (mapped once, so reading the clock
# never allocates, as it may not inside the server's signal handlers): a
# run moves the server's day without restarting it (pg_reloj_en). The
# monotonic clock, which times the server's waits and sleeps, stays the
# machine's, so a day moved never stretches a wait.
pg_reloj_biblioteca() {
  local fuente biblioteca
  fuente=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/concilia/relojservidor.c
  biblioteca=$(dirname "$PG_RELOJ")/relojservidor.so
  [ -f "$biblioteca" ] || cc -shared -fPIC -O2 -Wall -Wextra -Werror -o "$biblioteca" "$fuente" -ldl
  chmod 755 "$biblioteca"
  echo "$biblioteca"
}

# pg_reloj_en <clock file> <yyyy-mm-dd>: the clock at noon of that day,
# running on from there. The offset is written in place, eight bytes at
# once, where the running server has the file mapped. Noon keeps the day
# whatever the server's time zone.
pg_reloj_en() {
  local archivo=$1 dia=$2
  perl -MFcntl -e 'sysopen(my $f, $ARGV[0], O_WRONLY | O_CREAT, 0644) or die "$ARGV[0]: $!\n";
                   syswrite($f, pack("q", $ARGV[1])) == 8 or die "$ARGV[0]: $!\n"' \
    "$archivo" $(($(date -d "$dia 12:00" +%s) - $(date +%s)))
}

# pg_cluster_start <data dir> <socket dir> <log file> [extra server options]
# The log is the cluster owner's alone and never holds a failed statement's
# text (a failed login would carry its password). Every failed
# authentication waits a second before its answer (contrib's auth_delay),
# which login() cannot count: it slows password guessing over plain
# connections.
pg_cluster_start() {
  local data=$1 socket=$2 log=$3 extra=${4:-}
  mkdir -p "$socket"
  (umask 077 && touch "$log")
  chmod 600 "$log"
  chmod 700 "$socket"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$log" "$socket"; fi
  pg_cluster_acceso "$data"
  local reloj=()
  if [ -n "${PG_RELOJ:-}" ]; then
    reloj=(env "LD_PRELOAD=$(pg_reloj_biblioteca)" "PG_RELOJ=$PG_RELOJ")
  fi
  como_servidor "${reloj[@]}" "$(pg_bin)/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-k $socket -c listen_addresses='' -c unix_socket_permissions=0700 -c max_connections=300 -c log_min_error_statement=panic -c shared_preload_libraries=auth_delay -c auth_delay.milliseconds=1000 $extra" start >/dev/null
}

pg_cluster_stop() {
  local data=$1
  como_servidor "$(pg_bin)/pg_ctl" -D "$data" -m immediate -w stop >/dev/null 2>&1 || true
}

# pg_carga_demo <project root> <branch>...: the demo's users and branch
# directory, then every db/demo/[0-9]*.sql, in name order, into each branch
# schema, as the superuser of the PG* environment; the rows its selects
# return (the sequences it moves on) are not worth a screenful.
pg_carga_demo() {
  local raiz=$1 esquema archivo
  shift
  psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc -v basedatos="$PGDATABASE" -f "$raiz/db/demo/roles.sql"
  for esquema in "$@"; do
    {
      echo "set search_path to $esquema, public;"
      for archivo in "$raiz"/db/demo/[0-9]*.sql; do echo "\\i '$archivo'"; done
    } | psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc -o /dev/null
  done
}
