/*
 * Reads one range's name, opening balance, charges, credits and closing balance from a result row.
 */
#include "accounting/valor.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

void cValor::Fill(int fila) {
  const FilaResultado columnas(res, fila);
  RangoID = columnas.largo(0);
  leeColumnasEnteras(columnas, 1, NombreRango);
  leeColumnas(columnas, 2, SaldoInicial, Cargos, Abonos, SaldoFinal);
}
