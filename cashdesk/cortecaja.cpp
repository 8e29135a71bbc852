#include "cashdesk/cortecaja.h"

#include <cstring>

#include "foundation/columnas.h"

bool cCorteCaja::operator>(const cCorteCaja& otra) const {
  return std::strcmp(TipoMovimientoID, otra.TipoMovimientoID) > 0;
}

// The charges come last in the row, after the type codes.
void cCorteCaja::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, Folio, Referencia, Serie, SocioID, ClaveSocioInt, Fecha, Capital, Interes, Moratorio, IVA,
              Deposito, Retiro, TipoMovimientoID, TipoPrestamoID, Cobranza);
  limpiaMarcas();
}
