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
  leeColumnas(f, 0, PagoPrestamoID, PolizaID, PrestamoID, ReferenciaPagoPrestamo, SeriePagoPrestamo,
              TipoPagoPrestamo, CapitalPagoPrestamo, InteresPagoPrestamo, MoratoriosPagoPrestamo,
              OtrosPagoPrestamo, IvaPagoPrestamo, TasaInteresNormal, TasaInteresMoratorio, FechaPago,
              FechaPagoAnterior);
  limpiaMarcas();
}

void cPagoPrestamo::Find() {
  if (PagoPrestamoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spspagoprestamo(%li);", PagoPrestamoID));
}

bool cPagoPrestamo::Check() const {
  if (PagoPrestamoID < 1) throw ErrorTexto("No se especifico la clave");
  if (PolizaID < 1) throw ErrorTexto("No se especifico la poliza");
  if (PrestamoID < 1) throw ErrorTexto("No se especifico el prestamo");
  if (!*ReferenciaPagoPrestamo) throw ErrorTexto("No se especifico la referencia");
  if (!*SeriePagoPrestamo) throw ErrorTexto("No se especifico la serie del pago");
  if (!*TipoPagoPrestamo) throw ErrorTexto("No se especifico eltipo de pago");
  if (CapitalPagoPrestamo < 0) throw ErrorTexto("No se especifico el capital");
  if (InteresPagoPrestamo < 0) throw ErrorTexto("No se especifico el interes");
  if (MoratoriosPagoPrestamo < 0) throw ErrorTexto("No se especifico los intereses moratorios");
  if (OtrosPagoPrestamo < 0) throw ErrorTexto("No se especifico otro tipo de pago");
  if (IvaPagoPrestamo < 0) throw ErrorTexto("No se especifico el iva");
  if (TasaInteresNormal < 0) throw ErrorTexto("No se especifico la tasa del intere normal");
  if (TasaInteresMoratorio < 0) throw ErrorTexto("No se especifico los intereses moratorios");
  if (FechaPago == date()) throw ErrorTexto("No se especifico la fecha de pago");
  if (FechaPagoAnterior == date()) throw ErrorTexto("No se especifico la fecha de pago anterior");
  return true;
}

void cPagoPrestamo::AddNew() {
  escribeRegistro(*this, sqlf("select spipagoprestamo(%li,%li,'%s','%s','%s',"
                              "                                                "
                              "%.2f,%.2f,%.2f,%.2f,%.2f,"
                              "                                                        "
                              "%f,%f,'%.10s','%.10s');",
                              PolizaID, PrestamoID, ReferenciaPagoPrestamo.c_str(), SeriePagoPrestamo.c_str(),
                              TipoPagoPrestamo.c_str(), CapitalPagoPrestamo, InteresPagoPrestamo,
                              MoratoriosPagoPrestamo, OtrosPagoPrestamo, IvaPagoPrestamo, TasaInteresNormal,
                              TasaInteresMoratorio, FechaPago.AsChar(), FechaPagoAnterior.AsChar()));
}

void cPagoPrestamo::Update() {
  escribeRegistro(
      *this, sqlf("select spupagoprestamo(%li,%li,'%s','%s','%s',%.2f,%.2f,%.2f,%.2f,%.2f,%f,%f,"
                  "'%.10s','%.10s',%li);",
                  PolizaID, PrestamoID, ReferenciaPagoPrestamo.c_str(), SeriePagoPrestamo.c_str(),
                  TipoPagoPrestamo.c_str(), CapitalPagoPrestamo, InteresPagoPrestamo, MoratoriosPagoPrestamo,
                  OtrosPagoPrestamo, IvaPagoPrestamo, TasaInteresNormal, TasaInteresMoratorio,
                  FechaPago.AsChar(), FechaPagoAnterior.AsChar(), PagoPrestamoID));
}

void cPagoPrestamo::Delete() {
  if (PagoPrestamoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdpagoprestamo(%li);", PagoPrestamoID), conexionDe(*this));
}
