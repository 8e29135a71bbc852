#ifndef REPORTS_FILAINVERSION_H
#define REPORTS_FILAINVERSION_H

#include <fx.h>

#include "foundation/dinero.h"
#include "foundation/engine.h"

// A row of the investments held at a date as both reports of them print it:
// dates as yyyy-mm-dd ("0000-00-00" for none), the rate as money text.
struct FilaInversion {
  FilaInversion(const Resultado& r, int fila);

  const char* clave;
  const char* nombre;
  const char* tipo;
  long numero;
  FXString abre;
  FXString vence;
  FXString tasa;
  int plazo;
  Dinero deposito;
  int dias;
  FXString ultimoPago;
  Dinero interes;
};

#endif
