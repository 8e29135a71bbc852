#include "reports/wrptprestamos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "historia/cajaendia.h"
#include "loans/catalogo_prestamos.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// Two loans of 10,000.00 granted and paid out at the counter on 1 January
// 2025, the second settled there on 15 January at the counter's quote: its
// 10,000.00 of capital and nothing else, since nothing had fallen due. The
// dialog opens in a folder of its own, where the report is written and the
// stand-in spooler logs what it is handed.
class RptPrestamosTest : public ReporteBDTest<RptPrestamos_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2025-01-01");
    otorgaPrestamoEn(2025, "F", "PR00000001");
    const long segundo = otorgaPrestamoEn(2025, "F", "PR00000002");
    desembolsa("PR00000001");
    desembolsa("PR00000002");
    enDia("2025-01-15");
    ASSERT_EQ(valor(sqlf("select total from liquidacionabono(%li)", segundo)), "10000.00");
    liquida(segundo);
    enDia("");
    abre();
  }

  void rango(const char* de, const char* a) {
    teclea(ventana, "De:", de);
    teclea(ventana, " A:", a);
  }
};

// Missing or reversed references stop both commands before anything is
// written; equal references pass.
TEST_F(RptPrestamosTest, RevisaLasReferencias) {
  struct Caso {
    const char* de;
    const char* a;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"", "PR00000002", "Debe capturar las referencias de prestamos."},
      {"PR00000001", "", "Debe capturar las referencias de prestamos."},
      {"PR00000002", "PR00000001", "La referencia final debe ser mayor o igual a la referencia inicial."},
      {"PR00000001", "PR00000001", nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.de) + " .. " + caso.a);
    respuestas.cajas.clear();
    std::remove("reporte.txt");
    rango(caso.de, caso.a);
    manda(RptPrestamos_Window::ID_IMPRIMIR);
    if (caso.mensaje) {
      ASSERT_EQ(respuestas.cajas.size(), 1u);
      EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
      EXPECT_EQ(respuestas.cajas[0].texto, caso.mensaje);
      EXPECT_NE(access("reporte.txt", F_OK), 0);
    } else {
      EXPECT_TRUE(respuestas.cajas.empty());
      EXPECT_EQ(access("reporte.txt", F_OK), 0);
    }
  }
}

// Each loan prints as a loan line under its headings, and the totals of
// amount and balance under theirs after a dash line, in both files; the
// spooler gets "-l reporte.txt".
TEST_F(RptPrestamosTest, ImprimeLosPrestamosYSusTotales) {
  rango("PR00000001", "PR00000002");
  manda(RptPrestamos_Window::ID_IMPRIMIR);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find("PR00000001" + std::string(9, ' ') + "0001" + std::string(12, ' ') +
                       "01/01/2025   01/01/2026       10,000.00       10,000.00   24.00  36.00 "),
            std::string::npos)
      << texto;
  const std::string totales =
      std::string(133, '-') + "\r\nTOTALES" + std::string(53, ' ') + "     20,000.00       10,000.00\r\n";
  EXPECT_NE(texto.find(totales), std::string::npos) << texto;
  const std::string csv = carpeta.lee("prestamos.csv");
  EXPECT_EQ(
      csv.rfind("\"PR00000001\",'0001,01/01/2025,01/01/2026,10000.000000,10000.000000,24.000000,36.000000,",
                0),
      0u)
      << csv;
  EXPECT_NE(csv.find("\"TOTALES\",,,,20000.000000,10000.000000,,,,\n"), std::string::npos) << csv;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
  // The rows came through the catalog's list of the range.
  ASSERT_EQ(Catalogo::Prestamos.count, 3);
  EXPECT_STREQ(Catalogo::Prestamos.Item(2).getReferenciaPrestamo(), "TOTALES");
}

// "Solo con Saldo:" leaves the paid-off loan out, of the totals too.
TEST_F(RptPrestamosTest, SoloConSaldoDejaFueraLosPagados) {
  rango("PR00000001", "PR00000002");
  ventana->getSoloConSaldo()->setCheck(true);
  manda(RptPrestamos_Window::ID_IMPRIMIR);
  const std::string csv = carpeta.lee("prestamos.csv");
  EXPECT_EQ(csv.find("PR00000002"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\"TOTALES\",,,,10000.000000,10000.000000,,,,\n"), std::string::npos) << csv;
}

// A statement the server refuses is shown in an error box; no report is
// written and nothing reaches the spooler.
TEST_F(RptPrestamosTest, UnaFallaDelServidorNoImprimeNada) {
  ejecuta("drop function rprestamos(text, text, boolean)");
  rango("PR00000001", "PR00000002");
  manda(RptPrestamos_Window::ID_IMPRIMIR);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error");
  EXPECT_NE(respuestas.cajas[0].texto.find("rprestamos"), std::string::npos) << respuestas.cajas[0].texto;
  EXPECT_NE(access("reporte.txt", F_OK), 0);
  usleep(200000);
  EXPECT_EQ(carpeta.lee("bitacora"), "");
}

// The window manager's close leaves the dialog open.
TEST_F(RptPrestamosTest, ElCierreDelGestorNoLoCierra) {
  ventana->show();
  EXPECT_EQ(ventana->handle(ventana, FXSEL(SEL_CLOSE, 0), nullptr), 1);
  EXPECT_TRUE(ventana->shown());
}

}  // namespace
