/*
 * Decides how a payment on a loan is split into charges, interest and capital, and what settles
 * the loan in full. Distribuye validates what was typed, gathers discounts and charges into a
 * Reparto, and passes it to porAmortizaciones for whole instalments or to delServidor for the
 * rest. Both fill the same ResultadoAbono and set Completo only at their end, so a refusal on the
 * way leaves it false. Liquida uses neither the Reparto nor discounts.
 */
#include "loans/distribucionabono.h"

#include <cstdio>

#include "foundation/engine.h"
#include "foundation/traza.h"

namespace {

// Sums and comparisons go through Dinero because doubles drift: 0.1 + 0.2 is not exactly 0.3,
// while 10 and 20 cents make 30.
Dinero cts(double monto) { return Dinero::deReal(monto); }

constexpr char kMensajeAdeudo[] = "El pago es mayor a el adeudo.";

}  // namespace

namespace {

// What a payment forgives of interest and arrears: the bonus it carries.
double perdonado(const Bonificaciones& descuentos) {
  // Only these two concepts count as forgiven here; the other discounts have already lowered the
  // charges that Cargos returns.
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
  // What remains of the payment once the charges are taken out; negative when it does not cover
  // them.
  double Resto = 0;
  // The punctual bonus typed, when the company grants it.
  Dinero Bonificacion;
};

ResultadoAbono DistribucionAbono::Distribuye(const CapturaAbono& captura) {
  ResultadoAbono resultado;
  trazaf(" amortizaciones %f", captura.Amortizaciones);
  // Returns before any query; a payment of zero goes on.
  if (captura.Pago < Dinero() || captura.PagoAdelantado < Dinero()) {
    resultado.Mensajes.push_back("El pago no puede ser negativo");
    return resultado;
  }
  Reparto reparto;
  reparto.Amortizaciones = captura.Amortizaciones;
  reparto.Pago = captura.Pago.aReal();
  // These messages do not end the split. With both amounts typed the normal one is used, and an
  // advance refused for interest owed leaves Pago at 0.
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
  // Otherwise the discounts and the number stay at zero, so no authorisation is reported as used
  // up.
  if (autorizacion.Existe && autorizacion.PrestamoID == adeudo.PrestamoID) {
    reparto.Descuentos = autorizacion.Montos;
    reparto.Autorizacion = static_cast<long>(captura.NumeroAutorizacion);
  }
  if (reglas.BonificaEnPagoPuntual == 1) {
    // The bonus is kept twice: alone for Reparte, which gets it beside the authorisation's number,
    // and added to Normal for the charges and the forgiven total. With 30 authorised and 20 typed,
    // Normal is 50 and Reparte receives 20.
    reparto.Bonificacion = captura.BonificaAutomatica;
    reparto.Descuentos.Normal += captura.BonificaAutomatica.aReal();
  }
  trazaf("Bonificacion:%f", reparto.Descuentos.Normal);

  // Asked only now, since the answer depends on the complete discounts.
  reparto.Cargos = consultas.Cargos(adeudo.PrestamoID, reparto.Descuentos);
  const CargosAbono& k = reparto.Cargos;
  if (k.Comision > 0) {
    resultado.ComisionCaja = k.Comision;
    resultado.IvaComisionCaja = k.IvaComision;
  }
  // A payment of 500 with 50 + 8 of collection, 20 + 3.20 of insurance and 10 of savings leaves
  // 408.80.
  reparto.Resto = (cts(reparto.Pago) - cts(k.Cobranza) - cts(k.IvaCobranza) - cts(k.Comision) -
                   cts(k.IvaComision) - cts(k.Seguro) - cts(k.IvaSeguro) - cts(k.Ahorro))
                      .aReal();

  int alcanzadas = 0;
  if (reglas.ManejoPagoAmortizacion == 1) {
    alcanzadas = consultas.AmortizacionesAlcanzadas(adeudo.PrestamoID, reparto.Pago);
    // With one instalment or none reached, the server's split takes over. When nothing is left
    // after the charges the request stands, so that porAmortizaciones can refuse it with its
    // message.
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
    delServidor(reparto, resultado);
  // A refusal in either branch must leave no amounts to post; its messages stay.
  if (!resultado.Completo) resultado.Montos = MontosAbono();
  return resultado;
}

// The server computes the instalments; every peso left after them goes to
// capital. The insurance and savings taken out of the payment first are
// posted too, so the lines add up to the payment.
void DistribucionAbono::porAmortizaciones(Reparto& reparto, int alcanzadas, ResultadoAbono& resultado) {
  // The fraction is dropped: 2.7 asks for 2.
  const int pedidas = static_cast<int>(reparto.Amortizaciones);
  const PagoAmortizaciones q = consultas.Amortizaciones(adeudo.PrestamoID, pedidas, reparto.Resto);
  // A notice, not a refusal: asking for 2 when the payment reaches 3 shows the 3 and still works
  // with 2.
  if (pedidas != alcanzadas && reparto.Resto > 0) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "El pago alcanza para %i amortizaciones", alcanzadas);
    resultado.Mensajes.push_back(texto);
  }
  // Capital is the remainder, not the instalments' own figure: 408.80 less 60 of interest, 10 of
  // arrears and 11.20 of VAT gives 327.60. It may be zero but not negative.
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
  // Filled by position, so the order must follow the members of MontosAbono; two swapped doubles
  // would still compile.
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

// The server splits the payment (distribuyeabono) with the discounts the
// window took: the authorisation's number and the punctual bonus typed. Its
// refusals are the dialog's messages; a lost server is not one.
void DistribucionAbono::delServidor(const Reparto& reparto, ResultadoAbono& resultado) {
  MontosAbono& m = resultado.Montos;
  try {
    m = consultas.Reparte(adeudo.PrestamoID, cts(reparto.Pago), reparto.Autorizacion, reparto.Bonificacion);
  } catch (const ConexionPerdida&) {
    // Handlers are tried in order, so this one must stay first to keep a lost connection from
    // ending up as a message.
    throw;
  } catch (const ErrorTexto& rechazo) {
    resultado.Mensajes.push_back(rechazo.what());
    return;
  }
  // The commission actually taken in the split replaces the one due that Distribuye had noted.
  if (cts(reparto.Cargos.Comision) > Dinero()) {
    resultado.ComisionCaja = m.Comisiones;
    resultado.IvaComisionCaja = m.IvaComisiones;
  }
  // Covers balances from 0.01 to 9.99; 0 and 10.00 give no notice, and the split goes on either
  // way.
  if (cts(adeudo.Saldo) >= Dinero::deCentavos(1) && cts(adeudo.Saldo) < Dinero::deCentavos(1000))
    resultado.Mensajes.push_back(
        "Verifique que haya capturado el total del pago correctamente\n\nLa cantidad para liquidar el "
        "Prestamo es "
        "minima.");
  // Written after Reparte, whose answer replaced the whole struct.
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
  // The whole balance counts as capital, which is why the new balance is 0.
  m.Capital = adeudo.Saldo;
  m.IntNormal = adeudo.Normal;
  m.IntMoratorio = adeudo.Moratorio;
  m.Iva = adeudo.Iva;
  if (k.Cobranza > 0) {
    m.Cobranza = k.Cobranza;
    m.IvaCobranza = k.IvaCobranza;
  }
  // The commission goes both to the posted amounts and to the figures for the teller's window, as
  // in a partial payment.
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
