#include "reports/wrptanexocatalogo.h"

#include <gtest/gtest.h>

#include <string>

#include "reportecontable.h"

namespace {

// March 2025: the cash account (debit-natured) opens at 1,000.00 and moves
// +500.00 -200.00; the savings deposits (credit-natured) open at 2,000.00
// and move -100.00 +400.00; income takes 100.00 and the bank nets 100.00.
class RptAnexoCatalogoTest : public ReporteContableTest<RptAnexoCatalogo_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update catalogo_ctas set saldo_inic_ejer = case cuentaid when '" + std::string(ctas::caja) +
            "' then 1000 when '" + ctas::ahorro + "' then 2000 else 0 end");
    poliza("2025-03-05", 'D', "A1",
           {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 400}, {ctas::intereses, 0, 100}});
    poliza("2025-03-10", 'D', "A1", {{ctas::bancos, 200, 0}, {ctas::caja, 0, 200}});
    poliza("2025-03-15", 'E', "A1", {{ctas::ahorro, 100, 0}, {ctas::bancos, 0, 100}});
    abre();
    teclea(ventana, "De la Cuenta:", "1");
    teclea(ventana, "A la Cuenta:", "9");
    teclea(ventana, "Ejercicio:", "2025");
    teclea(ventana, "Periodo:", "3");
  }
};

// The month's movement and the balance stand on the debit side, a
// credit-natured account's negative; the totals add up the postable
// accounts' figures, the server's own totals row never shown, and are the
// check figure: the movements balance (0.00), the openings do not
// (1,000.00 - 2,000.00). The spreadsheet opens with its header.
TEST_F(RptAnexoCatalogoTest, MensualYAcumuladoSonCargosMenosAbonos) {
  previsualiza(RptAnexoCatalogo_Window::ID_CONSULTA);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "*Caja general"), columnas(15, {"300.00", "1,300.00"})));
  EXPECT_TRUE(
      terminaEn(lineaCon("reporte.txt", "*Ahorro a la vista"), columnas(15, {"-300.00", "-2,300.00"})))
      << lineaCon("reporte.txt", "*Ahorro a la vista");
  EXPECT_EQ(cuantas("reporte.txt", "TOTALES"), 0);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Totales"), columnas(15, {"0.00", "-1,000.00"})))
      << lineaCon("reporte.txt", "Totales");
  EXPECT_EQ(lineas("reporte.csv").front(), "\"Cuenta\",\"Nombre\",\"Tipo\",\"Mensual\",\"Acumulado\"");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.csv", "Ahorro a la vista"), "\" A\",-300.000000,-2300.000000 "));
}

}  // namespace
