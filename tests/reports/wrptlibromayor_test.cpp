#include "reports/wrptlibromayor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// The cash account opens the year at 500.00, the savings deposits at
// 2,000.00. January: the bank takes 70.00 from the cash account. March:
// the cash account takes 100.00 and gives 40.00, the savings deposits
// 100.00 and 400.00.
class RptLibroMayorTest : public ReporteContableTest<RptLibroMayor_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    saldosIniciales({{ctas::caja, "570"}, {ctas::ahorro, "2000"}});
    poliza("2025-01-10", 'D', "A1", {{ctas::bancos, 70, 0}, {ctas::caja, 0, 70}});
    poliza("2025-03-05", 'D', "A1", {{ctas::caja, 100, 0}, {ctas::ahorro, 0, 100}});
    poliza("2025-03-06", 'D', "A1", {{ctas::ahorro, 40, 0}, {ctas::caja, 0, 40}});
    poliza("2025-03-07", 'D', "A1", {{ctas::bancos, 300, 0}, {ctas::ahorro, 0, 300}});
    abre();
    teclea(ventana, "De la Cuenta:", ctas::caja);
    teclea(ventana, "A la Cuenta:", ctas::ahorro);
    teclea(ventana, "Ejercicio:", "2025");
  }
  void genera() { previsualiza(RptLibroMayor_Window::ID_CONSULTA); }
  // The lines that follow the account line of the account named.
  std::vector<std::string> bloque(const std::string& nombre) const {
    const std::vector<std::string> texto = lineas("reporte.txt");
    std::vector<std::string> resultado;
    bool dentro = false;
    for (const std::string& linea : texto) {
      if (linea.find(nombre) != std::string::npos)
        dentro = true;
      else if (dentro && linea.rfind("---", 0) == 0)
        break;
      if (dentro) resultado.push_back(linea);
    }
    return resultado;
  }
};

// From period 3: the cash account's first row (balance 560.00 after 100.00
// of debits and 40.00 of credits) opens it at 500.00; the credit-natured
// savings deposits open at 2,000.00 (2,360.00 less 400.00 plus 40.00). Each
// account's running debits and credits start again.
TEST_F(RptLibroMayorTest, SaldoInicialDesdeLaPrimeraFilaSegunLaNaturaleza) {
  teclea(ventana, "Del Periodo:", "3");
  teclea(ventana, "Al Periodo:", "3");
  genera();
  const std::vector<std::string> caja = bloque("Caja general");
  ASSERT_EQ(caja.size(), 3u) << carpeta.lee("reporte.txt");
  EXPECT_TRUE(terminaEn(caja[0], "500.00"));
  EXPECT_EQ(caja[2],
            "Marzo                        " + columnas(20, {"100.00", "40.00", "560.00", "100.00", "40.00"}));
  const std::vector<std::string> ahorro = bloque("Ahorro a la vista");
  ASSERT_EQ(ahorro.size(), 3u);
  EXPECT_TRUE(terminaEn(ahorro[0], "2,000.00"));
  EXPECT_EQ(ahorro[2], "Marzo                        " +
                           columnas(20, {"40.00", "400.00", "2,360.00", "40.00", "400.00"}));
}

// Periods 1 to 3: the running figures accumulate within the account.
TEST_F(RptLibroMayorTest, AcumuladosCorrenPorPeriodo) {
  teclea(ventana, "Del Periodo:", "1");
  teclea(ventana, "Al Periodo:", "3");
  genera();
  const std::vector<std::string> caja = bloque("Caja general");
  ASSERT_EQ(caja.size(), 5u) << carpeta.lee("reporte.txt");
  EXPECT_TRUE(terminaEn(caja[0], "570.00"));
  EXPECT_TRUE(terminaEn(caja[2], columnas(20, {"0.00", "70.00", "500.00", "0.00", "70.00"})));
  EXPECT_TRUE(terminaEn(caja[4], columnas(20, {"100.00", "40.00", "560.00", "100.00", "110.00"})));
}

// A period outside 1 to 13 is refused.
TEST_F(RptLibroMayorTest, PeriodoFueraDeRangoSeRechaza) {
  teclea(ventana, "Al Periodo:", "14");
  manda(RptLibroMayor_Window::ID_CONSULTA);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas.front().texto, "El periodo debe estar entre 1 y 13.");
}

}  // namespace
