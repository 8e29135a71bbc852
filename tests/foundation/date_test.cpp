/*
 * Checks the date class and the free functions around it: building from day, month and year, from
 * a number and from text, then comparing, adding days and months, streaming and counting years of
 * age. Most results are read through AsDMY or AsChar, texts the object holds beside its day, month
 * and year and that can lag behind them after a setter. An invalid date can be built without an
 * error, so several tests pin down what each operation gives for one.
 */
#include "foundation/date.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Returns a std::string so that EXPECT_EQ compares characters and not pointers, and so that the
// text outlives a temporary date.
std::string dmy(const date& d) { return d.AsDMY(); }

// Years 0 to 24 fall in 2000 to 2024 and 25 to 99 in 1925 to 1999; -1 gives 1999. From 100 on the
// year is taken as written, so 100 is the year 0100.
TEST(Fecha, ConstructorDeDiaMesAnioAplicaLaReglaDeDosDigitos) {
  struct Caso {
    int d, m, y;
    const char* esperado;
  } casos[] = {
      {5, 3, 24, "05/03/2024"},   {5, 3, 25, "05/03/1925"}, {5, 3, 99, "05/03/1999"},
      {5, 3, 100, "05/03/0100"},  {5, 3, 0, "05/03/2000"},  {5, 3, -1, "05/03/1999"},
      {5, 3, 2005, "05/03/2005"},
  };
  for (const Caso& c : casos) EXPECT_EQ(dmy(date(c.d, c.m, c.y)), c.esperado) << c.y;
  EXPECT_STREQ(date(5, 3, 2005).AsChar(), "2005-03-05");
}

TEST(Fecha, ConstructorNumerico) {
  // The number reads as yyyymmdd. In 50315 the last four digits are 15 March and the year left
  // over is 5, which becomes 2005.
  EXPECT_EQ(dmy(date(20050315L)), "15/03/2005");
  // A two-digit year follows the same century rule as date(d, m, y).
  for (long yy : {0L, 5L, 24L, 25L, 99L})
    EXPECT_EQ(date(yy * 10000 + 315), date(15, 3, static_cast<int>(yy))) << yy;
  EXPECT_EQ(dmy(date(50315L)), "15/03/2005");
}

TEST(Fecha, TextosPorColumnasFijas) {
  const date iso("2005-03-15"), dmy1("15/03/2005");
  EXPECT_TRUE(iso == dmy1);
  EXPECT_STREQ(iso.AsDMY(), "15/03/2005");
  EXPECT_STREQ(dmy1.AsChar(), "2005-03-15");

  // Without its leading zeros the text slips out of its columns: the month's two places hold "/2",
  // read as 0, and the year's hold "05", read as 5. Nothing is thrown; only valid() tells.
  const date corto("5/3/2005");
  EXPECT_EQ(corto.day(), 5);
  EXPECT_EQ(corto.month(), 0);
  EXPECT_EQ(corto.year(), 5);
  EXPECT_FALSE(corto.valid());

  const date vacio("");
  EXPECT_STREQ(vacio.AsChar(), "0000-00-00");
  EXPECT_STREQ(vacio.AsDMY(), " ");

  const date basura("hola mundo, esto es largo");
  EXPECT_FALSE(basura.valid());
}

TEST(Fecha, LosTextosSoloSeReescribenAlAsignar) {
  date d(15, 3, 2005);
  // A setter changes the number but not the stored texts, and a copy takes the old texts along.
  // Assignment rewrites them, even from the object to itself, so assign before reading a text
  // after a setter.
  d.set_year(2006);
  EXPECT_EQ(d.year(), 2006);
  EXPECT_STREQ(d.AsChar(), "2005-03-15");
  date copia(d);
  EXPECT_STREQ(copia.AsChar(), "2005-03-15");
  d = d;
  EXPECT_STREQ(d.AsChar(), "2006-03-15");
}

// With an invalid side, ==, < and <= are false and their opposites !=, > and >= are true. A true >
// therefore does not prove that both dates are valid.
TEST(Fecha, UnaFechaInvalidaNoEsIgualNiMenorANada) {
  const date invalida(29, 2, 2001), buena(1, 1, 2001);
  EXPECT_FALSE(invalida.valid());
  EXPECT_FALSE(invalida == buena);
  EXPECT_FALSE(invalida < buena);
  EXPECT_FALSE(invalida <= buena);
  EXPECT_TRUE(invalida != buena);
  EXPECT_TRUE(invalida > buena);
  EXPECT_TRUE(invalida >= buena);
  EXPECT_EQ(int_date(invalida), -1);
  EXPECT_TRUE(date(29, 2, 2000).valid());
  EXPECT_FALSE(date(29, 2, 1900).valid());
}

TEST(Fecha, DiaSiguienteYAnterior) {
  EXPECT_EQ(dmy(next_date(date(31, 12, 2005))), "01/01/2006");
  EXPECT_EQ(dmy(previous_date(date(1, 3, 2004))), "29/02/2004");
  EXPECT_EQ(dmy(previous_date(date(1, 1, 2005))), "31/12/2004");
  EXPECT_EQ(dmy(next_date(date(15, 6, 50))), "16/06/1950");
  date d(15, 6, 1950);
  d.set_year(50);
  EXPECT_EQ(dmy(next_date(d)), "16/06/1950");

  date e(28, 2, 2005);
  EXPECT_EQ(dmy(e++), "28/02/2005");
  EXPECT_EQ(dmy(e), "01/03/2005");
  EXPECT_EQ(dmy(--e), "28/02/2005");
}

TEST(Fecha, SumaYRestaDeDias) {
  const date d(15, 3, 2005);
  EXPECT_EQ(dmy(d + -3), "12/03/2005");
  EXPECT_EQ(dmy(d - -3), "18/03/2005");
  EXPECT_EQ(dmy(d + 365), "15/03/2006");
  date e(15, 3, 2005);
  e -= 3;
  EXPECT_EQ(dmy(e), "12/03/2005");
  // Adding days to an invalid date does not fail; it gives 1 January 1900.
  EXPECT_EQ(dmy(date(31, 2, 2005) + 1), "01/01/1900");
}

// The day is cut to the length of the month reached: 31 January plus 1 is 28 February, or 29 in
// 2004. Going back 14 months from February 2006 is one year and two months, December 2004.
TEST(Fecha, SumaDeMesesAlFinDeMes) {
  struct Caso {
    date inicio;
    int meses;
    const char* esperado;
  } casos[] = {
      {date(31, 1, 2005), 1, "28/02/2005"},  {date(31, 1, 2004), 1, "29/02/2004"},
      {date(31, 3, 2005), -1, "28/02/2005"}, {date(15, 2, 2006), -14, "15/12/2004"},
      {date(15, 11, 2005), 3, "15/02/2006"}, {date(31, 5, 2005), 1, "30/06/2005"},
      {date(15, 3, 2005), 24, "15/03/2007"}, {date(15, 3, 2005), 0, "15/03/2005"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(dmy(add_months(c.inicio, c.meses)), c.esperado) << dmy(c.inicio) << " " << c.meses;
  EXPECT_EQ(dmy(next_month(date(31, 12, 2005))), "31/01/2006");
}

// What a caller sends to the server is the text, read straight from the result.
TEST(Fecha, SumarAniosEnterosEscribeLosTextosDelAnioNuevo) {
  struct Caso {
    date inicio;
    int meses;
    const char* sql;
    const char* dmy;
  } casos[] = {
      {date(15, 3, 2005), 12, "2006-03-15", "15/03/2006"},
      {date(15, 3, 2005), -24, "2003-03-15", "15/03/2003"},
      {date(29, 2, 2024), 12, "2025-02-28", "28/02/2025"},
  };
  for (const Caso& c : casos) {
    // No assignment stands between add_months and the reading, so the returned object must already
    // carry the texts of the new year.
    const date resultado = add_months(c.inicio, c.meses);
    EXPECT_STREQ(resultado.AsChar(), c.sql) << dmy(c.inicio) << " " << c.meses;
    EXPECT_STREQ(resultado.AsDMY(), c.dmy) << dmy(c.inicio) << " " << c.meses;
  }
}

// The count runs from the first date to the second, 31 + 28 = 59 here, and is 0, never negative,
// when the first is the later one.
TEST(Fecha, DiferenciaEnDias) {
  EXPECT_EQ(dif_dates(date(1, 1, 2005), date(1, 3, 2005)), 59);
  EXPECT_EQ(dif_dates(date(1, 3, 2005), date(1, 1, 2005)), 0);
  EXPECT_EQ(dif_dates(date(1, 3, 2005), date(1, 3, 2005)), 0);
  EXPECT_EQ(dif_dates(date(1, 1, 2004), date(1, 1, 2005)), 366);
}

TEST(Fecha, SalidaAFlujo) {
  std::ostringstream buena, mala;
  buena << date(15, 3, 2005);
  mala << date(31, 4, 2005);
  EXPECT_EQ(buena.str(), " 20050315 ");
  EXPECT_EQ(mala.str(), " invalid date ");
}

TEST(Fecha, HoyEsValida) { EXPECT_TRUE(today().valid()); }

}  // namespace

// Age in calendar years: the birthday itself completes a year, the day
// before it does not (a 365-day count would be a day off after each leap
// year); 29 February completes on 1 March in other years.
TEST(DateTest, AniosCumplidosCuentaCumpleanos) {
  // A birth date after the day asked about, or one made of zeros, counts as 0 years.
  const struct {
    date nacimiento, dia;
    int anios;
  } casos[] = {
      {date(15, 6, 1990), date(14, 6, 2025), 34}, {date(15, 6, 1990), date(15, 6, 2025), 35},
      {date(1, 1, 2024), date(31, 12, 2024), 0},  {date(1, 1, 2024), date(1, 1, 2025), 1},
      {date(29, 2, 2000), date(28, 2, 2001), 0},  {date(29, 2, 2000), date(1, 3, 2001), 1},
      {date(1, 1, 2030), date(1, 1, 2025), 0},    {date(0, 0, 0), date(1, 1, 2025), 0},
  };
  for (const auto& c : casos) EXPECT_EQ(aniosCumplidos(c.nacimiento, c.dia), c.anios) << c.dia;
}
