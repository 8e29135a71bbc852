/*
 * Tests the pre-closing dialog end to end against a database: they load loans, send the dialog its
 * commands and check what it leaves behind. The print command fills the precorte table, which the
 * reserve tests query directly. The consult command writes those rows to reporte.csv, which the
 * export tests read back and split into fields. Each export therefore needs a pre-closing run
 * first. The fixture's loan, dialog and working folder are built anew for each test.
 */
#include "accounting/wprecierre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "conperiodos.h"
#include "support/carpeta.h"
#include "support/sucursales.h"

namespace {

// Splits on every comma and leaves quotation marks in the field, so the expected values below
// include them. A comma inside quotes would split too.
std::vector<std::string> partes(const std::string& linea) {
  std::vector<std::string> campos;
  std::stringstream texto(linea);
  std::string campo;
  while (std::getline(texto, campo, ',')) campos.push_back(campo);
  // getline yields nothing after a final comma, so the empty last field is added by hand: "a,b,"
  // gives three fields, not two.
  if (!linea.empty() && linea.back() == ',') campos.emplace_back();
  return campos;
}

// The pre-closing dialog, writing "reporte.csv" in the test's own folder. A loan of 10,000.00 whose only
// instalment fell due 40 days before 30 April 2024.
class PreCierreTest : public PeriodosTest {
protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    if (HasFatalFailure()) return;
    prestamo("PR01", 10000, 24, "2024-01-10", "2024-03-21");
    dialogo = new PreCierre_Window(caja);
    dialogo->create();
    campoDe(dialogo, "Fecha:")->setText("30/04/2024");
  }
  // Runs even when SetUp stopped early; the dialog is then still null and delete does nothing. The
  // dialog goes before the base fixture is torn down, since it was built on top of it.
  void TearDown() override {
    delete dialogo;
    PeriodosTest::TearDown();
  }
  // The affirmative answer is set before the command is sent, because manda returns only once the
  // command has been handled.
  void corre() {
    respuestas.respondeSi();
    manda(dialogo, PreCierre_Window::ID_IMPRIME);
  }
  // The export's lines; the preview that shows them is closed at once.
  std::vector<std::string> consulta() {
    // Must be set before the command is sent. This fixture's consulta hides the base's SQL one, so
    // queries in the tests name PeriodosTest::consulta.
    respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
    manda(dialogo, PreCierre_Window::ID_CONSULTA);
    std::stringstream archivo(carpeta.lee("reporte.csv"));
    std::vector<std::string> lineas;
    for (std::string linea; std::getline(archivo, linea);) lineas.push_back(linea);
    return lineas;
  }

  CarpetaDeTrabajo carpeta;
  PreCierre_Window* dialogo = nullptr;
};

TEST_F(PreCierreTest, CuarentaDiasVencidosReservanElTreintaPorCiento) {
  corre();
  // From 21 March to 30 April are 10 + 30 = 40 days, and 30% of 10,000.00 is 3,000.00.
  EXPECT_EQ(
      PeriodosTest::consulta("select diasvencidos || ' ' || porcentajeaplicado || ' ' || reservacalculada || "
                             "' ' || saldovencidomenoravencido || ' ' || noamorvencidas from precorte"),
      "40 30.0000 3000.00 10000.00 1");
  // Run again, the period's rows are replaced, not added to.
  corre();
  EXPECT_EQ(PeriodosTest::consulta("select count(*) from precorte"), "1");
}

// Each reserve range from its first day to the day before the next one's,
// and the overdue balance under "menor" up to the type's 90 days and
// under "mayor" after: loans of 1,234.50 whose only instalment fell due the
// days given before 30 April 2024 (0: due that very day). The reserves
// worked by hand, half cents rounded up.
TEST_F(PreCierreTest, CadaRangoDeReservaVaDeSuPrimerDiaAlDiaAntesDelSiguiente) {
  struct Caso {
    const char* vence;
    const char* esperado;  // days, percentage, reserve, overdue "menor" and "mayor"
  };
  // The dates come in pairs on both sides of each limit: 29 February is 61 days back (31 of March
  // and 30 of April) and takes 50%, 1 March is 60 and takes 30%. At 15%, 1,234.50 gives 185.175,
  // hence 185.18.
  const std::vector<Caso> casos = {
      {"2024-04-30", "0 1.0000 12.35 1234.50 0.00"},       {"2024-04-29", "1 4.0000 49.38 1234.50 0.00"},
      {"2024-04-23", "7 4.0000 49.38 1234.50 0.00"},       {"2024-04-22", "8 15.0000 185.18 1234.50 0.00"},
      {"2024-03-31", "30 15.0000 185.18 1234.50 0.00"},    {"2024-03-30", "31 30.0000 370.35 1234.50 0.00"},
      {"2024-03-01", "60 30.0000 370.35 1234.50 0.00"},    {"2024-02-29", "61 50.0000 617.25 1234.50 0.00"},
      {"2024-02-01", "89 50.0000 617.25 1234.50 0.00"},    {"2024-01-31", "90 75.0000 925.88 1234.50 0.00"},
      {"2024-01-30", "91 75.0000 925.88 0.00 1234.50"},    {"2024-01-01", "120 75.0000 925.88 0.00 1234.50"},
      {"2023-12-31", "121 90.0000 1111.05 0.00 1234.50"},  {"2023-11-02", "180 90.0000 1111.05 0.00 1234.50"},
      {"2023-11-01", "181 100.0000 1234.50 0.00 1234.50"},
  };
  std::string esperado;
  for (size_t i = 0; i < casos.size(); ++i) {
    // References run from R100 to R114, all of the same length, so ordering them as text in the
    // query keeps the order of the cases.
    prestamo(("R" + std::to_string(100 + i)).c_str(), 1234.5, 24, "2023-06-01", casos[i].vence);
    // Joined with the same "; " as string_agg, so one comparison covers all the cases and a
    // failure shows both whole lists.
    esperado += (i ? "; " : "") + std::string(casos[i].esperado);
  }
  corre();
  EXPECT_EQ(
      PeriodosTest::consulta(
          "select string_agg(c.diasvencidos || ' ' || c.porcentajeaplicado || ' ' || c.reservacalculada || "
          "' ' || c.saldovencidomenoravencido || ' ' || c.saldovencidomayoravencido, '; ' order by "
          "p.referenciaprestamo) from precorte c join prestamos p using (prestamoid) where "
          "p.referenciaprestamo like 'R%'"),
      esperado);
}

TEST_F(PreCierreTest, ElArchivoTieneSusColumnasUnaLineaPorPrestamoYLosTotales) {
  corre();
  const std::vector<std::string> lineas = consulta();
  // Heading, one loan and totals. The sizes are asserted, not just expected, because the indexing
  // that follows would run past the end of a shorter vector.
  ASSERT_EQ(lineas.size(), 3u);
  const std::vector<std::string> encabezado = partes(lineas[0]);
  ASSERT_EQ(encabezado.size(), 46u);
  EXPECT_EQ(encabezado[3], "periodo");
  EXPECT_EQ(encabezado[42], "periodo");
  const std::vector<std::string> fila = partes(lineas[1]);
  ASSERT_EQ(fila.size(), 46u) << lineas[1];
  EXPECT_EQ(fila[0], "\"           0001\"");
  EXPECT_EQ(fila[1], "\"'              PR01\"");
  EXPECT_EQ(fila[2], "2024");
  EXPECT_EQ(fila[3], " 4");
  EXPECT_EQ(fila[4], "30/04/2024");
  EXPECT_EQ(fila[5], "   40");
  EXPECT_EQ(fila[8], "10000.000000");
  EXPECT_EQ(fila[9], "3000.000000");
  EXPECT_EQ(fila[20], " ");
  EXPECT_EQ(fila[28], "\"Juan Perez Luna\"");
  EXPECT_EQ(fila[40], "\"CONSUMO\"");
  // The second "periodo" column is the loan's length in days, 10 January to 21 March 2024: 21 + 29
  // + 21 = 71.
  EXPECT_EQ(fila[42], "71.000000");
  const std::vector<std::string> totales = partes(lineas[2]);
  ASSERT_EQ(totales.size(), 28u) << lineas[2];
  EXPECT_EQ(totales[8], "10000.000000");
  EXPECT_EQ(totales[9], "3000.000000");
  EXPECT_EQ(totales[26], "24.000000");
  EXPECT_EQ(totales[7], "");
}

// Ticked, the export brings the rows of every branch.
TEST_F(PreCierreTest, ConsolidadoTraeLasFilasDeLasDosSucursales) {
  // This run covers the fixture's branch; the rows of norte come from calling its own precierre
  // for the same date, before the export is asked for.
  corre();
  ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  ejecutaAdmin(
      "insert into norte.tipoprestamo (tipoprestamoid, desctipoprestamo, estatus) values ('CON', 'Consumo', "
      "1);"
      "insert into norte.prestamos (tipoprestamoid, socioid, clavefinalidad, referenciaprestamo, "
      "montoprestamo,"
      "  saldoprestamo, numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria)"
      "  select 'CON', min(socioid), 'CON', 'NO01', 5000, 5000, 1, '2024-01-01', '2024-12-31', 20, 0 "
      "  from norte.socio;"
      "select norte.precierre('30/04/2024')");
  dialogo->getConsolidado()->setCheck(true);
  const std::vector<std::string> lineas = consulta();
  // Heading, one loan per branch and a single totals line, which adds both: 10,000.00 + 5,000.00.
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_EQ(partes(lineas[1])[1], "\"'              PR01\"");
  EXPECT_EQ(partes(lineas[2])[1], "\"'              NO01\"");
  EXPECT_EQ(partes(lineas[3])[8], "15000.000000");
}

TEST_F(PreCierreTest, SiNoPuedeEscribirElArchivoLoDice) {
  corre();
  // A directory already holding the file's name makes opening it for writing fail whatever the
  // user's permissions, root included.
  ASSERT_EQ(mkdir((carpeta.ruta() + "/reporte.csv").c_str(), 0700), 0);
  respuestas.cajas.clear();
  // Sent directly and not through consulta(), which would go on to read back a file that was never
  // written.
  manda(dialogo, PreCierre_Window::ID_CONSULTA);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", "No se pudo escribir el archivo reporte.csv"}}));
}

}  // namespace
