/*
 * Checks the arithmetic behind a loan's dues and instalments by calling functions on values built
 * in memory, with no fixture. Small builders make the dues, charges and instalments from plain
 * numbers, and the tests loop over tables of cases that pair those inputs with results worked by
 * hand. Four things are covered: the totals to pay, how many instalments are overdue, how a loan
 * splits into instalments, and the state of one instalment on a given date.
 */
#include "cashdesk/detalleconsulta.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Dues of 1,000.00 capital and 750.00 interest, VAT at 16 %, as the server
// gives them, with or without arrears: 10.44 of arrears carry 1.6704 -> 1.67
// of VAT.
Adeudo adeudo(long long moratorio = 0) {
  const Dinero m = Dinero::deCentavos(moratorio);
  // The 12000 cents are 16 % of the 750.00 of interest; capital bears no VAT here. With arrears of
  // 10.44 the VAT is 121.67 and the total 1,750.00 + 10.44 + 121.67 = 1,882.11.
  const Dinero iva = Dinero::deCentavos(12000) + m.por(Decimal(16, 2));
  return {Dinero::deCentavos(100000), Dinero::deCentavos(75000), m, iva,
          Dinero::deCentavos(175000) + m + iva};
}

// A charge and its VAT, in cents.
struct Par {
  // The zero defaults let a case write {} for a charge that does not apply.
  long long monto = 0, iva = 0;
};

// Savings come as a bare amount because they bear no VAT.
CargosAbono cargos(Par cobranza, Par comision, Par seguro, long long ahorro) {
  const auto d = [](long long centavos) { return Dinero::deCentavos(centavos); };
  return {d(cobranza.monto), d(cobranza.iva), d(comision.monto), d(comision.iva),
          d(seguro.monto),   d(seguro.iva),   d(ahorro)};
}

// The expected amounts are text, compared with what sql() returns, so a case pins both the value
// and its two decimals.
struct CasoAdeudo {
  const char* nombre;
  Adeudo adeudo;
  CargosAbono cargos;
  std::optional<PagoPuntual> puntual;
  bool bonificado;
  const char *interes, *moratorio, *iva, *ivaGastos, *total;
};

// These two constants stay above kCasosAdeudo, which copies them: objects at namespace scope in
// one file are initialised in the order they are written.
const std::optional<PagoPuntual> kSinBono;
// The server's punctual payment of the 750.00 at 20 %: 150.00 forgiven,
// VAT on the 600.00 paid.
const std::optional<PagoPuntual> kBono20 =
    PagoPuntual{Dinero::deCentavos(60000), Dinero::deCentavos(15000), Dinero::deCentavos(9600)};

const CasoAdeudo kCasosAdeudo[] = {
    {"sin bonificacion", adeudo(), {}, kSinBono, false, "750.00", "0.00", "120.00", "0.00", "1870.00"},
    {"bonificado", adeudo(), {}, kBono20, true, "600.00", "150.00", "96.00", "0.00", "1696.00"},
    {"moratorio sin bonificacion",
     adeudo(1044),
     {},
     kSinBono,
     false,
     "750.00",
     "10.44",
     "121.67",
     "0.00",
     "1882.11"},
    {"cobranza", adeudo(), cargos({5000, 800}, {}, {}, 0), kSinBono, false, "750.00", "0.00", "120.00",
     "8.00", "1928.00"},
    {"seguro sin comision", adeudo(), cargos({}, {0, 0}, {2000, 320}, 0), kSinBono, false, "750.00", "0.00",
     "120.00", "3.20", "1893.20"},
    {"todos los cargos", adeudo(), cargos({5000, 800}, {1000, 160}, {2000, 320}, 1500), kSinBono, false,
     "750.00", "0.00", "120.00", "12.80", "1977.80"},
    // The charges add to the bonified total, which is what the teller shows.
    {"bonificado con cobranza", adeudo(), cargos({5000, 800}, {}, {}, 0), kBono20, true, "600.00", "150.00",
     "96.00", "8.00", "1754.00"},
};

TEST(FigurasAdeudo, BonificacionYCargos) {
  for (const CasoAdeudo& caso : kCasosAdeudo) {
    const FigurasAdeudo f = figurasAdeudo(caso.adeudo, caso.cargos, caso.puntual);
    EXPECT_EQ(f.bonificado, caso.bonificado) << caso.nombre;
    EXPECT_EQ(f.interes.sql(), caso.interes) << caso.nombre;
    EXPECT_EQ(f.moratorio.sql(), caso.moratorio) << caso.nombre;
    EXPECT_EQ(f.iva.sql(), caso.iva) << caso.nombre;
    EXPECT_EQ(f.ivaGastos.sql(), caso.ivaGastos) << caso.nombre;
    EXPECT_EQ(f.total.sql(), caso.total) << caso.nombre;
  }
}

// A part-covered instalment does not count: 2,499.99 over instalments of 1,000.00 gives 2. The
// instalment must not be rounded to cents first: 3,333.33 is short of a third of 10,000.00, so it
// gives 0. With zero instalments or a zero loan there is no answer, not a count of 0.
TEST(AmortizacionesVencidas, CuentaCuotasCompletasYNuncaDivideEntreCero) {
  const struct {
    double vencido, monto;
    int cuotas;
    std::optional<int> esperadas;
  } casos[] = {
      {2500, 12000, 12, 2},           {2499.99, 12000, 12, 2},
      {3000, 12000, 12, 3},           {0, 12000, 12, 0},
      {10000, 10000, 3, 3},           {3333.33, 10000, 3, 0},
      {2500, 12000, 0, std::nullopt}, {2500, 0, 12, std::nullopt},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(amortizacionesVencidas(Dinero::deReal(caso.vencido), Dinero::deReal(caso.monto), caso.cuotas),
              caso.esperadas)
        << caso.vencido << " de " << caso.monto << " en " << caso.cuotas;
}

// The later instalments drop the fraction of a peso and the first takes the rest: 1,000.50 / 3 =
// 333.50 gives 333, and 1,000.50 - 2 x 333 = 334.50.
TEST(ImportesIniciales, LaPrimeraTomaLoQueSobra) {
  const struct {
    double monto;
    int cuotas;
    double primera, siguientes;
  } casos[] = {
      {10000, 3, 3334, 3333}, {12000, 12, 1000, 1000}, {1000.50, 3, 334.50, 333}, {999, 1, 999, 999}};
  for (const auto& caso : casos) {
    const std::optional<ImportesIniciales> importes =
        importesIniciales(Dinero::deReal(caso.monto), caso.cuotas);
    // Stops here on an empty result, since the next lines dereference it.
    ASSERT_TRUE(importes) << caso.monto;
    EXPECT_EQ(importes->primera, Dinero::deReal(caso.primera)) << caso.monto;
    EXPECT_EQ(importes->siguientes, Dinero::deReal(caso.siguientes)) << caso.monto;
  }
  EXPECT_FALSE(importesIniciales(Dinero::deCentavos(1000000), 0));
}

cAmortizaciones cuota(const date& vence, double importe, double interes, double abonado, double interesPagado,
                      const date& ultimoAbono) {
  cAmortizaciones c;
  c.setFechaDePago(vence);
  c.setImporteAmortizacion(importe);
  c.setInteresNormal(interes);
  c.setAbonoPagado(abonado);
  c.setInteresPagado(interesPagado);
  c.setUltimoAbono(ultimoAbono);
  return c;
}

// An instalment due today is not yet overdue. The days are a distance without sign, so 3 late and
// 5 early both come out positive; for an overdue one they run up to hoy, 1 February to 15 March
// being 42.
TEST(EstadoAmortizacion, VencidaPorVencerYPagada) {
  const date hoy(15, 3, 2027);
  const date otorgado(1, 1, 2027);
  const struct {
    const char* nombre;
    cAmortizaciones cuota;
    // Decides whether unpaid interest keeps an instalment open: with the same 50.00 owed, true
    // gives Vencida and false gives Pagada.
    bool conInteres;
    Situacion situacion;
    int dias;
    date ultimoPago;
  } casos[] = {
      {"vencio ayer", cuota(date(14, 3, 2027), 1000, 150, 0, 0, otorgado), false, Situacion::Vencida, 1,
       date()},
      {"vence hoy", cuota(hoy, 1000, 150, 0, 0, otorgado), false, Situacion::PorVencer, 0, date()},
      {"pagada justo", cuota(date(1, 2, 2027), 1000, 150, 1000, 0, date(1, 2, 2027)), false,
       Situacion::Pagada, 0, date(1, 2, 2027)},
      {"pagada 3 dias tarde", cuota(date(1, 2, 2027), 1000, 150, 1000, 150, date(4, 2, 2027)), false,
       Situacion::Pagada, 3, date(4, 2, 2027)},
      {"pagada 5 dias antes", cuota(date(1, 2, 2027), 1000, 150, 1000, 150, date(27, 1, 2027)), false,
       Situacion::Pagada, 5, date(27, 1, 2027)},
      // With interest in the instalment, 50.00 of interest still owed.
      {"interes pendiente", cuota(date(1, 2, 2027), 1000, 150, 1000, 100, date(1, 2, 2027)), true,
       Situacion::Vencida, 42, date()},
      {"interes aparte", cuota(date(1, 2, 2027), 1000, 150, 1000, 100, date(1, 2, 2027)), false,
       Situacion::Pagada, 0, date(1, 2, 2027)},
  };
  for (const auto& caso : casos) {
    const EstadoAmortizacion estado = estadoAmortizacion(caso.cuota, caso.conInteres, hoy);
    EXPECT_EQ(estado.situacion, caso.situacion) << caso.nombre;
    EXPECT_EQ(estado.dias, caso.dias) << caso.nombre;
    // Unpaid cases carry an empty date() as filler, so the last payment is compared just for paid
    // ones.
    if (caso.situacion == Situacion::Pagada) {
      EXPECT_EQ(estado.ultimoPago, caso.ultimoPago) << caso.nombre;
    }
  }
}

}  // namespace
