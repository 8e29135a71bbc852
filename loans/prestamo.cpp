/*
 * Holds a loan as one row of a listing, fills it from a query result and orders loans by their
 * reference. It runs no query itself.
 */
#include "loans/prestamo.h"

#include <cstring>

#include "foundation/columnas.h"

cPrestamo::cPrestamo(const char* referencia, const date& fechaOtorga, const char* claveSocioInt, double monto,
                     const char* descripcionEdoCredito, bool changed, bool isNew)
    : cRegistro(changed, isNew), Fecha_Otorga(fechaOtorga), MontoPrestamo(monto) {
  ReferenciaPrestamo.copia(referencia);
  ClaveSocioInt.copia(claveSocioInt);
  DescripcionEdoCredito.copia(descripcionEdoCredito);
}

bool cPrestamo::operator>(const cPrestamo& otro) const {
  // The references are compared as text, byte by byte, so "10" comes before "9" unless they are
  // padded to equal length.
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) > 0;
}

bool cPrestamo::operator<=(const cPrestamo& otro) const {
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) <= 0;
}

// A row of rprestamossocio.
void cPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  // The five fields are read by position from column 0, so their order must match the row's.
  leeColumnas(f, 0, ReferenciaPrestamo, Fecha_Otorga, ClaveSocioInt, MontoPrestamo, DescripcionEdoCredito);
  limpiaMarcas();
}
