/*
 * Builds a kind of legal process from given values or from one row of the query result, whose
 * columns come in field order.
 */
#include "collections/tipoprocesolegal.h"

#include "foundation/columnas.h"

cTipoProcesoLegal::cTipoProcesoLegal(int tipoProcesoLegalId, const char* descripcion, bool changed,
                                     bool isNew)
    : cRegistro(changed, isNew), TipoProcesoLegalID(tipoProcesoLegalId) {
  copiaCampo(Descripcion, descripcion);
}

void cTipoProcesoLegal::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, TipoProcesoLegalID, Descripcion);
  limpiaMarcas();
}
