#include "reports/wrptsaldosprestamos.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/conexiones.h"
#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// Three loans of 10,000.00 granted on 1 January 2027: two fixed-instalment
// ("F") and one on the outstanding balance ("I").
class RptSaldosPrestamosTest : public ReporteBDTest<RptSaldosPrestamos_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    otorgaPrestamo("F", "PR00000001");
    otorgaPrestamo("I", "PR00000002");
    otorgaPrestamo("F", "PR00000003");
    abre();
    teclea(ventana, "Fecha Inic.:", "01/01/2027");
    teclea(ventana, "Fecha Final:", "31/01/2027");
    teclea(ventana, "Usuario:", "");
  }
  std::string imprime() {
    manda(RptSaldosPrestamos_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  static std::string total(const char* etiqueta, const char* monto, const char* saldo) {
    return std::string(133, '-') + "\r\n" + std::string(77 - std::string(etiqueta).size(), ' ') + etiqueta +
           " " + std::string(14 - std::string(monto).size(), ' ') + monto + " " +
           std::string(14 - std::string(saldo).size(), ' ') + saldo + "\r\n";
  }
};

// By type: one block per type closed by its subtotal, then the grand total
// of the three loans; the spooler gets "reporte.txt" alone.
TEST_F(RptSaldosPrestamosTest, PorTipoDaSubtotalesYTotalGeneral) {
  ventana->getOrden()->setCurrentItem(1);
  const std::string texto = imprime();
  const size_t f = texto.find(total("                   Pagos fijos", "20,000.00", "20,000.00"));
  const size_t i = texto.find(total("              Saldos insolutos", "10,000.00", "10,000.00"));
  const size_t g = texto.find(total("Total General .....", "30,000.00", "30,000.00"));
  ASSERT_NE(f, std::string::npos) << texto;
  ASSERT_NE(i, std::string::npos) << texto;
  ASSERT_NE(g, std::string::npos) << texto;
  EXPECT_LT(f, i);
  EXPECT_LT(i, g);
  EXPECT_LT(texto.find("PR00000003"), f);
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// By date: the server's totals row closes the listing, zeros for a range
// without loans.
TEST_F(RptSaldosPrestamosTest, PorFechaImprimeLosTotalesDelServidor) {
  EXPECT_NE(imprime().find("Totales .....            "), std::string::npos);
  EXPECT_NE(carpeta.lee("reporte.csv").find("\"        PR00000002\",\"'           0001\","),
            std::string::npos);
  teclea(ventana, "Fecha Inic.:", "01/02/2027");
  teclea(ventana, "Fecha Final:", "28/02/2027");
  const std::string vacio = imprime();
  const FXString ceros = FXStringFormat("%77s %14s %14s %-25.25s\r\n", "", "0.00", "0.00", "Totales .....");
  EXPECT_NE(vacio.find(std::string(133, '-') + "\r\n" + ceros.text()), std::string::npos) << vacio;
  EXPECT_EQ(carpeta.lee("reporte.csv"), "");
}

// The calendar cancelled on an empty field writes its zero date.
TEST_F(RptSaldosPrestamosTest, CalendarioCanceladoSobreCampoVacio) {
  teclea(ventana, "Fecha Inic.:", "");
  respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
  manda(RptSaldosPrestamos_Window::ID_FECHAINICIAL);
  EXPECT_EQ(muestra(ventana, "Fecha Inic.:"), "00/00/0000");
  EXPECT_EQ(ventana->parametro("Fecha Inic.:"), "00/00/0000");
}

}  // namespace
