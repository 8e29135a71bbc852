#include "reports/filainversion.h"

#include <cstdlib>

#include "foundation/date.h"
#include "reports/dialogoreporte.h"

FilaInversion::FilaInversion(const Resultado& r, int fila)
    : clave(columna(r, fila, 0)),
      nombre(columna(r, fila, 1)),
      tipo(columna(r, fila, 11)),
      numero(std::atol(columna(r, fila, 2))),
      abre(date(columna(r, fila, 3)).AsChar()),
      vence(date(columna(r, fila, 4)).AsChar()),
      tasa(dinero(importe(r, fila, 5))),
      plazo(std::atoi(columna(r, fila, 6))),
      deposito(monto(r, fila, 7)),
      dias(std::atoi(columna(r, fila, 8))),
      ultimoPago(date(columna(r, fila, 9)).AsChar()),
      interes(monto(r, fila, 10)) {}
