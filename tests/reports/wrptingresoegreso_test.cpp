#include "reports/wrptingresoegreso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// Series A1 in March 2025: two income vouchers (deposits of 500.00 and
// 300.00 to the cash account), an expense voucher (a withdrawal of
// 120.00), a journal voucher, and an income voucher of series B2.
class RptIngresoEgresoTest : public ReporteContableTest<RptIngresoEgreso_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    poliza("2025-03-05", 'I', "A1", {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 500}});
    poliza("2025-03-06", 'I', "A1", {{ctas::caja, 300, 0}, {ctas::ahorro, 0, 300}});
    poliza("2025-03-08", 'D', "A1", {{ctas::bancos, 50, 0}, {ctas::caja, 0, 50}});
    poliza("2025-03-09", 'I', "B2", {{ctas::caja, 900, 0}, {ctas::ahorro, 0, 900}});
    abre();
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
    teclea(ventana, "Serie:", "A1");
  }
  void genera() { previsualiza(RptIngresoEgreso_Window::ID_CONSULTA); }
};

// Income then expense, each with its subtotal; the total is the money in
// (income debits) less the money out (expense credits).
TEST_F(RptIngresoEgresoTest, IngresosMenosEgresos) {
  poliza("2025-03-07", 'E', "A1", {{ctas::ahorro, 120, 0}, {ctas::caja, 0, 120}});
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Caja general"),
                        columnas(15, {"800.00", "0.00"}) + "      " + columnas(15, {"800.00", "0.00"})))
      << carpeta.lee("reporte.txt");
  EXPECT_EQ(cuantas("reporte.txt", columnas(15, {"800.00", "800.00"})), 2);  // running, then subtotal
  EXPECT_EQ(cuantas("reporte.txt", columnas(15, {"120.00", "120.00"})), 2);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "TOTAL ......"), columnas(15, {" ", "680.00"})));
}

// Without expense vouchers the one section is the income: its debits are
// the total.
TEST_F(RptIngresoEgresoTest, SinEgresosElTotalSonLosIngresos) {
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "TOTAL ......"), columnas(15, {" ", "800.00"})))
      << carpeta.lee("reporte.txt");
  teclea(ventana, "Serie:", "Z9");
  genera();
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "TOTAL ......"), columnas(15, {" ", "0.00"})));
}

}  // namespace
