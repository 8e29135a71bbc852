/*
 * Loads a loan payment from the database and resets it. Find asks for the row by payment id, and
 * Fill moves a row of the result held in res into the fields. Fill and Clear end with
 * limpiaMarcas, so the marks are reset after the fields are written.
 */
#include "loans/pagoprestamo.h"

#include <string>

#include "foundation/columnas.h"
#include "foundation/sql.h"

cPagoPrestamo::cPagoPrestamo(long pagoPrestamoId, long polizaId, long prestamoId, const char* referencia,
                             const char* serie, const char* tipo, double capital, double interes,
                             double moratorios, double otros, double iva, double tasaNormal,
                             double tasaMoratorio, const date& fechaPago, const date& fechaPagoAnterior,
                             bool changed, bool isNew)
    : cRegistro(changed, isNew),
      PagoPrestamoID(pagoPrestamoId),
      PolizaID(polizaId),
      PrestamoID(prestamoId),
      CapitalPagoPrestamo(capital),
      InteresPagoPrestamo(interes),
      MoratoriosPagoPrestamo(moratorios),
      OtrosPagoPrestamo(otros),
      IvaPagoPrestamo(iva),
      TasaInteresNormal(tasaNormal),
      TasaInteresMoratorio(tasaMoratorio),
      FechaPago(fechaPago),
      FechaPagoAnterior(fechaPagoAnterior) {
  ReferenciaPagoPrestamo.copia(referencia);
  SeriePagoPrestamo.copia(serie);
  TipoPagoPrestamo.copia(tipo);
}

// The default constructor calls this and the numeric members have no initial values of their own,
// so a field left out here would start undefined.
void cPagoPrestamo::Clear() {
  PagoPrestamoID = PolizaID = PrestamoID = 0;
  ReferenciaPagoPrestamo.copia("");
  SeriePagoPrestamo.copia("");
  TipoPagoPrestamo.copia("");
  CapitalPagoPrestamo = InteresPagoPrestamo = MoratoriosPagoPrestamo = OtrosPagoPrestamo = IvaPagoPrestamo =
      0;
  TasaInteresNormal = TasaInteresMoratorio = 0;
  FechaPago = FechaPagoAnterior = date();
  limpiaMarcas();
}

void cPagoPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Read by position from column 0, in the order of spspagoprestamo. The five amounts go through
  // comoMonto, while the two rates are read as plain numbers.
  leeColumnas(f, 0, PagoPrestamoID, PolizaID, PrestamoID, ReferenciaPagoPrestamo, SeriePagoPrestamo,
              TipoPagoPrestamo, comoMonto(CapitalPagoPrestamo), comoMonto(InteresPagoPrestamo),
              comoMonto(MoratoriosPagoPrestamo), comoMonto(OtrosPagoPrestamo), comoMonto(IvaPagoPrestamo),
              TasaInteresNormal, TasaInteresMoratorio, FechaPago, FechaPagoAnterior);
  limpiaMarcas();
}

void cPagoPrestamo::Find() {
  // An id of 0 runs no query and leaves the fields untouched, so a caller can't take a return from
  // here as proof that a payment was found.
  if (PagoPrestamoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spspagoprestamo(%li);", PagoPrestamoID));
}
