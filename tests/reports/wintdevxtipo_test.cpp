#include "reports/wintdevxtipo.h"

#include <gtest/gtest.h>

#include <string>

#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan of 10,000.00 at 24 % of each of two types granted on 1 January
// 2027, both 73 days overdue on 15 April: type "F" moves to past-due after
// 90 days, type "I" at once.
class IntDevXTipoTest : public ReporteBDTest<IntDevXTipo_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update tipoprestamo set diastraspasoavencida = 90 where tipoprestamoid = 'F'");
    otorgaPrestamo("F", "PR00000001");
    otorgaPrestamo("I", "PR00000002");
    abre();
  }
  std::string imprime(const char* fecha) {
    teclea(ventana, "Fecha:", fecha);
    manda(IntDevXTipo_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  static std::string linea(const char* tipo, const char* descripcion, const char* vencido,
                           const char* vigente) {
    return FXStringFormat("%-3s %-30.30s %15s %15s\r\n", tipo, descripcion, vencido, vigente).text();
  }
};

// 104 days at 24 % on 10,000.00 accrue 693.33 (commercial year), current,
// for "F"; "I" is past due from the first day its first instalment (due
// 01/02) is late, so it accrued 31 days, 206.666... -> 206.67, and no more.
// Shares: 206.67 / 900.00 = 22.96 %, 693.33 / 900.00 = 77.04 %. The
// summary rows print under dashes without their code, and the file ends
// with the last of them.
TEST_F(IntDevXTipoTest, DevengaPorTipoYSeparaVencidoDeVigente) {
  const std::string texto = imprime("15/04/2027");
  const std::string raya = std::string(133, '-') + "\r\n";
  const std::string cuerpo =
      linea("F", "Pagos fijos", "0.00", "693.33") + linea("I", "Saldos insolutos", "206.67", "0.00") + raya +
      linea(" ", "Totales ........", "206.67", "693.33") + raya + linea(" ", "Porcentaje", "22.96", "77.04");
  ASSERT_GE(texto.size(), cuerpo.size()) << texto;
  EXPECT_EQ(texto.substr(texto.size() - cuerpo.size()), cuerpo) << texto;
  EXPECT_NE(texto.find("TP  Descrición"), std::string::npos);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Before the grant nothing has accrued: no type line, zero totals and
// shares.
TEST_F(IntDevXTipoTest, SinDevengoSoloLosResumenes) {
  const std::string texto = imprime("31/12/2026");
  const std::string raya = std::string(133, '-') + "\r\n";
  const std::string cuerpo = "Vigente\r\n" + raya + "\r\n" + raya +
                             linea(" ", "Totales ........", "0.00", "0.00") + raya +
                             linea(" ", "Porcentaje", "0.00", "0.00");
  EXPECT_NE(texto.find(cuerpo), std::string::npos) << texto;
}

}  // namespace
