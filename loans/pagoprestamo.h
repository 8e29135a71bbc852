/*
 * Holds a loan payment in memory, with setters that report to the record's change mark and a
 * search by id. The usual path is to set the payment id, call Find and read the getters; the long
 * constructor builds a payment from values already at hand. Amounts are stored as double but can
 * be set as Dinero, and the capital is handed back as Dinero. The class declares no insert, update
 * or delete of its own.
 */
#ifndef LOANS_PAGOPRESTAMO_H
#define LOANS_PAGOPRESTAMO_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One payment applied to a loan, split into capital, interest, arrears,
// other charges and VAT, with the rates applied, the dates of this and of
// the previous payment and the voucher that carried it. Every statement
// runs on the login branch's connection.
class cPagoPrestamo : public cRegistro {
public:
  // Clear gives every field its first value, so it must cover any field added below.
  cPagoPrestamo() { Clear(); }
  // The two flags at the end go to the base record, so the caller decides whether the new object
  // counts as changed or new.
  cPagoPrestamo(long pagoPrestamoId, long polizaId, long prestamoId, const char* referencia,
                const char* serie, const char* tipo, double capital, double interes, double moratorios,
                double otros, double iva, double tasaNormal, double tasaMoratorio, const date& fechaPago,
                const date& fechaPagoAnterior, bool changed, bool isNew);
  // Copying takes every field together with the base record's part, not just the payment's data.
  cPagoPrestamo(const cPagoPrestamo& otro) = default;
  cPagoPrestamo& operator=(const cPagoPrestamo& otro) = default;
  // Same effect as the assignment operator, under a name; it overwrites the whole record.
  void Copy(const cPagoPrestamo& otro) { *this = otro; }
  // Answers Local whatever the state of the record, so the choice of connection can't vary from
  // one payment to another.
  Conexion politica() const override { return Conexion::Local; }

  // Each setter passes its field, the new value and DataChanged to a shared helper. Assigning a
  // member directly would bypass that mark.
  void setPagoPrestamoID(long valor) { asignaValor(PagoPrestamoID, valor, DataChanged); }
  void setPolizaID(long valor) { asignaValor(PolizaID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setReferenciaPagoPrestamo(const char* valor) {
    asignaTexto(ReferenciaPagoPrestamo, valor, DataChanged);
  }
  void setSeriePagoPrestamo(const char* valor) { asignaTexto(SeriePagoPrestamo, valor, DataChanged); }
  void setTipoPagoPrestamo(const char* valor) { asignaTexto(TipoPagoPrestamo, valor, DataChanged); }
  // Each amount has two setters, for Dinero and for double. Both go through asignaMonto into the
  // same double member, so callers may use either type.
  void setCapitalPagoPrestamo(Dinero valor) { asignaMonto(CapitalPagoPrestamo, valor, DataChanged); }
  void setCapitalPagoPrestamo(double valor) { asignaMonto(CapitalPagoPrestamo, valor, DataChanged); }
  void setInteresPagoPrestamo(Dinero valor) { asignaMonto(InteresPagoPrestamo, valor, DataChanged); }
  void setInteresPagoPrestamo(double valor) { asignaMonto(InteresPagoPrestamo, valor, DataChanged); }
  void setMoratoriosPagoPrestamo(Dinero valor) { asignaMonto(MoratoriosPagoPrestamo, valor, DataChanged); }
  void setMoratoriosPagoPrestamo(double valor) { asignaMonto(MoratoriosPagoPrestamo, valor, DataChanged); }
  void setOtrosPagoPrestamo(Dinero valor) { asignaMonto(OtrosPagoPrestamo, valor, DataChanged); }
  void setOtrosPagoPrestamo(double valor) { asignaMonto(OtrosPagoPrestamo, valor, DataChanged); }
  void setIvaPagoPrestamo(Dinero valor) { asignaMonto(IvaPagoPrestamo, valor, DataChanged); }
  void setIvaPagoPrestamo(double valor) { asignaMonto(IvaPagoPrestamo, valor, DataChanged); }
  // Rates are not money: they use asignaValor, like the ids and dates, and not asignaMonto.
  void setTasaInteresNormal(double valor) { asignaValor(TasaInteresNormal, valor, DataChanged); }
  void setTasaInteresMoratorio(double valor) { asignaValor(TasaInteresMoratorio, valor, DataChanged); }
  void setFechaPago(const date& valor) { asignaValor(FechaPago, valor, DataChanged); }
  void setFechaPagoAnterior(const date& valor) { asignaValor(FechaPagoAnterior, valor, DataChanged); }

  long getPagoPrestamoID() const { return PagoPrestamoID; }
  long getPolizaID() const { return PolizaID; }
  long getPrestamoID() const { return PrestamoID; }
  const char* getReferenciaPagoPrestamo() const { return ReferenciaPagoPrestamo; }
  // Converts the stored double on the way out, so callers do their sums in Dinero and not in
  // floating point.
  Dinero getCapitalPagoPrestamo() const { return comoDinero(CapitalPagoPrestamo); }
  date getFechaPago() const { return FechaPago; }

  // Reads row fila of the result already held by the record, so a query must have run before it.
  void Fill(int fila);
  // Looks up by PagoPrestamoID, which has to be set first; 0 means no payment and runs nothing.
  void Find();
  void Clear();

private:
  // The three ids use 0 for none, the value Clear gives them.
  long PagoPrestamoID;
  long PolizaID;
  long PrestamoID;
  CampoTexto<10> ReferenciaPagoPrestamo;
  CampoTexto<2> SeriePagoPrestamo;
  CampoTexto<1> TipoPagoPrestamo;
  // The five parts of the payment are kept separately and no total is stored.
  double CapitalPagoPrestamo;
  double InteresPagoPrestamo;
  double MoratoriosPagoPrestamo;
  double OtrosPagoPrestamo;
  double IvaPagoPrestamo;
  double TasaInteresNormal;
  double TasaInteresMoratorio;
  date FechaPago;
  date FechaPagoAnterior;
};

#endif
