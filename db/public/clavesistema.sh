# The lock role's password, shared by db/install and the workstation that
# locks accounts with it (setting "clavesistema" of section SETTINGS). Only
# shell built-ins touch it, so it never shows in a process listing.
#   COOP_CLAVE_SISTEMA  a password given by the caller (the tests): used as
#                       it is and written nowhere
#   COOP_AJUSTES        the workstation's settings file (default: this
#                       user's, where the programs read it)

ajustes_del_sistema() { echo "${COOP_AJUSTES:-$HOME/.foxrc/Velmora/brisel}"; }

# The given password, else the one the settings already hold, else a new
# random one.
clave_del_sistema() {
  if [ -n "${COOP_CLAVE_SISTEMA:-}" ]; then
    echo "$COOP_CLAVE_SISTEMA"
    return
  fi
  local archivo linea seccion= guardada=
  archivo=$(ajustes_del_sistema)
  if [ -f "$archivo" ]; then
    while IFS= read -r linea || [ -n "$linea" ]; do
      [[ $linea == \[*\] ]] && seccion=$linea
      [[ $seccion == "[SETTINGS]" && $linea == clavesistema=* ]] && guardada=${linea#clavesistema=}
    done <"$archivo"
  fi
  if [ -z "$guardada" ]; then
    guardada=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')
    guardada=${guardada:0:32}
  fi
  echo "$guardada"
}

# Writes the password into section SETTINGS of the settings file, readable
# by its owner alone, unless the caller gave it.
guarda_clave_del_sistema() {
  local clave=$1 archivo linea seccion= escrita=
  [ -n "${COOP_CLAVE_SISTEMA:-}" ] && return
  archivo=$(ajustes_del_sistema)
  mkdir -p "$(dirname "$archivo")"
  local lineas=()
  [ -f "$archivo" ] && mapfile -t lineas <"$archivo"
  (
    umask 077
    for linea in "${lineas[@]}"; do
      if [[ $linea == \[*\] ]]; then
        [[ $seccion == "[SETTINGS]" && -z $escrita ]] && { printf 'clavesistema=%s\n' "$clave"; escrita=1; }
        seccion=$linea
      fi
      [[ $seccion == "[SETTINGS]" && $linea == clavesistema=* ]] && continue
      printf '%s\n' "$linea"
    done
    if [ -z "$escrita" ]; then
      [[ $seccion == "[SETTINGS]" ]] || printf '\n[SETTINGS]\n'
      printf 'clavesistema=%s\n' "$clave"
    fi
  ) >"$archivo.nuevo"
  chmod 600 "$archivo.nuevo"
  mv "$archivo.nuevo" "$archivo"
}
