/*
 * Keeps one loan installment in memory and moves it to and from the database through stored
 * functions. Amounts are held as doubles and turned into Dinero when a statement is written.
 * Operacion is the row's key: AddNew and Update receive it back from the server, while Find and
 * Delete do nothing when it is zero. Find's column list and Fill's reading order form a pair and
 * must change together. Check is separate, and neither AddNew nor Update calls it here.
 */
#include "loans/amortizaciones.h"

#include <string>

#include "foundation/columnas.h"
#include "foundation/sql.h"

// Many neighbouring parameters are doubles, so a swapped pair compiles without complaint. Their
// order also differs from that of the members: tasaInteres comes before ultimoAbono here, but
// after TotalPago in the list below.
cAmortizaciones::cAmortizaciones(long operacion, long numPrestamo, int numAmortizacion,
                                 const date& fechaDePago, double importeAmortizacion, double interesNormal,
                                 double saldoAbsoluto, const char* estatusAmortizacion, double interesPagado,
                                 double abonoPagado, double tasaInteres, const date& ultimoAbono, double iva,
                                 double totalPago, double ahorro, double seguro, double ahorroPagado,
                                 double seguroPagado, double cobranza, double cobranzaPagado,
                                 double moraPagado, bool changed, bool isNew, bool deleted)
    : cRegistro(changed, isNew),
      Operacion(operacion),
      NumPrestamo(numPrestamo),
      NumAmortizacion(numAmortizacion),
      FechaDePago(fechaDePago),
      ImporteAmortizacion(importeAmortizacion),
      InteresNormal(interesNormal),
      Saldo_Absoluto(saldoAbsoluto),
      InteresPagado(interesPagado),
      AbonoPagado(abonoPagado),
      UltimoAbono(ultimoAbono),
      Iva(iva),
      TotalPago(totalPago),
      TasaInteres(tasaInteres),
      Ahorro(ahorro),
      Seguro(seguro),
      AhorroPagado(ahorroPagado),
      SeguroPagado(seguroPagado),
      Cobranza(cobranza),
      CobranzaPagado(cobranzaPagado),
      MoraPagado(moraPagado),
      Borrado(deleted) {
  EstatusAmortizacion.copia(estatusAmortizacion);
}

// Assigns a fresh object instead of resetting field by field, so the state kept in cRegistro is
// replaced too and the record ends up neither new, changed nor deleted.
void cAmortizaciones::Clear() {
  *this = cAmortizaciones(0, 0, 0, date(), 0, 0, 0, "", 0, 0, 0, date(), 0, 0, 0, 0, 0, 0, 0, 0, 0, false,
                          false, false);
}

// The columns of spsamortizaciones, in their order.
void cAmortizaciones::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are matched by position from 0, not by name: the status is third and the installment
  // number fourth, as in Find's select. Moving one without the other would put values in the wrong
  // members.
  leeColumnas(f, 0, Operacion, NumPrestamo, EstatusAmortizacion, NumAmortizacion, FechaDePago,
              comoMonto(ImporteAmortizacion), comoMonto(InteresNormal), comoMonto(Saldo_Absoluto),
              comoMonto(InteresPagado), comoMonto(AbonoPagado), UltimoAbono, comoMonto(Iva),
              comoMonto(TotalPago), comoMonto(Ahorro), comoMonto(Seguro), comoMonto(AhorroPagado),
              comoMonto(SeguroPagado), comoMonto(Cobranza), comoMonto(CobranzaPagado), comoMonto(MoraPagado));
  // The query does not return the rate, so it is zeroed; otherwise a reused object would keep the
  // rate of the installment it held before.
  TasaInteres = 0;
  // The members now equal the stored row, so nothing is pending to be written.
  DataChanged = EsNuevo = Borrado = false;
}

// Never answers false: the first rule that fails throws its message and the later ones are not
// tested. The amount must be above zero, while the interest is only refused when it is exactly
// zero.
bool cAmortizaciones::Check() const {
  if (NumPrestamo == 0) throw ErrorTexto("No se ha especificado el número de prestamo");
  if (getImporteAmortizacion() <= Dinero())
    throw ErrorTexto("No ha especificado el importe de la amortización");
  if (FechaDePago == date()) throw ErrorTexto("No ha espeficidado la fecha de pago");
  if (getInteresNormal() == Dinero()) throw ErrorTexto("No se ha especificado el interes normal");
  if (!*EstatusAmortizacion) throw ErrorTexto("No ha especificado el estatus de amortizacion");
  return true;
}

void cAmortizaciones::AddNew() {
  // The insert is a function call, so its single result is the new key, which leeId puts in
  // Operacion. The paid savings, paid insurance, collection and late-interest amounts are not
  // among the values sent.
  escribeRegistro(*this,
                  sqlf("select spiamortizacion(%li,%i,'%.10s',%m,%m,%m,'%s',%m,%m,'%.10s',%m,%m,%m,%m);",
                       NumPrestamo, NumAmortizacion, FechaDePago.AsChar(), getImporteAmortizacion(),
                       comoDinero(InteresNormal), comoDinero(Saldo_Absoluto), EstatusAmortizacion.c_str(),
                       comoDinero(InteresPagado), comoDinero(AbonoPagado), UltimoAbono.AsChar(),
                       comoDinero(Iva), comoDinero(TotalPago), comoDinero(Ahorro), comoDinero(Seguro)),
                  Traza::No, leeId(Operacion));
}

void cAmortizaciones::Update() {
  // Sends the key ahead of the values AddNew sends, and stops at TotalPago: Ahorro and Seguro are
  // not part of the update. The deleted mark is cleared only when escribeRegistro answers true.
  if (escribeRegistro(*this,
                      sqlf("select spuamortizacion(%li,%li,%i,'%.10s',%m,%m,%m,'%s',%m,%m,'%.10s',%m,%m);",
                           Operacion, NumPrestamo, NumAmortizacion, FechaDePago.AsChar(),
                           getImporteAmortizacion(), comoDinero(InteresNormal), comoDinero(Saldo_Absoluto),
                           EstatusAmortizacion.c_str(), comoDinero(InteresPagado), comoDinero(AbonoPagado),
                           UltimoAbono.AsChar(), comoDinero(Iva), comoDinero(TotalPago)),
                      Traza::No, leeId(Operacion)))
    Borrado = false;
}

void cAmortizaciones::Delete() {
  // A key of zero means there is no stored row to delete, so no statement is sent and no error is
  // raised.
  if (Operacion == 0) return;
  ejecutaEscritura(sqlf("SELECT spdamortizaciones(%li);", Operacion), conexionDe(*this));
}

void cAmortizaciones::Find() {
  if (Operacion == 0) return;
  // The twenty columns are named instead of using `*`, which holds them in the order Fill expects
  // even if the function returns them in another.
  buscaRegistro(
      *this, sqlf("SELECT amortizacionid , prestamoid , claveestadocredito , numamortizacion , fechadepago , "
                  "importeamortizacion , interesnormal , saldo_absoluto , interespagado,abonopagado , "
                  "ultimoabono ,iva, totalpago,ahorro,seguro,ahorropagado,seguropagado,cobranza,"
                  "cobranzapagado, moratoriopagado FROM spsamortizaciones(%li);",
                  Operacion));
}
