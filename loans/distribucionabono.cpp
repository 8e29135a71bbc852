#include "loans/distribucionabono.h"

#include <cstdio>

#include "foundation/traza.h"

namespace {

Dinero cts(double monto) { return Dinero::deReal(monto); }

constexpr char kMensajeAdeudo[] = "El pago es mayor a el adeudo.";

}  // namespace

namespace {

// What a payment forgives of interest and arrears: the bonus it carries.
double perdonado(const Bonificaciones& descuentos) {
  return (cts(descuentos.Normal) + cts(descuentos.Moratorio)).aReal();
}

}  // namespace

// What one press works with: the payment, the instalments asked for, the
// authorisation that applies and the charges due after the discounts.
struct DistribucionAbono::Reparto {
  double Pago = 0;
  double Amortizaciones = 0;
  long Autorizacion = 0;
  Bonificaciones Descuentos;
  CargosAbono Cargos;
  double Resto = 0;
};

ResultadoAbono DistribucionAbono::Distribuye(const CapturaAbono& captura) {
  ResultadoAbono resultado;
  trazaf(" amortizaciones %f", captura.Amortizaciones);
  if (captura.Pago < Dinero() || captura.PagoAdelantado < Dinero()) {
    resultado.Mensajes.push_back("El pago no puede ser negativo");
    return resultado;
  }
  Reparto reparto;
  reparto.Amortizaciones = captura.Amortizaciones;
  reparto.Pago = captura.Pago.aReal();
  if (captura.Pago > Dinero() && captura.PagoAdelantado > Dinero()) {
    resultado.Mensajes.push_back("No puede realizar pagos adelantados en el mismo folio del pago normal ");
  } else if (captura.PagoAdelantado > Dinero()) {
    if (cts(adeudo.Normal) > Dinero())
      resultado.Mensajes.push_back("No puede realizar pagos adelantados cuando debe interés normal");
    else if (cts(adeudo.Moratorio) > Dinero())
      resultado.Mensajes.push_back("No puede realizar pagos adelantados cuando debe interés moratorio");
    else
      reparto.Pago = captura.PagoAdelantado.aReal();
  }

  // Only an unused authorisation of this very loan discounts anything.
  const AutorizacionBonificacion autorizacion = consultas.Autorizacion(captura.NumeroAutorizacion);
  if (autorizacion.Existe && autorizacion.PrestamoID == adeudo.PrestamoID) {
    reparto.Descuentos = autorizacion.Montos;
    reparto.Autorizacion = static_cast<long>(captura.NumeroAutorizacion);
  }
  if (reglas.BonificaEnPagoPuntual == 1) reparto.Descuentos.Normal += captura.BonificaAutomatica.aReal();
  trazaf("Bonificacion:%f", reparto.Descuentos.Normal);

  reparto.Cargos = consultas.Cargos(adeudo.PrestamoID, reparto.Descuentos);
  const CargosAbono& k = reparto.Cargos;
  if (k.Comision > 0) {
    resultado.ComisionCaja = k.Comision;
    resultado.IvaComisionCaja = k.IvaComision;
  }
  reparto.Resto = (cts(reparto.Pago) - cts(k.Cobranza) - cts(k.IvaCobranza) - cts(k.Comision) -
                   cts(k.IvaComision) - cts(k.Seguro) - cts(k.IvaSeguro) - cts(k.Ahorro))
                      .aReal();

  int alcanzadas = 0;
  if (reglas.ManejoPagoAmortizacion == 1) {
    alcanzadas = consultas.AmortizacionesAlcanzadas(adeudo.PrestamoID, reparto.Pago);
    if (alcanzadas <= 1 && reparto.Resto > 0) {
      reparto.Amortizaciones = 0;
      resultado.DeshabilitaAmortizaciones = true;
    }
  } else {
    reparto.Amortizaciones = 0;
  }
  if (reparto.Amortizaciones > 0)
    porAmortizaciones(reparto, alcanzadas, resultado);
  else
    enCascada(reparto, resultado);
  if (!resultado.Completo) resultado.Montos = MontosAbono();
  return resultado;
}

// The server computes the instalments; every peso left after them goes to
// capital. The insurance and savings taken out of the payment first are
// posted too, so the lines add up to the payment.
void DistribucionAbono::porAmortizaciones(Reparto& reparto, int alcanzadas, ResultadoAbono& resultado) {
  const int pedidas = static_cast<int>(reparto.Amortizaciones);
  const PagoAmortizaciones q = consultas.Amortizaciones(adeudo.PrestamoID, pedidas, reparto.Resto);
  if (pedidas != alcanzadas && reparto.Resto > 0) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "El pago alcanza para %i amortizaciones", alcanzadas);
    resultado.Mensajes.push_back(texto);
  }
  const Dinero capital = cts(reparto.Resto) - cts(q.Normal) - cts(q.Moratorio) - cts(q.Iva);
  if (reparto.Resto <= 0 || capital < Dinero()) {
    resultado.Mensajes.push_back("El pago no alcanza para los cargos y los intereses de las amortizaciones");
    return;
  }
  if (capital > cts(adeudo.Saldo)) {
    resultado.Mensajes.push_back(kMensajeAdeudo);
    return;
  }
  const CargosAbono& k = reparto.Cargos;
  resultado.Montos = {perdonado(reparto.Descuentos),
                      capital.aReal(),
                      q.Normal,
                      q.Moratorio,
                      q.Iva,
                      k.Cobranza,
                      k.IvaCobranza,
                      resultado.ComisionCaja,
                      resultado.IvaComisionCaja,
                      k.Seguro,
                      k.IvaSeguro,
                      k.Ahorro,
                      reparto.Autorizacion};
  resultado.SaldoNuevo = (cts(adeudo.Saldo) - capital).aReal();
  resultado.Completo = true;
}

// A part of a charge is the part over 1 + the rate, rounded, and the rest
// its VAT, so what is paid is exactly what was left.
void DistribucionAbono::pagaCargo(double cargo, double iva, Dinero& disponible, double& pagado,
                                  double& ivaPagado) const {
  if (disponible <= Dinero()) return;
  const Dinero debe = cts(cargo), ivaDebe = cts(iva);
  if (debe + ivaDebe <= disponible) {
    pagado = debe.aReal();
    ivaPagado = ivaDebe.aReal();
    disponible -= debe + ivaDebe;
    return;
  }
  const Dinero parte = ivaDebe > Dinero()
                           ? min(disponible.entre(Decimal(1, 0) + Decimal::deReal(reglas.IVA)), debe)
                           : disponible;
  pagado = parte.aReal();
  ivaPagado = (disponible - parte).aReal();
  disponible = Dinero();
}

DistribucionAbono::InteresDebido DistribucionAbono::interesDebido(const Bonificaciones& b,
                                                                  const Decimal& tasa) const {
  InteresDebido d;
  d.moratorio = max(cts(adeudo.Moratorio) - cts(b.Moratorio), Dinero());
  d.normal = max(cts(adeudo.Normal) - cts(b.Normal), Dinero());
  const Dinero interes = d.moratorio + d.normal;
  d.iva = interes == cts(adeudo.Moratorio) + cts(adeudo.Normal) ? cts(adeudo.Iva) : interes.por(tasa);
  return d;
}

// Interest and arrears owed, after the discounts, are paid together with
// their VAT: in full when what is left covers them, else what is left is
// split into interest (over 1 + the loan's rate, rounded) and VAT (the
// rest), arrears first. Nothing is left then for capital, and the lines
// add up to the payment.
void DistribucionAbono::pagaIntereses(const Reparto& reparto, const Decimal& tasa, Dinero& disponible,
                                      MontosAbono& m) const {
  const InteresDebido debido = interesDebido(reparto.Descuentos, tasa);
  const Dinero moratorio = debido.moratorio, interes = debido.moratorio + debido.normal, iva = debido.iva;
  if (disponible <= Dinero() || interes + iva == Dinero()) return;
  Dinero pagado = interes, ivaPagado = iva;
  if (interes + iva > disponible) {
    pagado = min(disponible.entre(Decimal(1, 0) + tasa), interes);
    ivaPagado = disponible - pagado;
  }
  m.IntMoratorio = min(pagado, moratorio).aReal();
  m.IntNormal = (pagado - min(pagado, moratorio)).aReal();
  m.Iva = ivaPagado.aReal();
  disponible -= pagado + ivaPagado;
}

void DistribucionAbono::enCascada(Reparto& reparto, ResultadoAbono& resultado) {
  const Dinero pago = cts(reparto.Pago);
  const Bonificaciones& b = reparto.Descuentos;
  const CargosAbono& k = reparto.Cargos;
  trazaf("El valor gabonointeres ==%i", reglas.AbonoInteres);
  trazaf("cfPago.asDouble()==%s", pago.sql().c_str());
  const Decimal tasa = Decimal::deReal(consultas.TasaIvaInteres(adeudo.PrestamoID));
  const InteresDebido interes = interesDebido(b, tasa);
  const Dinero debido = interes.moratorio + interes.normal + interes.iva + cts(k.Cobranza) +
                        cts(k.IvaCobranza) + cts(k.Comision) + cts(k.IvaComision) + cts(k.Seguro) +
                        cts(k.IvaSeguro);
  if (debido > pago && reglas.AbonoInteres != 1) {
    resultado.Mensajes.push_back("Procede abono a cuenta de intereses.");
    return;
  }
  MontosAbono& m = resultado.Montos;
  Dinero disponible = pago;
  if (k.Cobranza > 0) pagaCargo(k.Cobranza, k.IvaCobranza, disponible, m.Cobranza, m.IvaCobranza);
  trazaf("Saldo despues de Gasto MontoCobranza   %s", disponible.sql().c_str());
  if (k.Comision > 0) {
    pagaCargo(k.Comision, k.IvaComision, disponible, m.Comisiones, m.IvaComisiones);
    resultado.ComisionCaja = m.Comisiones;
    resultado.IvaComisionCaja = m.IvaComisiones;
  }
  trazaf("Saldo despues de Gasto MontoComision   %s", disponible.sql().c_str());
  pagaIntereses(reparto, tasa, disponible, m);
  trazaf("Saldo despues de Moratorio %s", disponible.sql().c_str());
  trazaf("fivareal === %.2f", m.Iva);
  trazaf("fpago antes del seguro === %s", disponible.sql().c_str());
  if (k.Seguro > 0) pagaCargo(k.Seguro, k.IvaSeguro, disponible, m.Seguro, m.IvaSeguro);
  const auto pagaDeLoQueQueda = [&disponible](double debe, double& pagado) {
    if (debe <= 0 || disponible <= Dinero()) return;
    const Dinero parte = min(cts(debe), disponible);
    pagado = parte.aReal();
    disponible -= parte;
  };
  pagaDeLoQueQueda(adeudo.Capital, m.Capital);
  trazaf("Capital === %.2f", m.Capital);
  pagaDeLoQueQueda(k.Ahorro, m.Ahorro);
  trazaf("Ahorro === %.2f", m.Ahorro);
  if (disponible > Dinero()) {
    m.Capital = (cts(m.Capital) + disponible).aReal();
    if (cts(m.Capital) > cts(adeudo.Saldo)) {
      resultado.Mensajes.push_back(kMensajeAdeudo);
      return;
    }
  }
  if (cts(adeudo.Saldo) >= Dinero::deCentavos(1) && cts(adeudo.Saldo) < Dinero::deCentavos(1000))
    resultado.Mensajes.push_back(
        "Verifique que haya capturado el total del pago correctamente\n\nLa cantidad para liquidar el "
        "Prestamo es "
        "minima.");
  m.Bonificacion = perdonado(reparto.Descuentos);
  m.Autorizacion = reparto.Autorizacion;
  resultado.SaldoNuevo = (cts(adeudo.Saldo) - cts(m.Capital)).aReal();
  resultado.Completo = true;
}

ResultadoAbono DistribucionAbono::Liquida() {
  ResultadoAbono resultado;
  const CargosAbono k = consultas.CargosLiquidacion(adeudo.PrestamoID);
  resultado.TotalLiquidacion = (cts(adeudo.Moratorio) + cts(adeudo.Saldo) + cts(adeudo.Normal) +
                                cts(adeudo.Iva) + cts(k.Cobranza) + cts(k.IvaCobranza) + cts(k.Comision) +
                                cts(k.IvaComision) + cts(k.Seguro) + cts(k.IvaSeguro) + cts(k.Ahorro))
                                   .aReal();
  MontosAbono& m = resultado.Montos;
  m.Capital = adeudo.Saldo;
  m.IntNormal = adeudo.Normal;
  m.IntMoratorio = adeudo.Moratorio;
  m.Iva = adeudo.Iva;
  if (k.Cobranza > 0) {
    m.Cobranza = k.Cobranza;
    m.IvaCobranza = k.IvaCobranza;
  }
  if (k.Comision > 0) {
    m.Comisiones = resultado.ComisionCaja = k.Comision;
    m.IvaComisiones = resultado.IvaComisionCaja = k.IvaComision;
  }
  if (k.Seguro > 0) {
    m.Seguro = k.Seguro;
    m.IvaSeguro = k.IvaSeguro;
  }
  m.Ahorro = k.Ahorro;
  resultado.SaldoNuevo = 0;
  resultado.Completo = true;
  return resultado;
}
