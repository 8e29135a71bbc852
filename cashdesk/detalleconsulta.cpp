#include "cashdesk/detalleconsulta.h"

#include <string>

#include "foundation/conexiones.h"
#include "foundation/sql.h"

namespace {

// Amounts are compared and divided in whole cents: a binary fraction must
// not turn 2,500.00 into 2,499.99.
long long centavos(double monto) { return Dinero::deReal(monto).centavos(); }
double pesos(long long centavos) { return Dinero::deCentavos(centavos).aReal(); }

}  // namespace

std::optional<PagoPuntual> pagoPuntual(const cPrestamos& prestamo) {
  const Resultado r =
      Engine::Busca(sqlf("select * from pagopuntual(%li,%m,%m,%m)", prestamo.getPrestamoID(),
                         Dinero::deReal(prestamo.getInteres()), Dinero::deReal(prestamo.getMoratorio()),
                         Dinero::deReal(prestamo.getIva())),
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
    f.interes = p.interes.aReal();
    f.moratorio = p.bonificacion.aReal();
    f.iva = p.iva.aReal();
    f.total = (Dinero::deReal(adeudo.capital) + p.interes + p.iva).aReal();
  }
  const Dinero ivaGastos = cargos.IvaCobranza + cargos.IvaComision + cargos.IvaSeguro;
  f.ivaGastos = ivaGastos.aReal();
  f.total = (Dinero::deReal(f.total) + cargos.Cobranza + cargos.Comision + cargos.Seguro + cargos.Ahorro +
             ivaGastos)
                .aReal();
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
