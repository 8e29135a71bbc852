#include "reports/wrptmovimientos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// Both branches with the demo chart, the cash account opening at 1,000.00
// in centro and 0 in norte. Centro: a debit of 100.00 in February, in
// March a debit of 500.00 and a credit of 200.00 and a cancelled debit;
// norte: a debit of 30.00 in March.
class RptMovimientosTest : public ReporteContableTest<RptMovimientos_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    saldosIniciales({{ctas::caja, "1000"}});
    directorio(true);
    saldosIniciales({}, "", "norte.");
    poliza("2025-02-10", 'D', "A1", {{ctas::caja, 100, 0, "Deposito febrero"}, {ctas::ahorro, 0, 100}});
    poliza("2025-03-05", 'D', "A1", {{ctas::caja, 500, 0, "Deposito marzo"}, {ctas::ahorro, 0, 500}});
    poliza("2025-03-10", 'D', "A1", {{ctas::bancos, 200, 0}, {ctas::caja, 0, 200, "Retiro marzo"}});
    poliza("2025-03-20", 'D', "A1", {{ctas::caja, 999, 0, "Cancelado"}, {ctas::ahorro, 0, 999}}, true);
    poliza("2025-03-12", 'D', "N1", {{ctas::caja, 30, 0, "Deposito norte"}, {ctas::ahorro, 0, 30}}, false,
           "norte.");
    abre();
    teclea(ventana, "De la Cuenta:", ctas::caja);
    teclea(ventana, "A la Cuenta:", ctas::caja);
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
  }
  void genera() { previsualiza(RptMovimientos_Window::ID_CONSULTA); }
};

// The account opens with February's debit on top of its opening balance,
// then come its March lines; the cancelled voucher nowhere.
TEST_F(RptMovimientosTest, SaldoInicialMovimientosYSaldoFinal) {
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Caja general"),
                        columnas(15, {"1,100.00", "500.00", "200.00", "1,400.00"})))
      << carpeta.lee("reporte.txt");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Deposito marzo"), columnas(15, {"500.00", "0.00"})));
  EXPECT_NE(lineaCon("reporte.txt", "Deposito marzo").find("05/03/2025"), std::string::npos);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Retiro marzo"), columnas(15, {"0.00", "200.00"})));
  EXPECT_EQ(lineaCon("reporte.txt", "Deposito febrero"), "");
  EXPECT_EQ(lineaCon("reporte.txt", "Cancelado"), "");
  EXPECT_EQ(lineas("reporte.csv").back(), "\"" + std::string(24, ' ') + "\",\"" + std::string(29, ' ') +
                                              "\",TOTAL ....,,,,,,,500.000000,200.000000,");
}

// Consolidated: each branch's summary row of the account makes one account
// line with their sums, and the grand totals add up the account lines.
TEST_F(RptMovimientosTest, ConsolidadoSumaLosResumenesDeCadaSucursal) {
  ventana->getConsolidado()->setCheck(true);
  genera();
  EXPECT_EQ(cuantas("reporte.txt", "Caja general"), 1);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Caja general"),
                        columnas(15, {"1,100.00", "530.00", "200.00", "1,430.00"})));
  EXPECT_NE(lineaCon("reporte.txt", "C O N S O L I D A D O"), "");
  EXPECT_NE(lineaCon("reporte.txt", "Deposito norte"), "");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.csv", "Caja general"),
                        ",,,,,,1100.000000,530.000000,200.000000,1430.000000"))
      << carpeta.lee("reporte.csv");
  EXPECT_TRUE(terminaEn(lineas("reporte.csv").back(), ",530.000000,200.000000,"));
}

// A day's lines added into one when asked.
TEST_F(RptMovimientosTest, AcumularPorFechaSumaLasLineasDelDia) {
  poliza("2025-03-05", 'D', "A1", {{ctas::caja, 20, 0, "Otro deposito"}, {ctas::ahorro, 0, 20}});
  ventana->getAcumularPorFecha()->setCheck(true);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, RptMovimientos_Window::ID_ACUMULARPORFECHA), nullptr);
  genera();
  EXPECT_EQ(lineaCon("reporte.txt", "Deposito marzo"), "");
  EXPECT_EQ(cuantas("reporte.txt", "Movimientos del dia"), 2);
}

}  // namespace
