#include "reports/wrptpagosprocampo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "procampobd.h"
#include "support/ventanas.h"

namespace {

// Two pay-offs in March 2024 and one in April. Pedro's 7,704.00 and
// Maria's 1,000.00 are paid before they fall due: their balance alone.
// Jose's 3,000.00, due on 16/02/2024, is paid on 02/03/2024, 15 days late
// (13 to the end of February, a leap year, and 2): arrears 3,000.00 x 30 x
// 15 / 36,000 = 37.50, their VAT 37.50 x 16 % = 6.00, 3,043.50 in all. The
// month's pay-offs add up to 7,704.00 + 3,043.50 = 10,747.50.
class RptPagosProcampoTest : public ProcampoReporteTest<RptPagosProcampo_Window> {
protected:
  void SetUp() override {
    ProcampoReporteTest::SetUp();
    if (HasFatalFailure()) return;
    liquida(presta("PC00000201", "Pedro", 7704, "2024-02-05"), "15/03/2024");
    liquida(presta("PC00000202", "Jose", 3000, "2024-02-06", "2024-02-16"), "02/03/2024");
    liquida(presta("PC00000203", "Maria", 1000, "2024-02-07"), "01/04/2024");
    teclea(ventana, "Fecha Inic.:", "01/03/2024");
    teclea(ventana, "Fecha Final:", "31/03/2024");
  }
  std::string imprime() {
    manda(RptPagosProcampo_Window::ID_IMPRIME);
    return carpeta.lee("reporte.txt");
  }
  static std::string linea(const char* referencia, const char* nombre, const char* monto, const char* fecha) {
    return FXStringFormat("%-18s %-80s %15s  %10s\r\n", referencia, nombre, monto, fecha).text();
  }
  static std::string total(const char* monto) {
    return std::string(100, ' ') + FXStringFormat("%15s\r\n", monto).text();
  }
};

// The range's pay-offs by date, their total under "Monto"; the CSV file
// with six decimals and no separators; the spooler gets "-l".
TEST_F(RptPagosProcampoTest, PagosDelRangoYSuTotal) {
  const std::string texto = imprime();
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_NE(texto.find("\r\n\r\n" + linea("PC00000202", "Jose Ramirez", "3,043.50", "02/03/2024") +
                       linea("PC00000201", "Pedro Ramirez", "7,704.00", "15/03/2024") + kLineaRaya +
                       total("10,747.50") + "\f\r"),
            std::string::npos)
      << texto;
  auto csv = [](const char* referencia, const char* nombre, const char* resto) {
    return std::string(FXStringFormat("\"%18s\",\"%80s\",", referencia, nombre).text()) + resto + "\n";
  };
  EXPECT_EQ(carpeta.lee("reporte.csv"), csv("PC00000202", "Jose Ramirez", "3043.500000,02/03/2024") +
                                            csv("PC00000201", "Pedro Ramirez", "7704.000000,15/03/2024"));
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Without pay-offs: the dash line and a total of 0.00, an empty CSV file.
TEST_F(RptPagosProcampoTest, SinPagos) {
  teclea(ventana, "Fecha Inic.:", "01/01/2024");
  teclea(ventana, "Fecha Final:", "31/01/2024");
  EXPECT_NE(imprime().find("\r\n\r\n" + kLineaRaya + total("0.00") + "\f\r"), std::string::npos);
  EXPECT_EQ(carpeta.lee("reporte.csv"), "");
}

// A date the server cannot read: its message, no report, nothing printed.
TEST_F(RptPagosProcampoTest, FechaMalformada) {
  teclea(ventana, "Fecha Inic.:", "1/13/2024");
  imprime();
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_NE(respuestas.cajas[0].texto.find("1/13/2024"), std::string::npos) << respuestas.cajas[0].texto;
  EXPECT_NE(access("reporte.txt", F_OK), 0);
  EXPECT_EQ(carpeta.bitacora(0), "");
}

// A CSV file that cannot be created is reported and nothing is printed.
TEST_F(RptPagosProcampoTest, ArchivoQueNoSePuedeCrear) {
  ASSERT_EQ(mkdir((carpeta.ruta() + "/reporte.csv").c_str(), 0755), 0);
  imprime();
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].texto, "No se pudo crear el archivo reporte.csv.");
  EXPECT_EQ(carpeta.bitacora(0), "");
}

// The whole report for the March pay-offs, against the file kept with the
// tests (today's date, the print time and the user masked).
TEST_F(RptPagosProcampoTest, ReporteCompleto) {
  const std::string texto = sinFechas(imprime());
  EXPECT_EQ(texto, esperado("pagosprocampo.txt"));
}

}  // namespace
