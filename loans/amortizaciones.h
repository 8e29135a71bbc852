/*
 * Holds one row of a loan's payment schedule as plain values. Most setters hand the inherited
 * DataChanged mark to a helper together with the new value, while the getters read straight from
 * the fields. A row is either built whole by the long constructor or starts from Clear and is then
 * loaded or set. The comparison operators on NumAmortizacion give it its place in the loan's list,
 * and the deletion mark in Borrado is separate from the Delete call.
 */
#ifndef LOANS_AMORTIZACIONES_H
#define LOANS_AMORTIZACIONES_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One instalment of a loan's amortization table: due date, capital,
// interest, VAT and charges, what has been paid of each, and the balance
// after it. The loan keeps its rows in a list ordered by instalment number;
// the server writes the stored table, so the row's own writes are seldom
// used. Every statement runs on the login branch's connection.
class cAmortizaciones : public cRegistro {
public:
  // The number fields and Borrado have no initial value where they are declared, so an empty row
  // depends on Clear to set them. A field added below needs the same care there and in the long
  // constructor.
  cAmortizaciones() { Clear(); }
  // Neighbouring doubles are told apart by position alone, so two swapped arguments still compile.
  // The order is not that of the fields: tasaInteres comes before ultimoAbono here, while
  // TasaInteres is declared after TotalPago.
  cAmortizaciones(long operacion, long numPrestamo, int numAmortizacion, const date& fechaDePago,
                  double importeAmortizacion, double interesNormal, double saldoAbsoluto,
                  const char* estatusAmortizacion, double interesPagado, double abonoPagado,
                  double tasaInteres, const date& ultimoAbono, double iva, double totalPago, double ahorro,
                  double seguro, double ahorroPagado, double seguroPagado, double cobranza,
                  double cobranzaPagado, double moraPagado, bool changed, bool isNew, bool deleted);
  cAmortizaciones(const cAmortizaciones& otro) = default;
  cAmortizaciones& operator=(const cAmortizaciones& otro) = default;
  void Copy(const cAmortizaciones& otro) { *this = otro; }
  // The policy is a constant, so a link to another branch does not move this row, unlike cAval,
  // whose person follows the link.
  Conexion politica() const override { return Conexion::Local; }

  void setOperacion(long valor) { asignaValor(Operacion, valor, DataChanged); }
  void setNumPrestamo(long valor) { asignaValor(NumPrestamo, valor, DataChanged); }
  void setNumAmortizacion(int valor) { asignaValor(NumAmortizacion, valor, DataChanged); }
  void setFechaDePago(const date& valor) { asignaValor(FechaDePago, valor, DataChanged); }
  void setImporteAmortizacion(double valor) { asignaValor(ImporteAmortizacion, valor, DataChanged); }
  void setInteresNormal(double valor) { asignaValor(InteresNormal, valor, DataChanged); }
  void setSaldo_Absoluto(double valor) { asignaValor(Saldo_Absoluto, valor, DataChanged); }
  void setEstatusAmortizacion(const char* valor) { asignaTexto(EstatusAmortizacion, valor, DataChanged); }
  void setInteresPagado(double valor) { asignaValor(InteresPagado, valor, DataChanged); }
  void setAbonoPagado(double valor) { asignaValor(AbonoPagado, valor, DataChanged); }
  void setUltimoAbono(const date& valor) { asignaValor(UltimoAbono, valor, DataChanged); }
  void setTasaInteres(double valor) { asignaValor(TasaInteres, valor, DataChanged); }
  void setIva(double valor) { asignaValor(Iva, valor, DataChanged); }
  void setTotalPago(double valor) { asignaValor(TotalPago, valor, DataChanged); }
  void setAhorro(double valor) { asignaValor(Ahorro, valor, DataChanged); }
  void setSeguro(double valor) { asignaValor(Seguro, valor, DataChanged); }
  void setAhorroPagado(double valor) { asignaValor(AhorroPagado, valor, DataChanged); }
  void setSeguroPagado(double valor) { asignaValor(SeguroPagado, valor, DataChanged); }
  void setCobranza(double valor) { asignaValor(Cobranza, valor, DataChanged); }
  void setCobranzaPagado(double valor) { asignaValor(CobranzaPagado, valor, DataChanged); }
  void setMoraPagado(double valor) { asignaValor(MoraPagado, valor, DataChanged); }
  // Sets the mark alone: DataChanged stays as it was, unlike in the setters above, and no
  // statement runs.
  void setDeleted(bool valor) { Borrado = valor; }

  date getFechaDePago() const { return FechaDePago; }
  double getImporteAmortizacion() const { return ImporteAmortizacion; }
  double getInteresNormal() const { return InteresNormal; }
  double getSaldo_Absoluto() const { return Saldo_Absoluto; }
  double getInteresPagado() const { return InteresPagado; }
  double getAbonoPagado() const { return AbonoPagado; }
  date getUltimoAbono() const { return UltimoAbono; }
  double getIva() const { return Iva; }
  double getTotalPago() const { return TotalPago; }
  double getAhorro() const { return Ahorro; }
  double getSeguro() const { return Seguro; }
  double getAhorroPagado() const { return AhorroPagado; }
  double getSeguroPagado() const { return SeguroPagado; }
  double getCobranza() const { return Cobranza; }
  double getCobranzaPagado() const { return CobranzaPagado; }
  double getMoraPagado() const { return MoraPagado; }
  bool Deleted() const { return Borrado; }

  // Rows are listed by instalment number; equal numbers keep their order.
  bool operator>(const cAmortizaciones& otro) const { return NumAmortizacion > otro.NumAmortizacion; }
  // Must stay the exact opposite of operator>: for rows 3 and 3, > is false and <= is true; for 4
  // and 3 the answers swap. The loan number takes no part, so the order has meaning within one
  // loan.
  bool operator<=(const cAmortizaciones& otro) const { return NumAmortizacion <= otro.NumAmortizacion; }

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void Clear();

private:
  long Operacion;
  long NumPrestamo;
  int NumAmortizacion;
  date FechaDePago;
  double ImporteAmortizacion;
  double InteresNormal;
  double Saldo_Absoluto;
  CampoTexto<3> EstatusAmortizacion;
  double InteresPagado;
  double AbonoPagado;
  date UltimoAbono;
  double Iva;
  double TotalPago;
  double TasaInteres;
  // Due and paid amounts are kept apart, and no field holds the difference: a Seguro of 50 with a
  // SeguroPagado of 20 leaves 30 to pay. Iva has no paid field of its own, and MoraPagado has no
  // due one.
  double Ahorro;
  double Seguro;
  double AhorroPagado;
  double SeguroPagado;
  double Cobranza;
  double CobranzaPagado;
  double MoraPagado;
  bool Borrado;
};

#endif
