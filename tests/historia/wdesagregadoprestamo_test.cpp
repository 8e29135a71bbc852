#include "reports/wdesagregadoprestamo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "historia/cajaendia.h"
#include "reports/lineacsv.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan of 10,000.00 at 24 % (arrears 36 %), 12 monthly instalments,
// granted and paid out at the counter on 01/01/2025 and never paid, its
// type past-due after 30 days; the pre-closings of January, February and
// March run on their last days, the cluster's clock moved to each. The
// dialog opens on it.
class DesagregadoTest : public ReporteBDTest<Desagregadoprestamo_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update tipoprestamo set diastraspasoavencida = 30 where tipoprestamoid = 'F'");
    enDia("2025-01-01");
    const long id = otorgaPrestamoEn(2025, "F", "PR00000001");
    desembolsa("PR00000001");
    for (const char* dia : {"2025-01-31", "2025-02-28", "2025-03-31"}) precierre(dia);
    enDia("");
    prestamo.setPrestamoID(id);
    prestamo.setSocioID(socioId);
  }
  // The month's pre-closing run by the manager on the day (yyyy-mm-dd).
  void precierre(const char* dia) {
    enDia(dia);
    valor(sqlf("select precierre('%s')", dia));
  }
  void abreConPrestamo() {
    ventana = new Desagregadoprestamo_Window(app.getRootWindow(), prestamo);
    ventana->create();
  }

  cPrestamos prestamo;
};

// 13 rows (the three pre-closings and ten spare), three text and CSV
// lines; capital and interest fall on the current or the overdue side,
// the covered reserve is the previous pre-closing's. By hand, the
// instalments falling due on 01/02 (745.60 of capital) and 01/03 (760.51):
// - 31/01: nothing due, 0 days, reserve 1 % of 10,000.00 = 100.00; 30 days
//   of interest on 10,000.00 at 24 %: 10,000 x 24 x 30 / 36,000 = 200.00.
// - 28/02: 27 days since 01/02, reserve 15 % = 1,500.00; 58 days of
//   interest, 386.666... -> 386.67, and arrears 745.60 x 36 x 27 / 36,000
//   = 20.1312 -> 20.13, current: 406.80.
// - 31/03: 58 days, past the 30: overdue, reserve 30 % = 3,000.00. The
//   interest stopped once 01/02 was more than 30 days behind: the last
//   day that accrued is 03/03, 61 days, 406.666... -> 406.67; arrears
//   745.60 x 36 x 58 / 36,000 = 43.2448 -> 43.24 and 760.51 x 36 x 30 /
//   36,000 = 22.8153 -> 22.82: 406.67 + 43.24 + 22.82 = 472.73.
TEST_F(DesagregadoTest, TresPrecierresLlenanTablaYArchivos) {
  abreConPrestamo();
  EXPECT_TRUE(respuestas.cajas.empty());
  FXTable* tabla = ventana->getTabla();
  ASSERT_EQ(tabla->getNumRows(), 13);
  ASSERT_EQ(tabla->getNumColumns(), 9);
  const std::vector<std::vector<std::string>> filas = {
      {"31/01/2025", "PR00000001", "0", "10,000.00", "0.00", "200.00", "0.00", "100.00", "0.00"},
      {"28/02/2025", "PR00000001", "27", "10,000.00", "0.00", "406.80", "0.00", "1,500.00", "100.00"},
      {"31/03/2025", "PR00000001", "58", "0.00", "10,000.00", "0.00", "472.73", "3,000.00", "1,500.00"}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(tabla->getItemText(i, c).text(), filas[i][c]) << i << "," << c;
  EXPECT_EQ(tabla->getItemText(3, 0), "");
  EXPECT_EQ(tabla->getColumnText(7), "Reservas requeridas");
  EXPECT_EQ(tabla->getItemJustify(0, 6) & FXTableItem::RIGHT, FXTableItem::RIGHT);

  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find(FXStringFormat("31/03/2025 PR00000001 58 %15s %15s %15s %15s %15s %15s\r\n", "0.00",
                                      "10,000.00", "0.00", "472.73", "3,000.00", "1,500.00")
                           .text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "31/01/2025,PR00000001,0,10000.000000,0.000000,200.000000,0.000000,100.000000,0.000000\n"
            "28/02/2025,PR00000001,27,10000.000000,0.000000,406.800000,0.000000,1500.000000,100.000000\n"
            "31/03/2025,PR00000001,58,0.000000,10000.000000,0.000000,472.730000,3000.000000,1500.000000\n");
}

// Printing hands over the file written at opening, twice if asked twice,
// without asking the server again: April's pre-closing, run after the
// dialog opened, adds a row the server would now answer.
TEST_F(DesagregadoTest, ImprimirMandaElMismoArchivo) {
  abreConPrestamo();
  precierre("2025-04-30");
  enDia("");
  ASSERT_EQ(valor(sqlf("select count(*) from movimientosprecierre(%li)", prestamo.getPrestamoID())), "4");
  manda(Desagregadoprestamo_Window::ID_IMPRIME);
  manda(Desagregadoprestamo_Window::ID_IMPRIME);
  EXPECT_EQ(carpeta.bitacora(2), "lpr\t-l\treporte.txt\nlpr\t-l\treporte.txt\n");
  EXPECT_EQ(lineas(carpeta.lee("reporte.csv")).size(), 3u);
}

}  // namespace
