#include "loans/distribucionabono.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/traza.h"

namespace {

// Amounts closer than this are the same amount: the payment fields hold
// cents, the comparisons of the split allow for binary noise.
constexpr double kTolerancia = 0.002;

constexpr char kMensajeAdeudo[] = "El pago es mayor a el adeudo.";

}  // namespace

double round2(double monto) {
  const double absoluto = std::fabs(monto);
  if (!std::isfinite(monto) || absoluto >= 1e12) return std::round(monto * 100) / 100;
  // Fifteen significant digits give back the decimal value the amount was
  // typed or computed as; the cents are rounded on those digits.
  const int enteros = absoluto < 1 ? 1 : static_cast<int>(std::floor(std::log10(absoluto))) + 1;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", 15 - enteros, absoluto);
  const char* punto = std::strchr(texto, '.');
  long long centavos = std::atoll(texto) * 100;
  if (punto) {
    const auto digito = [&](int i) { return punto[i] >= '0' && punto[i] <= '9' ? punto[i] - '0' : 0; };
    centavos += digito(1) * 10 + digito(2) + (digito(3) >= 5 ? 1 : 0);
  }
  return std::copysign(static_cast<double>(centavos) / 100, monto);
}

namespace {

// What a payment forgives of interest and arrears: the bonus it carries.
double perdonado(const Bonificaciones& descuentos) {
  return round2(descuentos.Normal + descuentos.Moratorio);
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
  if (captura.Pago < 0 || captura.PagoAdelantado < 0) {
    resultado.Mensajes.push_back("El pago no puede ser negativo");
    return resultado;
  }
  Reparto reparto;
  reparto.Amortizaciones = captura.Amortizaciones;
  reparto.Pago = captura.Pago;
  if (captura.Pago > kTolerancia && captura.PagoAdelantado > kTolerancia) {
    resultado.Mensajes.push_back("No puede realizar pagos adelantados en el mismo folio del pago normal ");
  } else if (captura.PagoAdelantado > kTolerancia) {
    if (adeudo.Normal > kTolerancia)
      resultado.Mensajes.push_back("No puede realizar pagos adelantados cuando debe interés normal");
    else if (adeudo.Moratorio > kTolerancia)
      resultado.Mensajes.push_back("No puede realizar pagos adelantados cuando debe interés moratorio");
    else
      reparto.Pago = captura.PagoAdelantado;
  }

  // Only an unused authorisation of this very loan discounts anything.
  const AutorizacionBonificacion autorizacion = consultas.Autorizacion(captura.NumeroAutorizacion);
  if (autorizacion.Existe && autorizacion.PrestamoID == adeudo.PrestamoID) {
    reparto.Descuentos = autorizacion.Montos;
    reparto.Autorizacion = static_cast<long>(captura.NumeroAutorizacion);
  }
  if (reglas.BonificaEnPagoPuntual == 1) reparto.Descuentos.Normal += captura.BonificaAutomatica;
  trazaf("Bonificacion:%f", reparto.Descuentos.Normal);

  reparto.Cargos = consultas.Cargos(adeudo.PrestamoID, reparto.Descuentos);
  const CargosAbono& k = reparto.Cargos;
  if (k.Comision > 0) {
    resultado.ComisionCaja = k.Comision;
    resultado.IvaComisionCaja = k.IvaComision;
  }
  reparto.Resto = reparto.Pago - k.Cobranza - k.IvaCobranza - k.Comision - k.IvaComision - k.Seguro -
                  k.IvaSeguro - k.Ahorro;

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
  if (std::fabs(reparto.Amortizaciones - alcanzadas) > kTolerancia && reparto.Resto > 0) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "El pago alcanza para %i amortizaciones", alcanzadas);
    resultado.Mensajes.push_back(texto);
  }
  const double capital = round2(reparto.Resto - q.Normal - q.Moratorio - q.Iva);
  if (reparto.Resto <= 0 || capital < 0) {
    resultado.Mensajes.push_back("El pago no alcanza para los cargos y los intereses de las amortizaciones");
    return;
  }
  if (capital - adeudo.Saldo > kTolerancia) {
    resultado.Mensajes.push_back(kMensajeAdeudo);
    return;
  }
  const CargosAbono& k = reparto.Cargos;
  resultado.Montos = {perdonado(reparto.Descuentos),
                      capital,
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
  resultado.SaldoNuevo = adeudo.Saldo - capital;
  resultado.Completo = true;
}

void DistribucionAbono::pagaCargo(double cargo, double iva, double& disponible, double& pagado,
                                  double& ivaPagado) const {
  if (disponible > 0 && iva > 0) {
    if (cargo + iva < disponible) {
      pagado = cargo;
      ivaPagado = iva;
      disponible = round2(disponible) - round2(cargo) - round2(iva);
    } else {
      pagado = round2(disponible / (1 + reglas.IVA));
      ivaPagado = round2(disponible - pagado);
      disponible = 0;
    }
  } else if (cargo < disponible) {
    pagado = cargo;
    disponible = round2(disponible) - round2(cargo);
  } else {
    pagado = round2(std::fmax(disponible, 0));
    disponible = 0;
  }
}

void DistribucionAbono::enCascada(Reparto& reparto, ResultadoAbono& resultado) {
  const double pago = reparto.Pago;
  const Bonificaciones& b = reparto.Descuentos;
  const CargosAbono& k = reparto.Cargos;
  // The VAT rate on interest is what the loan's VAT is of its interest; a
  // VAT with no interest to take it from is at the company's rate.
  double tasa = 0;
  if (adeudo.Iva > 0)
    tasa = adeudo.Normal + adeudo.Moratorio > 0 ? round2(adeudo.Iva / (adeudo.Normal + adeudo.Moratorio))
                                                : reglas.IVA;
  const double factor = 1 + tasa;
  trazaf("El valor gabonointeres ==%i", reglas.AbonoInteres);
  trazaf("cfPago.asDouble()==%f", pago);
  const double debido =
      round2(((adeudo.Normal - b.Normal) + adeudo.Moratorio - b.Moratorio) * factor + k.Cobranza +
             k.IvaCobranza + k.Comision + k.IvaComision + k.Seguro + k.IvaSeguro);
  if (debido > pago + kTolerancia && reglas.AbonoInteres != 1) {
    resultado.Mensajes.push_back("Procede abono a cuenta de intereses.");
    return;
  }
  MontosAbono& m = resultado.Montos;
  double disponible = pago;
  if (k.Cobranza > 0) pagaCargo(k.Cobranza, k.IvaCobranza, disponible, m.Cobranza, m.IvaCobranza);
  trazaf("Saldo despues de Gasto MontoCobranza   %f", disponible);
  if (k.Comision > 0) {
    pagaCargo(k.Comision, k.IvaComision, disponible, m.Comisiones, m.IvaComisiones);
    resultado.ComisionCaja = m.Comisiones;
    resultado.IvaComisionCaja = m.IvaComisiones;
  }
  trazaf("Saldo despues de Gasto MontoComision   %f", disponible);

  const double moratorio = std::fmax(round2(adeudo.Moratorio - b.Moratorio), 0);
  if (moratorio > 0 && disponible > 0) {
    if (tasa > 0) {
      if (moratorio + round2(moratorio * tasa) < disponible) {
        m.IntMoratorio = moratorio;
        disponible = round2(disponible) - round2(moratorio) - round2(moratorio * tasa);
      } else {
        m.IntMoratorio = round2(disponible / factor);
        disponible = 0;
      }
      m.Iva += round2(m.IntMoratorio * tasa);
    } else if (moratorio < disponible) {
      m.IntMoratorio = moratorio;
      disponible = round2(disponible) - round2(moratorio);
    } else {
      m.IntMoratorio = round2(disponible);
      disponible = 0;
    }
  }
  trazaf("Saldo despues de Moratorio %f", disponible);

  const double normal = std::fmax(round2(adeudo.Normal - b.Normal), 0);
  if (disponible > 0) {
    if (normal > 0 && tasa > 0) {
      m.IntNormal = normal + round2(normal * tasa) < disponible ? normal : round2(disponible / factor);
      m.Iva += round2(m.IntNormal * tasa);
    } else {
      m.IntNormal = normal < disponible ? normal : round2(disponible);
    }
  }
  trazaf("fivareal === %f", m.Iva);

  double resto = std::fmax(round2(pago) - round2(m.IntNormal) - round2(m.IntMoratorio) - round2(m.Iva) -
                               round2(m.Cobranza) - round2(m.IvaCobranza) - round2(m.Comisiones) -
                               round2(m.IvaComisiones),
                           0);
  trazaf("fpago antes del seguro === %f", resto);
  if (k.Seguro > 0 && resto > 0) pagaCargo(k.Seguro, k.IvaSeguro, resto, m.Seguro, m.IvaSeguro);
  const auto pagaDeLoQueQueda = [&resto](double debe, double& pagado) {
    if (debe <= 0 || resto <= 0) return;
    if (debe < resto) {
      pagado = debe;
      resto = round2(resto) - round2(debe);
    } else {
      pagado = round2(resto);
      resto = 0;
    }
  };
  pagaDeLoQueQueda(adeudo.Capital, m.Capital);
  trazaf("Capital === %f", m.Capital);
  pagaDeLoQueQueda(k.Ahorro, m.Ahorro);
  trazaf("Ahorro === %f", m.Ahorro);
  if (resto > 0) {
    m.Capital = round2(m.Capital + resto);
    if (m.Capital - adeudo.Saldo > kTolerancia) {
      resultado.Mensajes.push_back(kMensajeAdeudo);
      return;
    }
  }
  if (adeudo.Saldo > 0.009999 && adeudo.Saldo < 10)
    resultado.Mensajes.push_back(
        "Verifique que haya capturado el total del pago correctamente\n\nLa cantidad para liquidar el "
        "Prestamo es "
        "minima.");
  m.Bonificacion = perdonado(reparto.Descuentos);
  m.Autorizacion = reparto.Autorizacion;
  resultado.SaldoNuevo = adeudo.Saldo - m.Capital;
  resultado.Completo = true;
}

ResultadoAbono DistribucionAbono::Liquida() {
  ResultadoAbono resultado;
  const CargosAbono k = consultas.CargosLiquidacion(adeudo.PrestamoID);
  resultado.TotalLiquidacion = adeudo.Moratorio + adeudo.Saldo + adeudo.Normal + adeudo.Iva + k.Cobranza +
                               k.IvaCobranza + k.Comision + k.IvaComision + k.Seguro + k.IvaSeguro + k.Ahorro;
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
