#ifndef REPORTS_FILAINVERSION_H
#define REPORTS_FILAINVERSION_H

#include <fx.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "reports/columnasreporte.h"

// A row of the investments held at a date as both reports of them print it:
// dates as yyyy-mm-dd ("0000-00-00" for none), the rate as money text.
struct FilaInversion {
  FilaInversion(const Resultado& r, int fila);

  // The columns both reports print an investment in, its name cut to
  // `anchoNombre`; `conTipo` adds the investment's type before its amount.
  static std::vector<ColumnaReporte> columnas(int anchoNombre, bool conTipo);
  // The row's values in the order of those columns.
  std::vector<std::string> valores(bool conTipo) const;
  // The closing line of both reports: the investments counted and their
  // deposits and interest on the page, the two sums alone in the CSV.
  static void totales(Reporte& reporte, FILE* texto, FILE* csv, long cuantas, Dinero depositos,
                      Dinero intereses, bool conTipo);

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
