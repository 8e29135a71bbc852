#include "reports/wrptpolizas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// Three vouchers of March 2025: an income voucher, a journal voucher of
// 12,345,678.91 and 0.02 on each side, and an expense voucher.
class RptPolizasTest : public ReporteContableTest<RptPolizas_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    poliza("2025-03-05", 'I', "A1", {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 500}});
    poliza("2025-03-10", 'D', "A1",
           {{ctas::bancos, 12345678.91, 0}, {ctas::bancos, 0.02, 0}, {ctas::caja, 0, 12345678.93}});
    poliza("2025-03-15", 'E', "A1", {{ctas::ahorro, 100, 0}, {ctas::bancos, 0, 100}});
    abre();
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
  }
  void genera() { previsualiza(RptPolizas_Window::ID_CONSULTA); }
  // The amounts of the "Totales" lines of the text, in order.
  std::vector<std::string> totales() const {
    std::vector<std::string> resultado;
    for (const std::string& linea : lineas("reporte.txt"))
      if (linea.find("Totales ") != std::string::npos) resultado.push_back(linea.substr(75, 31));
    return resultado;
  }
};

// Every kind, "Diario" to "Orden": each voucher's totals summed in cents
// (those of 12,345,678.93 kept), then the closing totals, those the
// server's last row gives; names of the kinds in the heading. A voucher's
// "Totales " stands at the left of the account column, the last voucher's
// and the closing ones at its right.
TEST_F(RptPolizasTest, CadaPolizaConSusTotalesYLosTotalesDelServidor) {
  ventana->getAlTipo()->setCurrentItem(3);
  genera();
  EXPECT_EQ(totales(),
            (std::vector<std::string>{
                columnas(15, {"500.00", "500.00"}), columnas(15, {"12,345,678.93", "12,345,678.93"}),
                columnas(15, {"100.00", "100.00"}), columnas(15, {"12,346,278.93", "12,346,278.93"})}))
      << carpeta.lee("reporte.txt");
  EXPECT_NE(lineaCon("reporte.txt", "Del Tipo: Diario al Orden"), "");
  const std::string servidor = valor(
      "select debe || '/' || haber from reppolizas('01/03/2025', '31/03/2025', 'D', "
      "'O', '') where polizaid is null");
  EXPECT_EQ(servidor, "12346278.93/12346278.93");
  EXPECT_NE(lineaCon("reporte.txt", "Caja general"), "");
  EXPECT_EQ(lineas("reporte.csv").front(),
            "Numero,Serie,Tipo,Fecha,Cuenta,Nombrecuenta,Debe,Haber,Descripcion");
  EXPECT_EQ(cuantas("reporte.csv", "Totales "), 4);
  std::vector<size_t> columnasEtiqueta;
  for (const std::string& linea : lineas("reporte.txt"))
    if (linea.find("Totales ") != std::string::npos) columnasEtiqueta.push_back(linea.find("Totales "));
  EXPECT_EQ(columnasEtiqueta, (std::vector<size_t>{24, 24, 36, 36}));
}

// "Ingreso" to "Egreso" in the lists' order leaves the journal voucher
// out.
TEST_F(RptPolizasTest, LosTiposElegidosLleganAlServidor) {
  ventana->getDelTipo()->setCurrentItem(1);
  ventana->getAlTipo()->setCurrentItem(2);
  genera();
  EXPECT_EQ(totales(),
            (std::vector<std::string>{columnas(15, {"500.00", "500.00"}), columnas(15, {"100.00", "100.00"}),
                                      columnas(15, {"600.00", "600.00"})}));
  EXPECT_NE(lineaCon("reporte.txt", "Del Tipo: Ingreso al Egreso"), "");
}

}  // namespace
