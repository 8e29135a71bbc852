#include "reports/wrptbanco.h"

#include <gtest/gtest.h>

#include <string>

#include "reportecontable.h"

namespace {

class RptBancoTest : public ReporteContableTest<RptBanco_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
  }
};

// Every account with its balances, read again at each run, a negative
// balance with its sign; the listing ends with an empty line.
TEST_F(RptBancoTest, ListaCadaCuentaConSusSaldos) {
  previsualiza(RptBanco_Window::ID_PREVIEW);
  EXPECT_EQ(lineaCon("reporte.txt", "1500"), "");
  ejecuta(
      "insert into banco (no_cuenta, cuentaid, banco, saldo_inicial, saldo_pen, serie) values "
      "('0651234987', '1-01-02-01-00-00-00', 'Banco Bilbao Vizcaya Arge', 1500, -25.5, 'CH')");
  previsualiza(RptBanco_Window::ID_PREVIEW);
  EXPECT_EQ(lineaCon("reporte.txt", "0651234987"),
            "0651234987       Banco Bilbao Vizcaya Arge 1500.000000 1500.000000 -25.500000");
  EXPECT_NE(carpeta.lee("reporte.txt").find("-25.500000\r\n\r\n\r\n"), std::string::npos)
      << carpeta.lee("reporte.txt");
}

}  // namespace
