# Sourced by the benches that compare a rate with pgbench's built-in
# TPC-B-like transactions on the same server. contra_pgbench UNIT CLIENTS
# SECONDS COMMAND... initialises pgbench's tables at a scale of CLIENTS,
# then runs the command (which prints "... = R UNIT/s") and pgbench with
# the same clients and time, one after the other, VUELTAS times (default
# 1): each round prints the machine's load, both rates and their ratio, so
# every ratio pairs two runs taken under the same load; then the best and
# the median ratio. With PISO naming a pgbench script, each round also
# runs it on the bench's database with the same clients and time (the
# floor the command's work cannot go under) and prints the command's ratio
# to it. A command that fails ends the run.
contra_pgbench() {
  local unidad=$1 clientes=$2 segundos=$3
  shift 3
  createdb pgbench
  "$(pg_bin)/pgbench" -i -q -s "$clientes" pgbench >/dev/null 2>&1
  local vuelta salida tasa tpcb razon razones=() pisos=() revisiones=()
  for vuelta in $(seq "${VUELTAS:-1}"); do
    echo "vuelta $vuelta, carga de la maquina: $(cut -d' ' -f1-3 /proc/loadavg)"
    salida=$("$@")
    echo "$salida"
    tasa=$(echo "$salida" | sed -n "s/.*= \([0-9.]*\) $unidad\/s/\1/p")
    tpcb=$("$(pg_bin)/pgbench" -n -c "$clientes" -j "$clientes" -T "$segundos" pgbench 2>/dev/null |
      sed -n 's/^tps = \([0-9.]*\).*/\1/p')
    echo "pgbench TPC-B: $tpcb tps con $clientes clientes"
    razon=$(awk -v p="$tasa" -v t="$tpcb" 'BEGIN { printf "%.2f", p / t }')
    echo "razon $unidad/TPC-B: $razon"
    razones+=("$razon")
    if [ -n "${PISO:-}" ]; then
      razon_a_guion "$unidad" "$tasa" "$clientes" "$segundos" "$PISO" piso "piso de solo escrituras"
      pisos+=("$razon_guion")
    fi
    if [ -n "${REVISIONES:-}" ]; then
      razon_a_guion "$unidad" "$tasa" "$clientes" "$segundos" "$REVISIONES" revisiones "piso con revisiones"
      revisiones+=("$razon_guion")
    fi
  done
  mejor_y_mediana "$unidad/TPC-B" "${razones[@]}"
  [ ${#pisos[@]} -eq 0 ] || mejor_y_mediana "$unidad/piso" "${pisos[@]}"
  [ ${#revisiones[@]} -eq 0 ] || mejor_y_mediana "$unidad/revisiones" "${revisiones[@]}"
}

# razon_a_guion UNIT RATE CLIENTS SECONDS SCRIPT NAME TITLE: runs the pgbench
# script on the bench's database, prints its rate and the command's ratio
# to it, and leaves the ratio in razon_guion.
razon_a_guion() {
  local unidad=$1 tasa=$2 clientes=$3 segundos=$4 guion=$5 nombre=$6 titulo=$7 tps
  tps=$("$(pg_bin)/pgbench" -n -c "$clientes" -j "$clientes" -T "$segundos" -f "$guion" "$PGDATABASE" 2>/dev/null |
    sed -n 's/^tps = \([0-9.]*\).*/\1/p')
  razon_guion=$(awk -v p="$tasa" -v t="$tps" 'BEGIN { printf "%.2f", p / t }')
  echo "$titulo: $tps tps con $clientes clientes"
  echo "razon $unidad/$nombre: $razon_guion"
}

# mejor_y_mediana WHAT RATIOS...: the best and the median of the rounds' ratios.
mejor_y_mediana() {
  local que=$1
  shift
  printf '%s\n' "$@" | sort -n | awk -v q="$que" '{ r[NR] = $1 }
    END { printf "razon %s en %d vueltas: mejor %.2f, mediana %.2f\n", q, NR, r[NR], r[int((NR + 1) / 2)] }'
}
