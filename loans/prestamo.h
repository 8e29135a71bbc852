/*
 * Carries a loan through a look-up list as plain values, without the dues, table and guarantors
 * that cPrestamos loads. Values come in by the long constructor, Fill or the setters, which hand
 * DataChanged to the shared assign helpers.
 */
#ifndef LOANS_PRESTAMO_H
#define LOANS_PRESTAMO_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One row of a member's loan list for the loan look-up: reference, grant
// date, member key, amount and the credit status's description. It runs no
// statement of its own.
class cPrestamo : public cRegistro {
public:
  cPrestamo() = default;
  cPrestamo(const char* referencia, const date& fechaOtorga, const char* claveSocioInt, double monto,
            const char* descripcionEdoCredito, bool changed, bool isNew);

  bool operator>(const cPrestamo& otro) const;
  bool operator<=(const cPrestamo& otro) const;

  void Fill(int fila);

  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  void setFecha_Otorga(const date& valor) { asignaValor(Fecha_Otorga, valor, DataChanged); }
  void setClaveSocioInt(const char* valor) { asignaTexto(ClaveSocioInt, valor, DataChanged); }
  // Goes in as a plain double, where cPrestamos stores its amounts through asignaMonto and hands
  // them out as Dinero.
  void setMontoPrestamo(double valor) { asignaValor(MontoPrestamo, valor, DataChanged); }
  void setDescripcionEdoCredito(const char* valor) { asignaTexto(DescripcionEdoCredito, valor, DataChanged); }

  const char* getReferenciaPrestamo() const { return ReferenciaPrestamo; }
  date getFecha_Otorga() const { return Fecha_Otorga; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  double getMontoPrestamo() const { return MontoPrestamo; }
  const char* getDescripcionEdoCredito() const { return DescripcionEdoCredito; }

private:
  CampoTexto<19> ReferenciaPrestamo;
  date Fecha_Otorga;
  CampoTexto<15> ClaveSocioInt;
  // The 0 is needed: the defaulted constructor would otherwise leave this double indeterminate.
  double MontoPrestamo = 0;
  CampoTexto<30> DescripcionEdoCredito;
};

#endif
