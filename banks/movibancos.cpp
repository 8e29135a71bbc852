/*
 * Fills a row of the movement search from one result row, in the order of the query's columns.
 */
#include "banks/movibancos.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

void cMoviBancos::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, Consecutivo, FechaPoliza, ReferenciaMovi, DescriTipoMoviBanco,
              Beneficiario, Debe, Haber, Serie);
  limpiaMarcas();
}
