/*
 * Fills one entry of the group search's list, from given values or from a result row.
 */
#include "groups/grupocaja.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

cGrupocaja::cGrupocaja(long grupoId, const char* grupo, const char* nombreLargo, const date& fechaCreacion,
                       int contratoGrupo)
    : GrupoID(grupoId), FechaCreacion(fechaCreacion), ContratoGrupo(contratoGrupo) {
  copiaCampo(Grupo, grupo);
  copiaCampo(NombreLargo, nombreLargo);
}

// Column 3, the group's member count, is not kept.
void cGrupocaja::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, GrupoID, Grupo, NombreLargo);
  // Reading resumes at column 4, so both calls must move together if the query's columns change.
  leeColumnas(f, 4, FechaCreacion, ContratoGrupo);
}
