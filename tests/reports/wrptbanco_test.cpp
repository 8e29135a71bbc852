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

// Every account with its balances, read again at each run (one opened
// meanwhile through the bank accounts' operation), a negative balance
// with its sign; the listing ends with an empty line.
TEST_F(RptBancoTest, ListaCadaCuentaConSusSaldos) {
  previsualiza(RptBanco_Window::ID_PREVIEW);
  EXPECT_EQ(lineaCon("reporte.txt", "1500"), "");
  ASSERT_EQ(
      error("select spibanco('0651234987', 'Banco Bilbao Vizcaya Arge', '2025-01-01', 1500, 1500, -25.5,"
            " '1-01-02-01-00-00-00', 'CH', 1)"),
      "");
  previsualiza(RptBanco_Window::ID_PREVIEW);
  EXPECT_EQ(lineaCon("reporte.txt", "0651234987"),
            "0651234987       Banco Bilbao Vizcaya Arge 1500.000000 1500.000000 -25.500000");
  EXPECT_NE(carpeta.lee("reporte.txt").find("-25.500000\r\n\r\n\r\n"), std::string::npos)
      << carpeta.lee("reporte.txt");
}

}  // namespace
