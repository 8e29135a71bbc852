#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "loans/distribucionabono.h"

// The partial-payment dialog's rules and the settlement, without a window
// or a server: the server's answers, its split among them, are given by
// each case. The split itself is the server's (tests/cashdesk).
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
  // The split the server answers, or the refusal it throws; what it was
  // asked: payment, authorisation and punctual bonus, "" when nothing.
  MontosAbono reparto;
  std::string rechazo;
  std::string repartoPedido;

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
  MontosAbono Reparte(long, Dinero pago, long autorizacion, Dinero bonificacion) override {
    repartoPedido = pago.sql() + " " + std::to_string(autorizacion) + " " + bonificacion.sql();
    if (!rechazo.empty()) throw ErrorTexto(rechazo);
    return reparto;
  }
};

constexpr long kPrestamo = 17;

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

// A payment that is not whole instalments is the server's split, shown as
// it answers; its refusal is the dialog's message and nothing is posted.
// The balance left is the balance less the capital it pays, and a small
// balance warns the teller.
TEST(DistribucionAbono, ElRepartoEsElDelServidor) {
  const struct {
    const char* nombre;
    double saldo;
    const char* rechazo;
    MontosAbono reparto;
    bool completo;
    double saldoNuevo;
    Mensajes mensajes;
  } casos[] = {
      {"interes y el resto a capital", 5000, "", pagado(200, 0, 30, 770), true, 4230, {}},
      {"mas que el adeudo",
       5000,
       "El pago es mayor a el adeudo.",
       {},
       false,
       0,
       {"El pago es mayor a el adeudo."}},
      {"no cubre los intereses",
       5000,
       "Procede abono a cuenta de intereses.",
       {},
       false,
       0,
       {"Procede abono a cuenta de intereses."}},
      {"saldo minimo pagado entero",
       8,
       "",
       pagado(0, 0, 0, 8),
       true,
       0,
       {"Verifique que haya capturado el total del pago correctamente\n\nLa cantidad para liquidar el "
        "Prestamo es "
        "minima."}},
  };
  for (const auto& caso : casos) {
    ConsultasFijas consultas;
    consultas.reparto = caso.reparto;
    consultas.rechazo = caso.rechazo;
    DistribucionAbono d({kPrestamo, caso.saldo, 500, 200, 0, 30}, {0, 0}, consultas);
    CapturaAbono captura;
    captura.Pago = Dinero::deCentavos(100000);
    const ResultadoAbono r = d.Distribuye(captura);
    EXPECT_EQ(consultas.repartoPedido, "1000.00 0 0.00") << caso.nombre;
    EXPECT_EQ(r.Completo, caso.completo) << caso.nombre;
    EXPECT_EQ(r.Mensajes, caso.mensajes) << caso.nombre;
    esperaMontos(r.Montos, caso.completo ? caso.reparto : MontosAbono(), caso.nombre);
    if (caso.completo) {
      EXPECT_NEAR(r.SaldoNuevo, caso.saldoNuevo, 1e-9) << caso.nombre;
    }
  }
}

// A lost server is not a refusal: it reaches the window's failure handler.
TEST(DistribucionAbono, SinServidorNoHayMensaje) {
  struct SinServidor : ConsultasFijas {
    MontosAbono Reparte(long, Dinero, long, Dinero) override { throw ConexionPerdida(); }
  } consultas;
  DistribucionAbono d({kPrestamo, 5000, 500, 200, 0, 30}, {0, 0}, consultas);
  CapturaAbono captura;
  captura.Pago = Dinero::deCentavos(100000);
  EXPECT_THROW(d.Distribuye(captura), ConexionPerdida);
}

// The officer's discount and the punctual-payment bonus go to the server
// with the payment; the receipt forgives what both forgive of interest and
// arrears (90 + 10 + 40), and the posted discount number is the
// authorisation's.
TEST(DistribucionAbono, ConBonificacionAutorizada) {
  ConsultasFijas consultas;
  consultas.autorizacion = {true, kPrestamo, {90, 40, 5, 0, 0, 0}};
  consultas.reparto = pagado(200, 0, 30, 1770);
  DistribucionAbono d({kPrestamo, 6400, 800, 300, 40, 51}, {0, 1}, consultas);
  CapturaAbono captura;
  captura.NumeroAutorizacion = 7;
  captura.BonificaAutomatica = Dinero::deCentavos(1000);
  captura.Pago = Dinero::deCentavos(200000);
  const ResultadoAbono r = d.Distribuye(captura);
  ASSERT_TRUE(r.Completo);
  EXPECT_EQ(consultas.repartoPedido, "2000.00 7 10.00");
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
    DistribucionAbono d({kPrestamo, 6400, 800, 300, 40, 51}, {0, 0}, consultas);
    CapturaAbono captura;
    captura.NumeroAutorizacion = 7;
    captura.BonificaAutomatica = Dinero::deCentavos(1000);
    captura.Pago = Dinero::deCentavos(200000);
    const ResultadoAbono r = d.Distribuye(captura);
    ASSERT_TRUE(r.Completo);
    EXPECT_DOUBLE_EQ(r.Montos.Bonificacion, 0);
    EXPECT_EQ(r.Montos.Autorizacion, 0);
    EXPECT_EQ(consultas.repartoPedido, "2000.00 0 0.00") << "no discount, and no bonus the company denies";
    EXPECT_DOUBLE_EQ(consultas.descuentosPedidos.Cobranza, 0);
  }
}

// Payment and advance payment together, an advance while interest is owed,
// and a negative amount: what goes to the server's split, if anything.
TEST(DistribucionAbono, PagoAdelantado) {
  const struct {
    double pago, adelantado, normal;
    Mensajes mensajes;
    const char* pedido;
  } casos[] = {
      {100,
       50,
       0,
       {"No puede realizar pagos adelantados en el mismo folio del pago normal "},
       "100.00 0 0.00"},
      {0, 50, 10, {"No puede realizar pagos adelantados cuando debe interés normal"}, "0.00 0 0.00"},
      {0, 50, 0, {}, "50.00 0 0.00"},
      {-5, 0, 0, {"El pago no puede ser negativo"}, ""},
      {0, -5, 0, {"El pago no puede ser negativo"}, ""},
  };
  for (const auto& caso : casos) {
    ConsultasFijas consultas;
    DistribucionAbono d({kPrestamo, 5000, 500, caso.normal, 0, 0}, {0, 0}, consultas);
    CapturaAbono captura;
    captura.Pago = Dinero::deReal(caso.pago);
    captura.PagoAdelantado = Dinero::deReal(caso.adelantado);
    const ResultadoAbono r = d.Distribuye(captura);
    EXPECT_EQ(r.Mensajes, caso.mensajes) << caso.pago << " " << caso.adelantado;
    EXPECT_EQ(consultas.repartoPedido, caso.pedido) << caso.pago << " " << caso.adelantado;
  }
}

// Whole instalments: three asked and reached are paid as the server
// computes them, the rest to capital, the charges posted with them; one
// reached with money left goes to the server's split and disables the field;
// a payment short of the instalments' interest is refused, never a
// negative capital.
TEST(DistribucionAbono, PorAmortizaciones) {
  ConsultasFijas consultas;
  consultas.alcanzadas = 3;
  consultas.cargos = {10, 1.6, 0, 0, 20, 0, 5};
  consultas.amortizaciones = {2000, 450, 12, 73.92};
  DistribucionAbono d({kPrestamo, 9000, 700, 150, 4, 24.64}, {1, 0}, consultas);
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
  consultas.reparto = pagado(150, 4, 24.64, 790.26);
  captura.Pago = Dinero::deCentavos(100000);
  r = d.Distribuye(captura);
  EXPECT_TRUE(r.DeshabilitaAmortizaciones);
  EXPECT_EQ(consultas.amortizacionesPedidas, -1);
  EXPECT_EQ(consultas.repartoPedido, "1000.00 0 0.00") << "the server split it";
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
