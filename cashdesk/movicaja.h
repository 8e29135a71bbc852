#ifndef CASHDESK_MOVICAJA_H
#define CASHDESK_MOVICAJA_H

#include "foundation/date.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "loans/tipoprestamo.h"
#include "savings/tipomovimiento.h"

// One line of a cash receipt: a deposit, withdrawal, loan payment,
// disbursement, charge or investment movement of one member under a series
// and folio. It carries copies of its movement type's and loan type's
// catalog records, so whoever posts it reads their accounts from the line.
// A stored line's amounts are the server's: they come from the cash line of
// the voucher it points at, never from the insert.
class cMoviCaja : public cRegistroSobre<cTipoMovimiento, cTipoPrestamo> {
public:
  // Follows the branch link: a linked branch's member's receipt is stored
  // in that branch's books.
  Conexion politica() const override { return Conexion::SigueEnlace; }

  cMoviCaja();
  void Copy(const cMoviCaja& otro) { *this = otro; }

  bool operator>(const cMoviCaja& otro) const;
  bool operator<=(const cMoviCaja& otro) const;

  const cTipoMovimiento& tipoMovimiento() const { return *this; }
  const cTipoPrestamo& tipoPrestamo() const { return *this; }

  void setMoviCajaID(long valor) { asignaValor(MoviCajaID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
  // Also copies the catalog's movement type of that code into the line;
  // the same code again changes nothing.
  void setTipoMovimientoID(const char* valor);
  void setPolizaID(long valor) { asignaValor(PolizaID, valor, DataChanged); }
  void setReferenciaCaja(long valor) { asignaValor(ReferenciaCaja, valor, DataChanged); }
  void setSerieCaja(const char* valor) { asignaTexto(SerieCaja, valor, DataChanged); }
  void setMoviPolizaID(long valor) { asignaValor(MoviPolizaID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setEstatusMoviCaja(const char* valor) { asignaTexto(EstatusMoviCaja, valor, DataChanged); }
  void setInversionID(long valor) { asignaValor(InversionID, valor, DataChanged); }
  void setDebe(Dinero valor) { asignaMonto(Debe, valor, DataChanged); }
  void setDebe(double valor) { asignaMonto(Debe, valor, DataChanged); }
  void setHaber(Dinero valor) { asignaMonto(Haber, valor, DataChanged); }
  void setHaber(double valor) { asignaMonto(Haber, valor, DataChanged); }
  void setCapital(Dinero valor) { asignaMonto(Capital, valor, DataChanged); }
  void setCapital(double valor) { asignaMonto(Capital, valor, DataChanged); }
  void setIntNormal(Dinero valor) { asignaMonto(IntNormal, valor, DataChanged); }
  void setIntNormal(double valor) { asignaMonto(IntNormal, valor, DataChanged); }
  void setIntMoratorio(Dinero valor) { asignaMonto(IntMoratorio, valor, DataChanged); }
  void setIntMoratorio(double valor) { asignaMonto(IntMoratorio, valor, DataChanged); }
  void setIva(Dinero valor) { asignaMonto(Iva, valor, DataChanged); }
  void setIva(double valor) { asignaMonto(Iva, valor, DataChanged); }
  void setCobranza(Dinero valor) { asignaMonto(Cobranza, valor, DataChanged); }
  void setCobranza(double valor) { asignaMonto(Cobranza, valor, DataChanged); }
  void setIvaCobranza(Dinero valor) { asignaMonto(IvaCobranza, valor, DataChanged); }
  void setIvaCobranza(double valor) { asignaMonto(IvaCobranza, valor, DataChanged); }
  void setComisiones(Dinero valor) { asignaMonto(Comisiones, valor, DataChanged); }
  void setComisiones(double valor) { asignaMonto(Comisiones, valor, DataChanged); }
  void setIvaComisiones(Dinero valor) { asignaMonto(IvaComisiones, valor, DataChanged); }
  void setIvaComisiones(double valor) { asignaMonto(IvaComisiones, valor, DataChanged); }
  void setSeguro(Dinero valor) { asignaMonto(Seguro, valor, DataChanged); }
  void setSeguro(double valor) { asignaMonto(Seguro, valor, DataChanged); }
  void setIvaSeguro(Dinero valor) { asignaMonto(IvaSeguro, valor, DataChanged); }
  void setIvaSeguro(double valor) { asignaMonto(IvaSeguro, valor, DataChanged); }
  void setAhorro(Dinero valor) { asignaMonto(Ahorro, valor, DataChanged); }
  void setAhorro(double valor) { asignaMonto(Ahorro, valor, DataChanged); }
  // Also copies the catalog's loan type of that key into the line.
  void setTipoPrestamoID(const char* valor);
  void setBonificacion(Dinero valor) { asignaMonto(Bonificacion, valor, DataChanged); }
  void setBonificacion(double valor) { asignaMonto(Bonificacion, valor, DataChanged); }
  void setAutorizacionBonificacion(long valor) { asignaValor(AutorizacionBonificacion, valor, DataChanged); }
  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  void setConcepto(const char* valor) { asignaTexto(Concepto, valor, DataChanged); }
  void setContratoID(long valor) { asignaValor(ContratoID, valor, DataChanged); }
  void setEsPagoParcial(bool valor) { EsPagoParcial = valor; }

  long getMoviCajaID() const { return MoviCajaID; }
  long getSocioID() const { return SocioID; }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  long getPolizaID() const { return PolizaID; }
  long getReferenciaCaja() const { return ReferenciaCaja; }
  const char* getSerieCaja() const { return SerieCaja; }
  long getMoviPolizaID() const { return MoviPolizaID; }
  long getPrestamoID() const { return PrestamoID; }
  const char* getEstatusMoviCaja() const { return EstatusMoviCaja; }
  long getInversionID() const { return InversionID; }
  Dinero getDebe() const { return comoDinero(Debe); }
  Dinero getHaber() const { return comoDinero(Haber); }
  Dinero getCapital() const { return comoDinero(Capital); }
  Dinero getIntNormal() const { return comoDinero(IntNormal); }
  Dinero getIntMoratorio() const { return comoDinero(IntMoratorio); }
  Dinero getIva() const { return comoDinero(Iva); }
  Dinero getCobranza() const { return comoDinero(Cobranza); }
  Dinero getIvaCobranza() const { return comoDinero(IvaCobranza); }
  Dinero getComisiones() const { return comoDinero(Comisiones); }
  Dinero getIvaComisiones() const { return comoDinero(IvaComisiones); }
  Dinero getSeguro() const { return comoDinero(Seguro); }
  Dinero getIvaSeguro() const { return comoDinero(IvaSeguro); }
  Dinero getAhorro() const { return comoDinero(Ahorro); }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  Dinero getBonificacion() const { return comoDinero(Bonificacion); }
  long getAutorizacionBonificacion() const { return AutorizacionBonificacion; }
  const char* getReferenciaPrestamo() const { return ReferenciaPrestamo; }
  const char* getConcepto() const { return Concepto; }
  long getContratoID() const { return ContratoID; }
  bool getEsPagoParcial() const { return EsPagoParcial; }

  bool Check() const;
  void Find();
  void Fill(int fila);
  // The first line of the receipt of that series, folio and date whose
  // cash line is on the account given: a loan payment's, or any.
  void Find00(const char* serie, long folio, const date& fecha, const char* cuenta);
  void FindXX(const char* serie, long folio, const date& fecha, const char* cuenta);
  // The folio the series' next receipt would take; it draws nothing.
  long NextReferencia(const char* serie);
  // Cancels this line's receipt (its series and folio) whole, on the server.
  void CancelaMovimiento();
  void Clear();

private:
  void buscaRecibo(const char* funcion, const char* serie, long folio, const date& fecha, const char* cuenta);

  long MoviCajaID = 0;
  long SocioID = 0;
  CampoTexto<2> TipoMovimientoID;
  long PolizaID = 0;
  long ReferenciaCaja = 0;
  CampoTexto<2> SerieCaja;
  long MoviPolizaID = 0;
  long PrestamoID = 0;
  CampoTexto<3> EstatusMoviCaja;
  long InversionID = 0;
  double Debe = 0;
  double Haber = 0;
  double Capital = 0;
  double IntNormal = 0;
  double IntMoratorio = 0;
  double Iva = 0;
  double Cobranza = 0;
  double IvaCobranza = 0;
  double Comisiones = 0;
  double IvaComisiones = 0;
  double Seguro = 0;
  double IvaSeguro = 0;
  double Ahorro = 0;
  CampoTexto<3> TipoPrestamoID;
  // The interest and arrears the payment forgives; the number of the
  // officer's discount it uses up, apart (0 for none).
  double Bonificacion = 0;
  long AutorizacionBonificacion = 0;
  CampoTexto<18> ReferenciaPrestamo;
  CampoTexto<255> Concepto;
  long ContratoID = 0;
  bool EsPagoParcial = false;
};

#endif
