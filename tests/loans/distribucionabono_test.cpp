#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "loans/distribucionabono.h"

// The split of a partial payment and the settlement, without a window or a
// server: the server's answers are given by each case.
namespace {

using Mensajes = std::vector<std::string>;

// The server's answers of one case, and what it was asked.
class ConsultasFijas : public ConsultasAbono {
public:
  AutorizacionBonificacion autorizacion;
  CargosAbono cargos;
  CargosAbono cargosLiquidacion;
  int alcanzadas = 0;
  PagoAmortizaciones amortizaciones;
  Bonificaciones descuentosPedidos;
  int amortizacionesPedidas = -1;
  double restoPedido = 0;
  double tasaIvaInteres = 0.15;

  AutorizacionBonificacion Autorizacion(double) override { return autorizacion; }
  CargosAbono Cargos(long, const Bonificaciones& b) override {
    descuentosPedidos = b;
    return cargos;
  }
  CargosAbono CargosLiquidacion(long) override { return cargosLiquidacion; }
  int AmortizacionesAlcanzadas(long, double) override { return alcanzadas; }
  PagoAmortizaciones Amortizaciones(long, int cuantas, double resto) override {
    amortizacionesPedidas = cuantas;
    restoPedido = resto;
    return amortizaciones;
  }
  double TasaIvaInteres(long) override { return tasaIvaInteres; }
};

constexpr long kPrestamo = 17;

struct Caso {
  const char* nombre;
  AdeudoPrestamo adeudo;
  CargosAbono cargos;
  double pago;
  int abonoInteres;
  // Expected: ordinary, arrears, VAT, collection and its VAT, commission
  // and its VAT, capital, new balance, and the boxes shown.
  MontosAbono montos;
  double saldoNuevo;
  bool completo;
  Mensajes mensajes;
};

MontosAbono pagado(double normal, double moratorio, double iva, double capital) {
  MontosAbono m;
  m.IntNormal = normal;
  m.IntMoratorio = moratorio;
  m.Iva = iva;
  m.Capital = capital;
  return m;
}

MontosAbono conCargos(MontosAbono m, double cobranza, double ivaCobranza, double comision,
                      double ivaComision) {
  m.Cobranza = cobranza;
  m.IvaCobranza = ivaCobranza;
  m.Comisiones = comision;
  m.IvaComisiones = ivaComision;
  return m;
}

void esperaMontos(const MontosAbono& real, const MontosAbono& esperado, const char* caso) {
  const double MontosAbono::*campos[] = {
      &MontosAbono::Bonificacion, &MontosAbono::Capital,    &MontosAbono::IntNormal,
      &MontosAbono::IntMoratorio, &MontosAbono::Iva,        &MontosAbono::Cobranza,
      &MontosAbono::IvaCobranza,  &MontosAbono::Comisiones, &MontosAbono::IvaComisiones,
      &MontosAbono::Seguro,       &MontosAbono::IvaSeguro,  &MontosAbono::Ahorro};
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(real.*campos[i], esperado.*campos[i], 1e-9) << caso << " amount " << i;
}

// The waterfall: collection, commission, arrears, ordinary interest (each
// with its VAT), insurance, capital, savings, the rest to capital. The
// company's VAT is 15 % here, as the loans' VAT on interest.
TEST(DistribucionAbono, EnCascada) {
  const Caso casos[] = {
      {"paga cargos e interes sin llegar al capital",
       {kPrestamo, 5000, 500, 80, 0, 12},
       {10, 1.5, 10, 1.5},
       100,
       1,
       conCargos(pagado(66.96, 0, 10.04, 0), 10, 1.5, 10, 1.5),
       5000,
       true,
       {}},
      {"la parte de un cargo paga su IVA con la tasa de la empresa",
       {kPrestamo, 5000, 500, 0, 0, 0},
       {60, 9},
       50,
       1,
       conCargos(pagado(0, 0, 0, 0), 43.48, 6.52, 0, 0),
       5000,
       true,
       {}},
      {"interes y el resto a capital",
       {kPrestamo, 5000, 500, 200, 0, 30},
       {},
       1000,
       0,
       pagado(200, 0, 30, 770),
       4230,
       true,
       {}},
      {"mas que el adeudo",
       {kPrestamo, 5000, 500, 200, 0, 30},
       {},
       6000,
       0,
       {},
       0,
       false,
       {"El pago es mayor a el adeudo."}},
      {"no cubre los intereses",
       {kPrestamo, 5000, 500, 200, 50, 37.5},
       {},
       200,
       0,
       {},
       0,
       false,
       {"Procede abono a cuenta de intereses."}},
      {"abono a intereses permitido",
       {kPrestamo, 5000, 500, 200, 50, 37.5},
       {},
       200,
       1,
       pagado(123.91, 50, 26.09, 0),
       5000,
       true,
       {}},
      {"saldo minimo pagado entero",
       {kPrestamo, 8, 8, 0, 0, 0},
       {},
       8,
       0,
       pagado(0, 0, 0, 8),
       0,
       true,
       {"Verifique que haya capturado el total del pago correctamente\n\nLa cantidad para liquidar el "
        "Prestamo es "
        "minima."}},
  };
  for (const Caso& caso : casos) {
    ConsultasFijas consultas;
    consultas.cargos = caso.cargos;
    DistribucionAbono d(caso.adeudo, {caso.abonoInteres, 0, 0, 0.15}, consultas);
    CapturaAbono captura;
    captura.Pago = Dinero::deReal(caso.pago);
    const ResultadoAbono r = d.Distribuye(captura);
    EXPECT_EQ(r.Completo, caso.completo) << caso.nombre;
    EXPECT_EQ(r.Mensajes, caso.mensajes) << caso.nombre;
    esperaMontos(r.Montos, caso.montos, caso.nombre);
    if (caso.completo) {
      EXPECT_NEAR(r.SaldoNuevo, caso.saldoNuevo, 1e-9) << caso.nombre;
    }
  }
}

// Every payment from 0.01 to 700.00 on a loan owing collection charges,
// arrears and interest (VAT at 16 %, the instalments' VAT rounded per
// instalment): the lines add up to the cash to the cent, no capital is paid
// while interest or arrears are owed, and the interest's VAT is the one
// the cash desk's posting computes: the cash for interest over 1.16,
// rounded, is the interest.
TEST(DistribucionAbono, CadaPagoCuadraConLaCaja) {
  ConsultasFijas consultas;
  consultas.tasaIvaInteres = 0.16;
  consultas.cargos = {23.45, 3.75, 0, 0, 0, 0, 0};
  const AdeudoPrestamo adeudo{kPrestamo, 2000, 174.03, 311.11, 87.77, 63.81};
  DistribucionAbono d(adeudo, {1, 0, 0, 0.16}, consultas);
  const long long interesDebido = 31111 + 8777;
  int revisados = 0;
  for (long long centavos = 1; centavos <= 70000; ++centavos) {
    CapturaAbono captura;
    captura.Pago = Dinero::deCentavos(centavos);
    const ResultadoAbono r = d.Distribuye(captura);
    ASSERT_TRUE(r.Completo) << centavos;
    const MontosAbono& m = r.Montos;
    const auto c = [](double x) { return Dinero::deReal(x).centavos(); };
    const long long suma = c(m.Capital) + c(m.IntNormal) + c(m.IntMoratorio) + c(m.Iva) + c(m.Cobranza) +
                           c(m.IvaCobranza) + c(m.Comisiones) + c(m.IvaComisiones) + c(m.Seguro) +
                           c(m.IvaSeguro) + c(m.Ahorro);
    ASSERT_EQ(suma, centavos) << "the lines of " << centavos << " cents";
    const long long interes = c(m.IntNormal) + c(m.IntMoratorio);
    if (interes < interesDebido) {
      ASSERT_EQ(c(m.Capital), 0) << centavos;
      ASSERT_EQ(Dinero::deCentavos(interes + c(m.Iva)).entre(Decimal::deTexto("1.16")).centavos(), interes)
          << centavos;
    } else {
      ASSERT_EQ(c(m.Iva), 6381) << centavos;
    }
    if (c(m.IntNormal) > 0) {
      ASSERT_EQ(c(m.IntMoratorio), 8777) << "arrears first, " << centavos;
    }
    ++revisados;
  }
  EXPECT_EQ(revisados, 70000);
}

// The officer's discounts and the punctual-payment bonus come off the
// interest before the split; the posted discount number is the
// authorisation's. Nor 300, Mor 40, Iva 51 (the loan's 15 %), Bn 100,
// Bm 40: the arrears are forgiven, the ordinary interest is 200.00 with
// 30.00 of VAT at the loan's rate, and the rest of 2,000.00 goes to
// capital.
TEST(DistribucionAbono, ConBonificacionAutorizada) {
  ConsultasFijas consultas;
  consultas.autorizacion = {true, kPrestamo, {90, 40, 5, 0, 0, 0}};
  DistribucionAbono d({kPrestamo, 6400, 800, 300, 40, 51}, {0, 0, 1, 0.16}, consultas);
  CapturaAbono captura;
  captura.NumeroAutorizacion = 7;
  captura.BonificaAutomatica = Dinero::deCentavos(1000);
  captura.Pago = Dinero::deCentavos(200000);
  const ResultadoAbono r = d.Distribuye(captura);
  ASSERT_TRUE(r.Completo);
  MontosAbono esperado = pagado(200, 0, 30, 1770);
  esperado.Bonificacion = 140;
  esperaMontos(r.Montos, esperado, "bonificada");
  EXPECT_EQ(r.Montos.Autorizacion, 7) << "the number goes apart from the amount forgiven (90 + 10 + 40)";
  EXPECT_DOUBLE_EQ(r.SaldoNuevo, 4630);
  EXPECT_DOUBLE_EQ(consultas.descuentosPedidos.Cobranza, 5) << "the charges are asked with their discounts";
}

// An authorisation of another loan, or none, discounts nothing and posts
// no number.
TEST(DistribucionAbono, AutorizacionDeOtroPrestamoNoDescuenta) {
  for (const AutorizacionBonificacion& autorizacion :
       {AutorizacionBonificacion{true, kPrestamo + 1, {100, 40, 5, 0, 0, 0}}, AutorizacionBonificacion{}}) {
    ConsultasFijas consultas;
    consultas.autorizacion = autorizacion;
    DistribucionAbono d({kPrestamo, 6400, 800, 300, 40, 51}, {0, 0, 0, 0.16}, consultas);
    CapturaAbono captura;
    captura.NumeroAutorizacion = 7;
    captura.Pago = Dinero::deCentavos(200000);
    const ResultadoAbono r = d.Distribuye(captura);
    ASSERT_TRUE(r.Completo);
    EXPECT_DOUBLE_EQ(r.Montos.Bonificacion, 0);
    EXPECT_EQ(r.Montos.Autorizacion, 0);
    EXPECT_DOUBLE_EQ(r.Montos.IntNormal, 300);
    EXPECT_DOUBLE_EQ(r.Montos.IntMoratorio, 40);
    EXPECT_DOUBLE_EQ(consultas.descuentosPedidos.Cobranza, 0);
  }
}

// Payment and advance payment together, an advance while interest is owed,
// and a negative amount.
TEST(DistribucionAbono, PagoAdelantado) {
  const struct {
    double pago, adelantado, normal;
    Mensajes mensajes;
    double capital;
  } casos[] = {
      {100, 50, 0, {"No puede realizar pagos adelantados en el mismo folio del pago normal "}, 100},
      {0,
       50,
       10,
       {"No puede realizar pagos adelantados cuando debe interés normal",
        "Procede abono a cuenta de intereses."},
       0},
      {0, 50, 0, {}, 50},
      {-5, 0, 0, {"El pago no puede ser negativo"}, 0},
      {0, -5, 0, {"El pago no puede ser negativo"}, 0},
  };
  for (const auto& caso : casos) {
    ConsultasFijas consultas;
    DistribucionAbono d({kPrestamo, 5000, 500, caso.normal, 0, 0}, {0, 0, 0, 0.16}, consultas);
    CapturaAbono captura;
    captura.Pago = Dinero::deReal(caso.pago);
    captura.PagoAdelantado = Dinero::deReal(caso.adelantado);
    const ResultadoAbono r = d.Distribuye(captura);
    EXPECT_EQ(r.Mensajes, caso.mensajes) << caso.pago << " " << caso.adelantado;
    EXPECT_DOUBLE_EQ(r.Montos.Capital, caso.capital) << caso.pago << " " << caso.adelantado;
  }
}

// Whole instalments: three asked and reached are paid as the server
// computes them, the rest to capital, the charges posted with them; one
// reached with money left falls to the waterfall and disables the field;
// a payment short of the instalments' interest is refused, never a
// negative capital.
TEST(DistribucionAbono, PorAmortizaciones) {
  ConsultasFijas consultas;
  consultas.alcanzadas = 3;
  consultas.cargos = {10, 1.6, 0, 0, 20, 0, 5};
  consultas.amortizaciones = {2000, 450, 12, 73.92};
  DistribucionAbono d({kPrestamo, 9000, 700, 150, 4, 24.64}, {0, 1, 0, 0.16}, consultas);
  CapturaAbono captura;
  captura.Amortizaciones = 3;
  captura.Pago = Dinero::deCentavos(300000);
  ResultadoAbono r = d.Distribuye(captura);
  ASSERT_TRUE(r.Completo);
  EXPECT_EQ(consultas.amortizacionesPedidas, 3);
  EXPECT_DOUBLE_EQ(consultas.restoPedido, 3000 - 10 - 1.6 - 20 - 5);
  MontosAbono esperado = conCargos(pagado(450, 12, 73.92, 2427.48), 10, 1.6, 0, 0);
  esperado.Seguro = 20;
  esperado.Ahorro = 5;
  esperaMontos(r.Montos, esperado, "tres amortizaciones");
  EXPECT_DOUBLE_EQ(r.SaldoNuevo, 9000 - 2427.48);
  EXPECT_TRUE(r.Mensajes.empty());
  EXPECT_FALSE(r.DeshabilitaAmortizaciones);

  captura.Amortizaciones = 4;
  r = d.Distribuye(captura);
  EXPECT_EQ(r.Mensajes, Mensajes{"El pago alcanza para 3 amortizaciones"});

  captura.Pago = Dinero::deCentavos(50000);
  r = d.Distribuye(captura);
  EXPECT_FALSE(r.Completo);
  EXPECT_EQ(r.Mensajes.back(), "El pago no alcanza para los cargos y los intereses de las amortizaciones");
  esperaMontos(r.Montos, {}, "nothing to post");

  consultas.alcanzadas = 1;
  consultas.amortizacionesPedidas = -1;
  captura.Pago = Dinero::deCentavos(100000);
  r = d.Distribuye(captura);
  EXPECT_TRUE(r.DeshabilitaAmortizaciones);
  EXPECT_EQ(consultas.amortizacionesPedidas, -1) << "the waterfall ran";
  EXPECT_TRUE(r.Completo);
  EXPECT_DOUBLE_EQ(r.Montos.IntNormal, 150);
}

// The settlement: the whole balance, today's interest and every charge the
// server gives, whatever its sign; nothing remains.
TEST(DistribucionAbono, Liquidacion) {
  ConsultasFijas consultas;
  consultas.cargosLiquidacion = {0, 0, 0, 0, 12, 1.92, 0};
  DistribucionAbono d({kPrestamo, 2500, 300, 40, 0, 6.40}, {}, consultas);
  ResultadoAbono r = d.Liquida();
  EXPECT_DOUBLE_EQ(r.TotalLiquidacion, 2560.32);
  EXPECT_DOUBLE_EQ(r.SaldoNuevo, 0);
  MontosAbono esperado = pagado(40, 0, 6.40, 2500);
  esperado.Seguro = 12;
  esperado.IvaSeguro = 1.92;
  esperaMontos(r.Montos, esperado, "liquidacion");

  consultas.cargosLiquidacion = {0, 0, 0, 0, 0, 0, -5};
  DistribucionAbono conAhorro({kPrestamo, 1000, 300, 20, 0, 3}, {}, consultas);
  r = conAhorro.Liquida();
  EXPECT_DOUBLE_EQ(r.TotalLiquidacion, 1018);
  EXPECT_DOUBLE_EQ(r.Montos.Ahorro, -5);
}

}  // namespace
