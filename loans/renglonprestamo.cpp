/*
 * Builds loan rows from given values or from one row of a query result, and compares them by
 * reference alone. The date setters meet in asignaFecha, which decides whether the row counts as
 * changed, while Fill overwrites the fields directly and clears the marks at the end.
 */
#include "loans/renglonprestamo.h"

#include <cstring>

#include "foundation/columnas.h"

crPrestamo::crPrestamo(const char* referencia, const char* claveSocioInt, double monto, double saldo,
                       float tasaNormal, float tasaMoratoria, const char* descripcionEdoCredito,
                       const char* usuario, date fechaOtorga, date fechaVencimiento, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      MontoPrestamo(monto),
      SaldoPrestamo(saldo),
      Fecha_Otorga(fechaOtorga),
      Fecha_Vencimiento(fechaVencimiento),
      Tasa_Normal(tasaNormal),
      Tasa_Moratoria(tasaMoratoria) {
  // copia is handed no change mark, so `changed` stands as the caller passed it.
  ReferenciaPrestamo.copia(referencia);
  ClaveSocioInt.copia(claveSocioInt);
  DescripcionEdoCredito.copia(descripcionEdoCredito);
  UsuarioID.copia(usuario);
}

bool crPrestamo::operator>(const crPrestamo& otro) const {
  // Text order, not numeric: "100" > "99" is false, because '1' sorts below '9'.
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) > 0;
}

bool crPrestamo::operator<=(const crPrestamo& otro) const {
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) <= 0;
}

// Setting the date already held leaves DataChanged as it was.
void crPrestamo::asignaFecha(date& campo, date valor) {
  if (campo != valor) {
    campo = valor;
    DataChanged = true;
  }
}

// Columns 0 reference, 1 member key, 2 amount, 3 balance, 4 and 5 grant and
// due dates, 6 and 7 rates, 8 credit state, 9 user.
void crPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnasEnteras(f, 0, ReferenciaPrestamo, ClaveSocioInt);
  leeColumnas(f, 2, MontoPrestamo, SaldoPrestamo, Fecha_Otorga, Fecha_Vencimiento);
  Tasa_Normal = static_cast<float>(f.real(6));
  Tasa_Moratoria = static_cast<float>(f.real(7));
  leeColumnasEnteras(f, 8, DescripcionEdoCredito, UsuarioID);
  limpiaMarcas();
}
