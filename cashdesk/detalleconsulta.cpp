#include "cashdesk/detalleconsulta.h"

namespace {

// Amounts are compared and divided in whole cents: a binary fraction must
// not turn 2,500.00 into 2,499.99.
long long centavos(double monto) { return Dinero::deReal(monto).centavos(); }
double pesos(long long centavos) { return Dinero::deCentavos(centavos).aReal(); }

}  // namespace

PagoPuntual pagoPuntual(Dinero interes, Dinero ivaDebido, double porcentaje, double tasaIva) {
  const Dinero bonificacion = interes.por(Decimal::deReal(porcentaje).porciento());
  const Dinero paga = interes - bonificacion;
  return {paga, bonificacion, bonificacion == Dinero() ? ivaDebido : paga.por(Decimal::deReal(tasaIva))};
}

Adeudo adeudoConsultado(const cPrestamos& prestamo) {
  return {prestamo.getCapital(), prestamo.getInteres(), prestamo.getMoratorio(), prestamo.getIva(),
          prestamo.getTotal()};
}

FigurasAdeudo figurasAdeudo(const Adeudo& adeudo, const CargosAbono& cargos, const Bonificacion& bonificacion,
                            double tasaIva) {
  FigurasAdeudo f;
  f.interes = adeudo.interes;
  f.moratorio = adeudo.moratorio;
  f.iva = adeudo.iva;
  f.total = adeudo.total;
  if (bonificacion.activa && centavos(adeudo.moratorio) == 0) {
    const PagoPuntual p = pagoPuntual(Dinero::deReal(adeudo.interes), Dinero::deReal(adeudo.iva),
                                      bonificacion.porcentaje, tasaIva);
    f.bonificado = true;
    f.interes = p.interes.aReal();
    f.moratorio = p.bonificacion.aReal();
    f.iva = p.iva.aReal();
    f.total = (Dinero::deReal(adeudo.capital) + p.interes + p.iva).aReal();
  }
  f.ivaGastos =
      pesos(centavos(cargos.IvaCobranza) + centavos(cargos.IvaComision) + centavos(cargos.IvaSeguro));
  f.total = pesos(centavos(f.total) + centavos(cargos.Cobranza) + centavos(cargos.Comision) +
                  centavos(cargos.Seguro) + centavos(cargos.Ahorro) + centavos(f.ivaGastos));
  return f;
}

std::optional<int> amortizacionesVencidas(double vencido, double monto, int cuotas) {
  const long long total = centavos(monto);
  if (cuotas <= 0 || total <= 0) return std::nullopt;
  return static_cast<int>(centavos(vencido) * cuotas / total);
}

std::optional<ImportesIniciales> importesIniciales(double monto, int cuotas) {
  if (cuotas <= 0) return std::nullopt;
  const long long total = centavos(monto);
  const long long siguientes = total / cuotas / 100 * 100;
  return ImportesIniciales{pesos(siguientes + total - cuotas * siguientes), pesos(siguientes)};
}

EstadoAmortizacion estadoAmortizacion(const cAmortizaciones& cuota, bool interesAmortiza, const date& hoy) {
  long long pendiente = centavos(cuota.getImporteAmortizacion()) - centavos(cuota.getAbonoPagado());
  if (interesAmortiza) pendiente += centavos(cuota.getInteresNormal()) - centavos(cuota.getInteresPagado());
  EstadoAmortizacion estado;
  const date vence = cuota.getFechaDePago();
  if (pendiente <= 0) {
    estado.situacion = Situacion::Pagada;
    estado.ultimoPago = cuota.getUltimoAbono();
    estado.dias =
        vence < estado.ultimoPago ? dif_dates(vence, estado.ultimoPago) : dif_dates(estado.ultimoPago, vence);
  } else if (vence < hoy) {
    estado.situacion = Situacion::Vencida;
    estado.dias = dif_dates(vence, hoy);
  }
  return estado;
}
