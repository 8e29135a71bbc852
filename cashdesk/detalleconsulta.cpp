#include "cashdesk/detalleconsulta.h"

#include <cmath>

namespace {

// Amounts are compared and divided in whole cents: the server sends them in
// cents, and a binary fraction must not turn 2,500.00 into 2,499.99.
long long centavos(double monto) { return std::llround(monto * 100); }
double pesos(long long centavos) { return static_cast<double>(centavos) / 100; }

}  // namespace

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
    const long long interes = centavos(adeudo.interes);
    const long long paga = std::llround(static_cast<double>(interes) * (100 - bonificacion.porcentaje) / 100);
    const long long iva = std::llround(static_cast<double>(paga) * tasaIva);
    f.bonificado = true;
    f.interes = pesos(paga);
    f.moratorio = pesos(interes - paga);
    f.iva = pesos(iva);
    f.total = pesos(centavos(adeudo.capital) + paga + iva);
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
