#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loans/prestamobd.h"

// The server's amortization arithmetic against values worked out here, in
// whole cents, from the closed forms: nothing below calls the code it checks.
namespace {

struct Renglon {
  Centavos capital, interes, iva, saldo;
};

// The period rate is 24 % a year x days / 36000: 24 x dias / 36000 of the
// balance. VAT is 16 % of the rounded interest.
std::vector<Renglon> esperada(char metodo, Centavos monto, int n, int dias) {
  const auto interesDe = [dias](Centavos saldo) { return divide(saldo * 24 * dias, 36000); };
  const long double i = 24.0L * dias / 36000.0L;
  const Centavos cuota = std::llround(monto * i / (1 - std::pow(1 + i, -n)));
  const Centavos interesGlobal = divide(monto * 24 * dias * n, 36000);
  std::vector<Renglon> filas;
  Centavos saldo = monto;
  for (int k = 1; k <= n; ++k) {
    Centavos interes = interesDe(saldo);
    if (metodo == 'G')
      interes = k < n ? divide(interesGlobal, n) : interesGlobal - divide(interesGlobal, n) * (n - 1);
    Centavos capital = metodo == 'F' ? cuota - interes : divide(monto, n);
    if (k == n) capital = saldo;
    saldo -= capital;
    filas.push_back({capital, interes, divide(interes * 16, 100), saldo});
  }
  return filas;
}

class TablaAmortizacion : public PrestamoBDTest {
protected:
  std::vector<std::vector<std::string>> tabla(const char* tipo, int n, int dias, int meses, int diaMes,
                                              const char* primerPago,
                                              const char* otorga = "2027-01-01") const {
    return filas(
        sqlf("select numamortizacion, fechadepago, capital, interes, iva, saldo, totalpago"
             " from sptablaamor(10000, '%s', '%s', %i, %i, %i, %i, '%s', 24, 0)",
             primerPago, tipo, n, dias, meses, diaMes, otorga));
  }

  void compara(char metodo, int n, int dias, int meses) const {
    SCOPED_TRACE(std::string("metodo ") + metodo + ", periodo de " + std::to_string(dias ? dias : 30) +
                 " dias");
    const char tipo[2] = {metodo, '\0'};
    // Granted one whole period before the first payment.
    const std::string otorga =
        dias ? valor(sqlf("select (date '2027-02-01' - %i)::text", dias)) : "2027-01-01";
    const auto obtenida = tabla(tipo, n, dias, meses, meses ? 1 : 0, "2027-02-01", otorga.c_str());
    const auto filasEsperadas = esperada(metodo, 1000000, n, dias ? dias : 30 * meses);
    ASSERT_EQ(obtenida.size(), filasEsperadas.size());
    Centavos sumaCapital = 0;
    for (size_t k = 0; k < obtenida.size(); ++k) {
      const Renglon& e = filasEsperadas[k];
      SCOPED_TRACE("amortizacion " + obtenida[k][0]);
      EXPECT_EQ(obtenida[k][2], pesos(e.capital));
      EXPECT_EQ(obtenida[k][3], pesos(e.interes));
      EXPECT_EQ(obtenida[k][4], pesos(e.iva));
      EXPECT_EQ(obtenida[k][5], pesos(e.saldo));
      EXPECT_EQ(obtenida[k][6], pesos(e.capital + e.interes + e.iva));
      sumaCapital += e.capital;
    }
    EXPECT_EQ(sumaCapital, 1000000);
    EXPECT_EQ(obtenida.back()[5], "0.00");
  }
};

TEST_F(TablaAmortizacion, LosTresMetodosMensualesCuadranAlCentavo) {
  for (char metodo : {'F', 'I', 'G'}) compara(metodo, 12, 0, 1);
  // The fixed instalment the closed form gives: 10,000 x 0.02 / (1 - 1.02^-12).
  const auto fijos = tabla("F", 12, 0, 1, 1, "2027-02-01");
  EXPECT_EQ(fijos[0][2], "745.60");
  EXPECT_EQ(fijos[0][3], "200.00");
}

TEST_F(TablaAmortizacion, PeriodosSemanalesYCatorcenalesCuadranAlCentavo) {
  for (char metodo : {'F', 'I', 'G'}) {
    compara(metodo, 24, 7, 0);
    compara(metodo, 24, 15, 0);
  }
  const auto semanal = tabla("I", 3, 7, 0, 0, "2027-02-01");
  EXPECT_EQ(semanal[1][1], "2027-02-08");
  EXPECT_EQ(semanal[2][1], "2027-02-15");
}

// A first payment on the 31st falls on each month's last day where the
// month is shorter, and comes back to the 31st where it exists.
TEST_F(TablaAmortizacion, ElDiaTreintaYUnoSeAjustaAlFinDeCadaMes) {
  struct Caso {
    const char* primerPago;
    std::vector<std::string> fechas;
  } casos[] = {
      {"2027-01-31", {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31"}},
      {"2027-12-31", {"2027-12-31", "2028-01-31", "2028-02-29", "2028-03-31", "2028-04-30"}},
  };
  for (const Caso& caso : casos) {
    const auto filasTabla = tabla("F", 5, 0, 1, 31, caso.primerPago);
    ASSERT_EQ(filasTabla.size(), caso.fechas.size());
    for (size_t k = 0; k < filasTabla.size(); ++k)
      EXPECT_EQ(filasTabla[k][1], caso.fechas[k]) << caso.primerPago;
  }
  const auto bimestral = tabla("F", 3, 0, 2, 31, "2027-01-31");
  EXPECT_EQ(bimestral[1][1], "2027-03-31");
  EXPECT_EQ(bimestral[2][1], "2027-05-31");
}

// A first payment off the collection day makes a first period of its own
// days: 10,000 granted on 5 January 2027 at 24 %, monthly, first paid on the
// 24th, 19 days later. Its interest is 10,000 x 24 x 19 / 36000 = 126.666...
// = 126.67 (VAT 20.2672 = 20.27), not a month's 200.00; the rows after it
// run a whole month (2 %).
//   "I": capital 3,333.33 a row; 6,666.67 x 2 % = 133.3334 = 133.33 (VAT
//        21.3328 = 21.33); 3,333.34 x 2 % = 66.6668 = 66.67 (VAT 10.67).
//   "F": instalment 200 / (1 - 1.02^-3) = 3,467.5467 = 3,467.55; capital
//        3,467.55 - 126.67 = 3,340.88, balance 6,659.12; 6,659.12 x 2 % =
//        133.1824 = 133.18, capital 3,334.37, balance 3,324.75; 3,324.75 x
//        2 % = 66.495, half a cent up to 66.50 (VAT 10.64), capital 3,324.75.
//   "G": the term's interest 10,000 x (0.0126666... + 2 x 0.02) = 526.666...
//        = 526.67, 175.56 a row and 175.55 the last.
TEST_F(TablaAmortizacion, UnPrimerPeriodoCortoCobraSusDias) {
  struct Caso {
    const char* metodo;
    std::vector<std::vector<std::string>> filas;
  } casos[] = {
      {"I",
       {{"1", "2027-01-24", "3333.33", "126.67", "20.27", "6666.67", "3480.27"},
        {"2", "2027-02-24", "3333.33", "133.33", "21.33", "3333.34", "3487.99"},
        {"3", "2027-03-24", "3333.34", "66.67", "10.67", "0.00", "3410.68"}}},
      {"F",
       {{"1", "2027-01-24", "3340.88", "126.67", "20.27", "6659.12", "3487.82"},
        {"2", "2027-02-24", "3334.37", "133.18", "21.31", "3324.75", "3488.86"},
        {"3", "2027-03-24", "3324.75", "66.50", "10.64", "0.00", "3401.89"}}},
      {"G",
       {{"1", "2027-01-24", "3333.33", "175.56", "28.09", "6666.67", "3536.98"},
        {"2", "2027-02-24", "3333.33", "175.56", "28.09", "3333.34", "3536.98"},
        {"3", "2027-03-24", "3333.34", "175.55", "28.09", "0.00", "3536.98"}}},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(tabla(caso.metodo, 3, 0, 1, 24, "2027-01-24", "2027-01-05"), caso.filas) << caso.metodo;
  // By days: a week's loan first paid 4 days after its grant charges 4 days,
  // 10,000 x 24 x 4 / 36000 = 26.666... = 26.67; the next week 7 days on
  // 5,000.00: 23.333... = 23.33.
  const auto semanal = tabla("I", 2, 7, 0, 0, "2027-02-01", "2027-01-28");
  EXPECT_EQ(semanal[0][3], "26.67");
  EXPECT_EQ(semanal[1][3], "23.33");
  // A first payment on the grant's day a month later is a whole month, even
  // where the month has 31 days or the day is clamped to February's end.
  EXPECT_EQ(tabla("I", 2, 0, 1, 5, "2027-02-05", "2027-01-05")[0][3], "200.00");
  EXPECT_EQ(tabla("I", 2, 0, 1, 31, "2027-02-28", "2027-01-31")[0][3], "200.00");
  // A loan stores the same first row it was shown.
  std::string otorgamiento = this->otorgamiento(2027, "I");
  otorgamiento.replace(otorgamiento.find("'2027-02-01'"), 12, "'2027-01-20'");
  const long id = std::stol(valor(otorgamiento));
  EXPECT_EQ(valor(sqlf("select interesnormal from spsamortizaciones(%li) where numamortizacion = 1", id)),
            "126.67");
}

TEST_F(TablaAmortizacion, TerminosImposiblesSeRechazanEnEspanol) {
  EXPECT_EQ(error("select * from sptablaamor(0, '2027-02-01', 'F', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No ha especificado el monto del prestamo");
  EXPECT_EQ(error("select * from sptablaamor(10000, '2027-02-01', 'F', 0, 0, 1, 1, '2027-01-01', 24, 0)"),
            "El numero de amortizaciones debe ser mayor a 0");
  EXPECT_EQ(error("select * from sptablaamor(10000, '2027-02-01', 'ZZ', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No existe el tipo de prestamo ZZ");
  EXPECT_EQ(error("select * from sptablaamor('NaN', '2027-02-01', 'F', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No ha especificado el monto del prestamo");
  EXPECT_EQ(error("select * from sptablaamor(10000, '2026-12-31', 'F', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento");
}

// The stored table is the one sptablaamor shows, and cambiatabla tells
// whether the terms given still match it.
TEST_F(TablaAmortizacion, ElPrestamoGuardaSuTablaYCambiatablaLaReconoce) {
  const long id = otorgaPrestamo();
  const auto guardada =
      filas(sqlf("select numamortizacion, fechadepago, importeamortizacion, interesnormal, iva,"
                 " saldo_absoluto, totalpago from spsamortizaciones(%li)",
                 id));
  EXPECT_EQ(guardada, tabla("F", 12, 0, 1, 1, "2027-02-01"));
  EXPECT_EQ(valor(sqlf("select fecha_vencimiento from spsprestamo(%li)", id)), "2028-01-01");
  const std::string terminos = "10000,'2027-02-01','F',12,0,1,1,'2027-01-01',24,";
  EXPECT_EQ(valor("select cambiatabla(" + terminos + std::to_string(id) + ")"), "0");
  EXPECT_EQ(valor("select cambiatabla(10000.01,'2027-02-01','F',12,0,1,1,'2027-01-01',24," +
                  std::to_string(id) + ")"),
            "1");
  EXPECT_EQ(valor("select cambiatabla(" + terminos + "0)"), "1");
}

}  // namespace
