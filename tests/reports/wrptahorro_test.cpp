#include "reports/wrptahorro.h"

#include <gtest/gtest.h>

#include <string>

#include "reportecaja.h"
#include "support/ventanas.h"

namespace {

// A minor with 1,500.00 and an adult with 2,250.50 in savings: each total
// takes its own, the grand total both.
using RptAhorroTest = ReporteCajaTest<RptAhorro_Window>;

TEST_F(RptAhorroTest, MenoresYMayoresPorSeparado) {
  registra(socio("0401", "Nina", "2015-06-01"), {deposito("AH", 1500)});
  registra(socio("0402", "Adan"), {deposito("AH", 2250.50)});
  abre();
  ventana->getMovimiento()->setCurrentItem(Catalogo::PosicionTipoMovimiento("AH"));
  teclea(ventana, "Fecha Inic.:", hoy().c_str());
  const std::string texto = imprime();
  EXPECT_NE(texto.find("Total Ahorro Socios Menores:          1,500.00\r\n"
                       "Total Ahorro Socios MAYORES:          2,250.50\r\n" +
                       std::string(133, '-') + "\r\n      TOTAL ...............:          3,750.50\r\n"),
            std::string::npos)
      << texto;
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_EQ(csv.rfind("'Tipo,'Socio,'Nombre,'Ult.Mov.,'Saldo\n", 0), 0u) << csv;
  EXPECT_NE(csv.find("0,\"'0401\",\"Nina Ruiz\",\"" + hoy() + "\",1500.000000\n"), std::string::npos) << csv;
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// One member's deposit of 1,000.00 and withdrawal of 300.00 in savings.
class EstadoDeAhorroTest : public ReporteCajaTest<RptInteresAhorro_Window> {
protected:
  void SetUp() override {
    ReporteCajaTest::SetUp();
    if (HasFatalFailure()) return;
    const long ana = socio("0501", "Ana");
    registra(ana, {deposito("AH", 1000)});
    registra(ana, {retiro("AH", 300)});
    abre();
    teclea(ventana, "Fecha Inic.:", hoy().c_str());
    teclea(ventana, "Fecha Final:", hoy().c_str());
  }
};

// Each line closes with its opening balance plus the deposit less the
// withdrawal; the type's subtotal and the totals add them up.
TEST_F(EstadoDeAhorroTest, ElSaldoFinalEsInicialMasDepositosMenosRetiros) {
  teclea(ventana, "Socio:", "0501");
  const std::string texto = imprime();
  const auto cifras = [](const char* inicial, const char* deposito, const char* retiro, const char* final) {
    return std::string(
        FXStringFormat("%15s %15s %15s %15.15s %15s\r\n", inicial, deposito, retiro, " ", final).text());
  };
  EXPECT_NE(texto.find(cifras("0.00", "1,000.00", "0.00", "1,000.00")), std::string::npos) << texto;
  EXPECT_NE(texto.find(cifras("1,000.00", "0.00", "300.00", "700.00")), std::string::npos) << texto;
  EXPECT_NE(texto.find(std::string(47, ' ') + "       1,000.00          300.00\r\n \r\n"), std::string::npos);
  EXPECT_NE(texto.find("Del Socio: 0501 Ana Ruiz "), std::string::npos);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// A member without movements still gets the heading and zero totals, never
// the report written before.
TEST_F(EstadoDeAhorroTest, SinMovimientosEscribeEncabezadoYCeros) {
  teclea(ventana, "Socio:", "0501");
  imprime();
  teclea(ventana, "Socio:", "9999");
  const std::string texto = imprime();
  EXPECT_NE(texto.find("REPORTE DE SALDOS DE SOCIO POR FECHA"), std::string::npos);
  EXPECT_EQ(texto.find("1,000.00"), std::string::npos) << texto;
  EXPECT_NE(texto.find(std::string(47, ' ') + "           0.00            0.00            0.00\r\n"),
            std::string::npos)
      << texto;
}

// The balances per type over the period: opening, deposits, withdrawals,
// closing.
using SaldosXFechaTest = ReporteCajaTest<RptSaldosXFecha_Window>;

TEST_F(SaldosXFechaTest, SaldosDelPeriodoPorTipo) {
  const long ana = socio("0601", "Ana");
  registra(ana, {deposito("AH", 1000)});
  registra(ana, {retiro("AH", 300)});
  abre();
  teclea(ventana, "Socio:", "0601");
  teclea(ventana, "Fecha Inic.:", hoy().c_str());
  teclea(ventana, "Fecha Final:", hoy().c_str());
  const std::string texto = imprime();
  EXPECT_NE(texto.find(FXStringFormat("%-2s %-30s %15s %15s %15s %15s\r\n", "AH", "Ahorro", "0.00",
                                      "1,000.00", "300.00", "700.00")
                           .text()),
            std::string::npos)
      << texto;
}

}  // namespace
