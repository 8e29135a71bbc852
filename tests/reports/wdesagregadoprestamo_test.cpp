/*
 * Checks a loan's month-by-month breakdown in three places: the dialog's table, reporte.txt and
 * reporte.csv. The fixture grants the loan, stores its pre-closings and keeps the loan's ids in a
 * shared record; each test then opens the dialog on that record. Opening alone fills the table and
 * writes both files, so rows must be stored before it, and a later print command just sends the
 * text file to the spooler.
 */
#include "reports/wdesagregadoprestamo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "lineacsv.h"
#include "precorte.h"
#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan with three monthly pre-closings, the last one past the type's 30
// days to past-due; the dialog opens on it.
class DesagregadoTest : public ReporteBDTest<Desagregadoprestamo_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    // A fatal assertion in the base SetUp ends that function alone, so without this check the
    // inserts below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    const long id = otorgaPrestamo("F", "PR00000001");
    // Each entry is the inside of a JSON object without braces; the loop puts the shared keys,
    // ending in a comma, before it and the closing brace after it.
    const char* cierres[] = {
        R"("periodo": 1, "fechacierre": "2027-01-31", "diasvencidos": 0, "saldoprestamo": 10000,
            "reservacalculada": 100, "interesdevengadomenoravencido": 200)",
        R"("periodo": 2, "fechacierre": "2027-02-28", "diasvencidos": 27, "saldoprestamo": 10000,
            "reservacalculada": 1500, "interesdevengadomenoravencido": 386.67, "interesdevmormenor": 26.5)",
        R"("periodo": 3, "fechacierre": "2027-03-31", "diasvencidos": 58, "saldoprestamo": 10000,
            "reservacalculada": 3000, "interesdevengadomayoravencido": 593.33, "interesdevmormayor": 56)"};
    for (const char* cierre : cierres)
      ejecuta(sqlPrecorte(sqlf(R"({"ejercicio": 2027, "prestamoid": %li, "diastraspasoavencida": 30, )", id) +
                          cierre + "}"));
    prestamo.setPrestamoID(id);
    prestamo.setSocioID(socioId);
  }
  void abreConPrestamo() {
    ventana = new Desagregadoprestamo_Window(app.getRootWindow(), prestamo);
    ventana->create();
  }

  cPrestamos prestamo;
};

// 13 rows (the three pre-closings and ten spare), three text and CSV
// lines; capital and interest fall on the current or the overdue side,
// the covered reserve is the previous pre-closing's.
TEST_F(DesagregadoTest, TresPrecierresLlenanTablaYArchivos) {
  abreConPrestamo();
  EXPECT_TRUE(respuestas.cajas.empty());
  FXTable* tabla = ventana->getTabla();
  ASSERT_EQ(tabla->getNumRows(), 13);
  ASSERT_EQ(tabla->getNumColumns(), 9);
  // Interest adds the ordinary and default accruals: February 386.67 + 26.50 = 413.17, March
  // 593.33 + 56.00 = 649.33. February's 27 days stay within the 30, so its amounts are current;
  // March's 58 exceed them and move capital and interest to the overdue columns. January has no
  // earlier pre-closing, hence a covered reserve of 0.00.
  const std::vector<std::vector<std::string>> filas = {
      {"31/01/2027", "PR00000001", "0", "10,000.00", "0.00", "200.00", "0.00", "100.00", "0.00"},
      {"28/02/2027", "PR00000001", "27", "10,000.00", "0.00", "413.17", "0.00", "1,500.00", "100.00"},
      {"31/03/2027", "PR00000001", "58", "0.00", "10,000.00", "0.00", "649.33", "3,000.00", "1,500.00"}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(tabla->getItemText(i, c).text(), filas[i][c]) << i << "," << c;
  EXPECT_EQ(tabla->getItemText(3, 0), "");
  EXPECT_EQ(tabla->getColumnText(7), "Reservas requeridas");
  // The justification value can carry other flags, so the mask tests the right-aligned bit alone.
  EXPECT_EQ(tabla->getItemJustify(0, 6) & FXTableItem::RIGHT, FXTableItem::RIGHT);

  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find(FXStringFormat("31/03/2027 PR00000001 58 %15s %15s %15s %15s %15s %15s\r\n", "0.00",
                                      "10,000.00", "0.00", "649.33", "3,000.00", "1,500.00")
                           .text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "31/01/2027,PR00000001,0,10000.000000,0.000000,200.000000,0.000000,100.000000,0.000000\n"
            "28/02/2027,PR00000001,27,10000.000000,0.000000,413.170000,0.000000,1500.000000,100.000000\n"
            "31/03/2027,PR00000001,58,0.000000,10000.000000,0.000000,649.330000,3000.000000,1500.000000\n");
}

// Printing hands over the file written at opening, twice if asked twice,
// without asking the server again.
TEST_F(DesagregadoTest, ImprimirMandaElMismoArchivo) {
  abreConPrestamo();
  // With the rows gone, a fresh query would find no pre-closings, so the three CSV lines checked
  // below must date from the opening.
  ejecuta("delete from precorte");
  manda(Desagregadoprestamo_Window::ID_IMPRIME);
  manda(Desagregadoprestamo_Window::ID_IMPRIME);
  EXPECT_EQ(carpeta.bitacora(2), "lpr\t-l\treporte.txt\nlpr\t-l\treporte.txt\n");
  EXPECT_EQ(lineas(carpeta.lee("reporte.csv")).size(), 3u);
}

}  // namespace
