#include "loans/consultasabono.h"

#include <string>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// A function that always answers one row: its columns as amounts.
Resultado pregunta(const std::string& consulta) {
  trazaTexto(consulta);
  return Engine::BuscaUna(consulta, connEnUso());
}

// The first columns of a row into the amounts given, in order.
template <class... Montos>
void leeMontos(const FilaResultado& f, Montos&... montos) {
  int columna = 0;
  ((montos = f.monto(columna++).aReal()), ...);
}

template <class... Montos>
void lee(const std::string& consulta, Montos&... montos) {
  const Resultado r = pregunta(consulta);
  leeMontos(FilaResultado(r.get(), 0), montos...);
}

CargosAbono cargos(const std::string& cobranza, const std::string& comision, const std::string& seguro,
                   const std::string& ahorro) {
  CargosAbono k;
  lee(cobranza, k.Cobranza, k.IvaCobranza);
  lee(comision, k.Comision, k.IvaComision);
  lee(seguro, k.Seguro, k.IvaSeguro);
  lee(ahorro, k.Ahorro);
  return k;
}

}  // namespace

AutorizacionBonificacion ConsultasAbonoServidor::Autorizacion(double numero) {
  const std::string consulta = sqlf("select * from spautorizabonificacion(%f)", numero);
  trazaTexto(consulta);
  const Resultado r = Engine::BuscaUnaONinguna(consulta, connEnUso());
  AutorizacionBonificacion a;
  if (r.filas() == 0) return a;
  const FilaResultado f(r.get(), 0);
  a.Existe = true;
  a.Montos = {f.monto(0).aReal(), f.monto(1).aReal(), f.monto(2).aReal(),
              f.monto(3).aReal(), f.monto(4).aReal(), f.monto(5).aReal()};
  a.PrestamoID = f.largo(6);
  return a;
}

CargosAbono ConsultasAbonoServidor::Cargos(long prestamoId, const Bonificaciones& b) {
  return cargos(
      sqlf("select * from verificacobranza(%li,%m)", prestamoId, Dinero::deReal(b.Cobranza)),
      sqlf("select * from verificacomisionprestamo(%li,1,%m)", prestamoId, Dinero::deReal(b.Comision)),
      sqlf("select * from verificaseguro(%li,%m)", prestamoId, Dinero::deReal(b.Seguro)),
      sqlf("select * from verificaahorro(%li,%m)", prestamoId, Dinero::deReal(b.Ahorro)));
}

CargosAbono ConsultasAbonoServidor::CargosLiquidacion(long prestamoId) {
  return cargos(sqlf("select * from verificacobranza(%li,0)", prestamoId),
                sqlf("select * from verificacomisionprestamo(%li,1,0)", prestamoId),
                sqlf("select * from verificaseguroliquida(%li,0,1)", prestamoId),
                sqlf("select * from verificaahorroliquida(%li,0,1)", prestamoId));
}

int ConsultasAbonoServidor::AmortizacionesAlcanzadas(long prestamoId, double pago) {
  const Resultado r =
      pregunta(sqlf("select * from spsamortizacionporpagar(%li,%m)", prestamoId, Dinero::deReal(pago)));
  return FilaResultado(r.get(), 0).entero(0);
}

PagoAmortizaciones ConsultasAbonoServidor::Amortizaciones(long prestamoId, int cuantas, double resto) {
  const Resultado r = pregunta(sqlf("select * from spscalculopagoamortizacion(%li,%i,%m,'%s')", prestamoId,
                                    cuantas, Dinero::deReal(resto), glogin));
  const FilaResultado f(r.get(), 0);
  return {f.monto(4).aReal(), f.monto(5).aReal(), f.monto(6).aReal(), f.monto(7).aReal()};
}

MontosAbono montosDelReparto(const FilaResultado& f) {
  MontosAbono m;
  leeMontos(f, m.Cobranza, m.IvaCobranza, m.Comisiones, m.IvaComisiones, m.IntMoratorio, m.IntNormal, m.Iva,
            m.Seguro, m.IvaSeguro, m.Capital, m.Ahorro);
  return m;
}

MontosAbono ConsultasAbonoServidor::Reparte(long prestamoId, Dinero pago, long autorizacion,
                                            Dinero bonificacion) {
  const Resultado r = pregunta(
      sqlf("select * from distribuyeabono(%li,%m,%li,%m)", prestamoId, pago, autorizacion, bonificacion));
  return montosDelReparto(FilaResultado(r.get(), 0));
}

double ConsultasAbonoServidor::TasaIvaInteres(long prestamoId) {
  const Resultado r = pregunta(
      sqlf("select tasaivaprestamo(tipoprestamoid) from prestamos where prestamoid = %li", prestamoId));
  return FilaResultado(r.get(), 0).real(0);
}
