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
                                              const char* primerPago) const {
    return filas(
        sqlf("select numamortizacion, fechadepago, capital, interes, iva, saldo, totalpago"
             " from sptablaamor(10000, '%s', '%s', %i, %i, %i, %i, '2027-01-01', 24, 0)",
             primerPago, tipo, n, dias, meses, diaMes));
  }

  void compara(char metodo, int n, int dias, int meses) const {
    SCOPED_TRACE(std::string("metodo ") + metodo + ", periodo de " + std::to_string(dias ? dias : 30) +
                 " dias");
    const char tipo[2] = {metodo, '\0'};
    const auto obtenida = tabla(tipo, n, dias, meses, meses ? 1 : 0, "2027-02-01");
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

TEST_F(TablaAmortizacion, TerminosImposiblesSeRechazanEnEspanol) {
  EXPECT_EQ(error("select * from sptablaamor(0, '2027-02-01', 'F', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No ha especificado el monto del prestamo");
  EXPECT_EQ(error("select * from sptablaamor(10000, '2027-02-01', 'F', 0, 0, 1, 1, '2027-01-01', 24, 0)"),
            "El numero de amortizaciones debe ser mayor a 0");
  EXPECT_EQ(error("select * from sptablaamor(10000, '2027-02-01', 'ZZ', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No existe el tipo de prestamo ZZ");
  EXPECT_EQ(error("select * from sptablaamor('NaN', '2027-02-01', 'F', 12, 0, 1, 1, '2027-01-01', 24, 0)"),
            "No ha especificado el monto del prestamo");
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
