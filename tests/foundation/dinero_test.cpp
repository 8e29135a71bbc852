/*
 * Checks money arithmetic that must agree with the server to the cent. Dinero is read from text,
 * from a double or from whole cents; Decimal holds the rates and factors it is multiplied or
 * divided by. Each product or quotient is rounded to cents, halves away from zero, and then read
 * back through sql(), centavos() or texto().
 */
#include <gtest/gtest.h>

#include "foundation/currency.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"

namespace {

// Half-cent products and quotients, worked by hand on the exact decimal
// values; each rounds half away from zero, as round(numeric, 2) does.
TEST(Dinero, RedondeaLosMediosCentavosComoElServidor) {
  struct Caso {
    const char* monto;
    const char* factor;
    bool porciento;
    const char* esperado;
  } casos[] = {
      {"10,001.00", "1.5", true, "150.02"},     // 150.015
      {"15,001.50", "3", true, "450.05"},       // 450.045
      {"1,000.05", "1.5", false, "1500.08"},    // 1,500.075
      {"1.00", "1.005", false, "1.01"},         // 1.005
      {"-1.00", "1.005", false, "-1.01"},       // -1.005
      {"-15,001.50", "3", true, "-450.05"},     // -450.045
      {"100.00", "0.00004999", false, "0.00"},  // 0.004999
      {"999,999,999,999.99", "1", false, "999999999999.99"},
      {"999,999,999,999.99", "-1", false, "-999999999999.99"},
  };
  for (const Caso& c : casos) {
    Decimal factor = Decimal::deTexto(c.factor);
    // As a percentage the factor is divided by 100 first: 1.5 becomes 0.015, and 10,001.00 x 0.015
    // = 150.015 rounds to 150.02.
    if (c.porciento) factor = factor.porciento();
    EXPECT_EQ(Dinero::deTexto(c.monto).por(factor).sql(), c.esperado) << c.monto << " x " << c.factor;
  }
  // The same figures held as doubles by a field give the same cents.
  EXPECT_EQ(Dinero::deReal(10001.00).por(Decimal::deReal(1.5).porciento()).sql(), "150.02");
  EXPECT_EQ(Dinero::deReal(15001.50).por(Decimal::deReal(0.03)).sql(), "450.05");
  EXPECT_EQ(Dinero::redondea(Decimal::deReal(1.5) * Decimal::deReal(1000.05)).sql(), "1500.08");
  // The double nearest to 1.005 lies slightly below it, so rounding its binary value would give
  // 1.00. Expecting 1.01 requires deReal to recover the decimal figure first; 2.675 is the same
  // case, while 1.004999 must still go down.
  EXPECT_EQ(Dinero::deReal(1.005).sql(), "1.01");
  EXPECT_EQ(Dinero::deReal(-1.005).sql(), "-1.01");
  EXPECT_EQ(Dinero::deReal(2.675).sql(), "2.68");
  EXPECT_EQ(Dinero::deReal(1.004999).sql(), "1.00");
  EXPECT_EQ(Dinero::deReal(999999999999.99).sql(), "999999999999.99");
  EXPECT_EQ(Dinero::deReal(0.1 + 0.2).sql(), "0.30");

  // A share of an amount with VAT: 116.01 / 1.16 = 100.00862..., and
  // 0.35 / 1.16 = 0.301724... and 1.74 / 1.16 = 1.5 exactly.
  const Decimal conIva = Decimal::deTexto("1.16");
  EXPECT_EQ(Dinero::deTexto("116.01").entre(conIva).sql(), "100.01");
  EXPECT_EQ(Dinero::deTexto("0.35").entre(conIva).sql(), "0.30");
  EXPECT_EQ(Dinero::deTexto("1.74").entre(conIva).sql(), "1.50");
  EXPECT_EQ(Dinero::deTexto("0.03").entre(Decimal::deTexto("2")).sql(), "0.02");
  EXPECT_EQ(Dinero::deTexto("-0.03").entre(Decimal::deTexto("2")).sql(), "-0.02");
}

TEST(Dinero, LeeElTextoTecleadoYElDelServidor) {
  // Commas and outer blanks are ignored and empty text is zero. Decimals past the second are
  // rounded, not cut: 1234.5678 gives 123457 cents.
  struct Caso {
    const char* texto;
    long long centavos;
  } casos[] = {
      {"1,234.50", 123450},  {"-1,000", -100000}, {"", 0},    {"  42.25 ", 4225},
      {"0.005", 1},          {"-0.005", -1},      {"7", 700}, {"999999999999.99", 99999999999999},
      {"1234.5678", 123457}, {".5", 50},
  };
  for (const Caso& c : casos) EXPECT_EQ(Dinero::deTexto(c.texto).centavos(), c.centavos) << c.texto;
  // Malformed text throws instead of being read up to the bad character, and so does a figure too
  // large to hold.
  for (const char* malo : {"hola", "$100", "1.2.3", "1e5", "12-", "99999999999999999999999"})
    EXPECT_THROW(Dinero::deTexto(malo), ErrorTexto) << malo;
}

TEST(Dinero, EscribeSentenciasYPantallas) {
  // sql() has no thousands separators, texto() has them. With -5 cents the whole part is 0, which
  // has no sign of its own, yet the minus must still appear.
  struct Caso {
    long long centavos;
    const char* sql;
    const char* texto;
  } casos[] = {
      {0, "0.00", "0.00"},
      {5, "0.05", "0.05"},
      {-5, "-0.05", "-0.05"},
      {100000, "1000.00", "1,000.00"},
      {-12345600, "-123456.00", "-123,456.00"},
      {99999999999999, "999999999999.99", "999,999,999,999.99"},
      {-99999999999999, "-999999999999.99", "-999,999,999,999.99"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Dinero::deCentavos(c.centavos).sql(), c.sql);
    EXPECT_EQ(Dinero::deCentavos(c.centavos).texto(), c.texto);
    // Reading the screen text back must give the same cents, so a formatted amount can be typed in
    // again without loss.
    EXPECT_EQ(Dinero::deTexto(c.texto).centavos(), c.centavos) << c.texto;
  }
}

}  // namespace
