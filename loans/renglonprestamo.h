/*
 * Declares a listing row that is filled by the full constructor, by Fill from a query result, or
 * field by field through setters sharing the inherited DataChanged mark. Amounts are kept as
 * double and handed out as Dinero, so the conversion happens in the getters.
 */
#ifndef LOANS_RENGLONPRESTAMO_H
#define LOANS_RENGLONPRESTAMO_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One row of the loans-by-reference listing (rprestamos): reference,
// member, amount and balance, grant and due dates, rates, credit state and
// the user who granted it. Ordered by reference, byte by byte; a row equal
// to one already listed goes after it.
class crPrestamo : public cRegistro {
public:
  crPrestamo() = default;
  // The order differs from that of the fields: the dates come after the user. Amount and balance
  // are both double, and the two rates both float, so swapping either pair still compiles.
  crPrestamo(const char* referencia, const char* claveSocioInt, double monto, double saldo, float tasaNormal,
             float tasaMoratoria, const char* descripcionEdoCredito, const char* usuario, date fechaOtorga,
             date fechaVencimiento, bool changed, bool isNew);

  bool operator>(const crPrestamo& otro) const;
  bool operator<=(const crPrestamo& otro) const;

  // A row of rprestamos; a text wider than its field is refused.
  void Fill(int fila);

  // The helper receives DataChanged together with the field, so a setter can mark the row.
  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  void setClaveSocioInt(const char* valor) { asignaTexto(ClaveSocioInt, valor, DataChanged); }
  void setDescripcionEdoCredito(const char* valor) { asignaTexto(DescripcionEdoCredito, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
  // Both overloads end in the same double field.
  void setMontoPrestamo(Dinero valor) { asignaMonto(MontoPrestamo, valor, DataChanged); }
  void setMontoPrestamo(double valor) { asignaMonto(MontoPrestamo, valor, DataChanged); }
  void setSaldoPrestamo(Dinero valor) { asignaMonto(SaldoPrestamo, valor, DataChanged); }
  void setSaldoPrestamo(double valor) { asignaMonto(SaldoPrestamo, valor, DataChanged); }
  void setTasa_Normal(float valor) { asignaValor(Tasa_Normal, valor, DataChanged); }
  void setTasa_Moratoria(float valor) { asignaValor(Tasa_Moratoria, valor, DataChanged); }
  void setFecha_Otorga(date valor) { asignaFecha(Fecha_Otorga, valor); }
  void setFecha_Vencimiento(date valor) { asignaFecha(Fecha_Vencimiento, valor); }

  // The text getters return a pointer, not a copy, so it must not outlive the row.
  const char* getReferenciaPrestamo() const { return ReferenciaPrestamo; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  Dinero getMontoPrestamo() const { return comoDinero(MontoPrestamo); }
  Dinero getSaldoPrestamo() const { return comoDinero(SaldoPrestamo); }
  date getFecha_Otorga() const { return Fecha_Otorga; }
  date getFecha_Vencimiento() const { return Fecha_Vencimiento; }
  float getTasa_Normal() const { return Tasa_Normal; }
  float getTasa_Moratoria() const { return Tasa_Moratoria; }
  const char* getDescripcionEdoCredito() const { return DescripcionEdoCredito; }
  const char* getUsuarioID() const { return UsuarioID; }

private:
  void asignaFecha(date& campo, date valor);

  // The number is the field's width, and so sets which texts Fill accepts.
  CampoTexto<18> ReferenciaPrestamo;
  CampoTexto<15> ClaveSocioInt;
  // Without these initialisers the default constructor would leave amounts and rates
  // indeterminate.
  double MontoPrestamo = 0;
  double SaldoPrestamo = 0;
  date Fecha_Otorga;
  date Fecha_Vencimiento;
  float Tasa_Normal = 0;
  float Tasa_Moratoria = 0;
  CampoTexto<30> DescripcionEdoCredito;
  CampoTexto<20> UsuarioID;
};

#endif
