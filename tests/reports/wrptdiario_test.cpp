#include "reports/wrptdiario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// Two vouchers of series A1 and one of B2 in March 2025, and a cancelled
// one.
class RptDiarioTest : public ReporteContableTest<RptDiario_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    poliza("2025-03-05", 'D', "A1", {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 500}});
    poliza("2025-03-10", 'D', "A1", {{ctas::bancos, 200, 0}, {ctas::caja, 0, 200}});
    poliza("2025-03-12", 'D', "B2", {{ctas::caja, 70, 0}, {ctas::intereses, 0, 70}});
    poliza("2025-03-20", 'D', "A1", {{ctas::caja, 999, 0}, {ctas::ahorro, 0, 999}}, true);
    abre();
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
  }
  void genera() { previsualiza(RptDiario_Window::ID_CONSULTA); }
};

// One line per account with its debits and credits of the range and
// series, the server's totals closing the text; the spreadsheet has the
// account lines alone. Only accounts with movements when asked.
TEST_F(RptDiarioTest, UnaLineaPorCuentaYLosTotalesAlFinal) {
  ventana->getSoloConMovimientos()->setCheck(true);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, RptDiario_Window::ID_SOLOCONMOVIMIENTOS), nullptr);
  teclea(ventana, "Serie:", "A1");
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Caja general"), columnas(15, {"500.00", "200.00"})));
  EXPECT_EQ(lineaCon("reporte.txt", "Intereses"), "");
  const std::string totales = lineaCon("reporte.txt", "TOTALES");
  EXPECT_EQ(totales,
            std::string(25, ' ') + "TOTALES" + std::string(23, ' ') + columnas(15, {"700.00", "700.00"}));
  EXPECT_EQ(lineas("reporte.csv").size(), 3u);
  EXPECT_EQ(lineaCon("reporte.csv", "TOTALES"), "");
  EXPECT_EQ(lineaCon("reporte.csv", "Caja general"), "\"1-01-01-01-00-00-00     \",\"Caja general" +
                                                         std::string(17, ' ') + "\",500.000000,200.000000");

  // Every series, every account of the chart: the totals take the third
  // voucher too.
  ventana->getSoloConMovimientos()->setCheck(false);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, RptDiario_Window::ID_SOLOCONMOVIMIENTOS), nullptr);
  teclea(ventana, "Serie:", "");
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "TOTALES"), columnas(15, {"770.00", "770.00"})));
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Caja de ventanilla"), columnas(15, {"0.00", "0.00"})));
}

// A date that is no date is refused with the server's message.
TEST_F(RptDiarioTest, FechaInvalidaMuestraElMensajeDelServidor) {
  teclea(ventana, "Fecha Inic.:", "32/13/2025");
  manda(RptDiario_Window::ID_CONSULTA);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_NE(respuestas.cajas.front().texto.find("32/13/2025"), std::string::npos)
      << respuestas.cajas.front().texto;
}

}  // namespace
