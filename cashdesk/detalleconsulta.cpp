/*
 * Turns a loan's dues and the server's answer on the punctual bonus into the figures to show for
 * it. Only pagoPuntual asks the server; the other functions calculate from their arguments and
 * share no state. What pagoPuntual and adeudoConsultado answer is combined with the charges in
 * figurasAdeudo. Both read the loan's dues, so these must be in it beforehand.
 */
#include "cashdesk/detalleconsulta.h"

#include <string>

#include "foundation/conexiones.h"
#include "foundation/sql.h"

std::optional<PagoPuntual> pagoPuntual(const cPrestamos& prestamo) {
  const Resultado r = Engine::Busca(sqlf("select * from pagopuntual(%li,%m,%m,%m)", prestamo.getPrestamoID(),
                                         prestamo.getInteres(), prestamo.getMoratorio(), prestamo.getIva()),
                                    connEnUso());
  const FilaResultado f(r.get(), 0);
  if (std::string(f.texto(0)) != "t") return std::nullopt;
  return PagoPuntual{f.monto(1), f.monto(2), f.monto(3)};
}

Adeudo adeudoConsultado(const cPrestamos& prestamo) {
  return {prestamo.getCapital(), prestamo.getInteres(), prestamo.getMoratorio(), prestamo.getIva(),
          prestamo.getTotal()};
}

FigurasAdeudo figurasAdeudo(const Adeudo& adeudo, const CargosAbono& cargos,
                            const std::optional<PagoPuntual>& puntual) {
  FigurasAdeudo f;
  f.interes = adeudo.interes;
  f.moratorio = adeudo.moratorio;
  f.iva = adeudo.iva;
  f.total = adeudo.total;
  if (puntual) {
    const PagoPuntual& p = *puntual;
    f.bonificado = true;
    f.interes = p.interes;
    f.moratorio = p.bonificacion;
    f.iva = p.iva;
    // The arrears drop out here: capital 1,000.00, interest 80.00 and VAT 12.80 make 1,092.80,
    // whatever the dues' total was. The charges are added afterwards, so replacing the total loses
    // none.
    f.total = adeudo.capital + p.interes + p.iva;
  }
  f.ivaGastos = cargos.IvaCobranza + cargos.IvaComision + cargos.IvaSeguro;
  f.total += cargos.Cobranza + cargos.Comision + cargos.Seguro + cargos.Ahorro + f.ivaGastos;
  return f;
}

// Counted in whole cents: 2,500.00 overdue of 12,000.00 in twelve is two.
std::optional<int> amortizacionesVencidas(Dinero vencido, Dinero monto, int cuotas) {
  if (cuotas <= 0 || monto <= Dinero()) return std::nullopt;
  // Multiplying first keeps the fraction: 250,000 x 12 / 1,200,000 is cut to 2, where dividing
  // first would give 0.
  return static_cast<int>(vencido.centavos() * cuotas / monto.centavos());
}

std::optional<ImportesIniciales> importesIniciales(Dinero monto, int cuotas) {
  if (cuotas <= 0) return std::nullopt;
  // Cut to whole pesos: 1,000.00 in three gives 33,333 cents, then 33,300, so 333.00 each and
  // 334.00 for the first.
  const long long siguientes = monto.centavos() / cuotas / 100 * 100;
  return ImportesIniciales{monto - Dinero::deCentavos(siguientes * (cuotas - 1)),
                           Dinero::deCentavos(siguientes)};
}

EstadoAmortizacion estadoAmortizacion(const cAmortizaciones& cuota, bool interesAmortiza, const date& hoy) {
  Dinero pendiente = cuota.getImporteAmortizacion() - cuota.getAbonoPagado();
  if (interesAmortiza) pendiente += cuota.getInteresNormal() - cuota.getInteresPagado();
  EstadoAmortizacion estado;
  const date vence = cuota.getFechaDePago();
  if (pendiente <= Dinero()) {
    estado.situacion = Situacion::Pagada;
    estado.ultimoPago = cuota.getUltimoAbono();
    // The earlier date goes first, so an early payment counts its days as a late one does.
    estado.dias =
        vence < estado.ultimoPago ? dif_dates(vence, estado.ultimoPago) : dif_dates(estado.ultimoPago, vence);
  } else if (vence < hoy) {
    estado.situacion = Situacion::Vencida;
    estado.dias = dif_dates(vence, hoy);
  }
  return estado;
}
