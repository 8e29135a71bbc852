/*
 * Builds, orders and loads one balance, ranking by movement type code alone.
 */
#include "cashdesk/saldomov.h"

#include <cstring>

#include "foundation/columnas.h"

cSaldoMov::cSaldoMov(const char* tipo, const char* descripcion, double saldo) : Saldo(saldo) {
  setTipoMovimientoID(tipo);
  setDescTipoMovimiento(descripcion);
}

bool cSaldoMov::operator>(const cSaldoMov& otro) const {
  return std::strcmp(TipoMovimientoID, otro.TipoMovimientoID) > 0;
}

// Null counts as empty and becomes two blanks, and "A" becomes "A ".
void cSaldoMov::setTipoMovimientoID(const char* valor) {
  copiaCampo(TipoMovimientoID, formateaTexto("%-2s", valor ? valor : "").c_str());
}

void cSaldoMov::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, TipoMovimientoID, DescTipoMovimiento, Saldo);
}
