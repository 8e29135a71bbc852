/*
 * Checks the text that Reporte writes to reporte.txt and how that file is sent to the printer.
 * Each test runs inside a fresh temporary folder with the global report parameters set, because
 * the report is found by its relative name. A helper drives a whole report in order, headings,
 * Begin, one Imprime per row, End, and returns the bytes of the file. The tests compare them with
 * a golden file or look for page headers and form feeds in them.
 */
#include "foundation/reporte.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"

namespace {

// A file that cannot be opened gives an empty string; the wait for the printer log relies on this
// while the log does not exist yet.
std::string lee(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  std::ostringstream todo;
  todo << in.rdbuf();
  return todo.str();
}

// Every test writes in its own folder, where the report windows would write
// "reporte.txt", with the company and user parameters of the login.
class ReporteTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char plantilla[] = "/tmp/coop-reporte-XXXXXX";
    dir = mkdtemp(plantilla);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::strcpy(gnombrecaja, "CAJA POPULAR DEL VALLE");
    std::strcpy(gsucid, "02");
    std::strcpy(gsucursal, "NORTE");
    // These globals outlive a test, so the laser settings are cleared before each one.
    gReportesLaser = 0;
    gLetraChicaLaser[0] = '\0';
  }
  void TearDown() override {
    // Leaves the folder first, so that the process does not keep a deleted working directory.
    ASSERT_EQ(chdir("/"), 0);
    std::system(("rm -rf " + dir).c_str());
  }

  // The typical report command: dashes, column titles, dashes, then rows.
  std::string escribe(int filas, const char* enc4 = "") {
    Reporte reporte(gnombrecaja, "SALDOS DE AHORRO", "Numero de socio", "", "", "", "", "", 0, 0);
    reporte.Enc1(std::string(38, '-').c_str());
    reporte.Enc2("Socio  Nombre                    Saldo");
    reporte.Enc3(std::string(38, '-').c_str());
    reporte.Enc4(enc4);
    FILE* f = abreReporte();
    if (!f) return "";
    reporte.Begin(f);
    for (int i = 1; i <= filas; ++i) {
      char linea[64];
      // 5 digits, 2 blanks, 22 for the name and 9 for the amount make 38 columns, the width of the
      // dashes.
      std::snprintf(linea, sizeof linea, "%05d  %-22s%9.2f", i, ("Socio numero " + std::to_string(i)).c_str(),
                    i * 100.0);
      reporte.Imprime(f, linea);
    }
    reporte.End(f);
    // Closing writes out what is still buffered; reading the file before this could miss its end.
    std::fclose(f);
    return lee("reporte.txt");
  }

  // The print date changes with every run: each must look like one, and is
  // then replaced by a fixed mark.
  static std::string enmascaraFecha(std::string texto) {
    const std::string etiqueta = "Fecha de Impresion: ";
    const std::regex fecha(R"(\d\d/\d\d/\d{4}  \d\d:\d\d:\d\d [AP]M)");
    for (size_t p = texto.find(etiqueta); p != std::string::npos; p = texto.find(etiqueta, p + 1)) {
      const size_t inicio = p + etiqueta.size();
      EXPECT_TRUE(std::regex_match(texto.substr(inicio, 23), fecha)) << texto.substr(inicio, 23);
      // The mark has the same 23 characters as a date, so everything after it keeps its column.
      texto.replace(inicio, 23, "dd/mm/aaaa  hh:mm:ss XM");
    }
    return texto;
  }

  static size_t cuenta(const std::string& texto, const std::string& pieza) {
    size_t n = 0;
    for (size_t p = texto.find(pieza); p != std::string::npos; p = texto.find(pieza, p + 1)) ++n;
    return n;
  }

  std::string dir;
};

TEST_F(ReporteTest, LaLinea53EmpiezaLaSegundaPaginaConSuEncabezado) {
  const std::string esperado = lee(TEST_SOURCE_DIR "/foundation/reporte_dos_paginas.golden");
  ASSERT_FALSE(esperado.empty());
  EXPECT_EQ(enmascaraFecha(escribe(53)), esperado);
}

TEST_F(ReporteTest, SinFilasQuedanUnEncabezadoYElAvanceFinal) {
  const std::string texto = escribe(0);
  EXPECT_EQ(cuenta(texto, "Num. de Pag.:"), 1u);
  EXPECT_EQ(cuenta(texto, "\f\r"), 1u);
  EXPECT_EQ(texto.substr(texto.size() - 4), "\r\n\f\r");
}

TEST_F(ReporteTest, ConElEncabezado4LaPaginaTiene51Filas) {
  const std::string texto = escribe(52, "       (saldos al cierre del dia)");
  // One form feed separates the two pages and one ends the report.
  EXPECT_EQ(cuenta(texto, "\f\r"), 2u);
  const size_t salto = texto.find("\f\r");
  // rfind looks back from the page break and so searches page one only; the searches that start at
  // salto see page two.
  EXPECT_NE(texto.rfind("00051  Socio", salto), std::string::npos);
  // The heading's 26 characters and two line ends of two characters make 30: row 52 starts right
  // after the blank line below the heading.
  EXPECT_EQ(texto.find("00052  Socio"), texto.find("(saldos al cierre del dia)\r\n\r\n", salto) + 30);
  EXPECT_NE(texto.find("Num. de Pag.:   2", salto), std::string::npos);
}

TEST_F(ReporteTest, LaPrimeraPaginaEsLaUnoAunqueSeConstruyaConOtra) {
  Reporte reporte(gnombrecaja, "CARTERA", "Fecha", "", "", "", "", "", 7, 40);
  FILE* f = abreReporte();
  ASSERT_NE(f, nullptr);
  reporte.Begin(f);
  reporte.End(f);
  std::fclose(f);
  const std::string texto = lee("reporte.txt");
  EXPECT_NE(texto.find("Num. de Pag.:   1\r\n"), std::string::npos);
  // Headings 1 to 3 are written even when empty; 4 and 5 only when set.
  EXPECT_NE(texto.find("Num. de Pag.:   1\r\n\r\n\r\n\r\n\r\n\f\r"), std::string::npos);
}

TEST_F(ReporteTest, LaImpresoraLaserRecibeAntesSuLetraChica) {
  gReportesLaser = 1;
  std::strcpy(gLetraChicaLaser, "\x1b(s16.66H");
  // Finding it at position 0 means the file starts with it. The literal is split after \x12
  // because a hex escape would also swallow the C and A of CAJA as digits.
  EXPECT_EQ(escribe(1).rfind("\x1b(s16.66H\x12"
                             "CAJA POPULAR",
                             0),
            0u);
  gReportesLaser = 0;
  EXPECT_EQ(escribe(1).rfind("\x12"
                             "CAJA POPULAR",
                             0),
            0u);
}

TEST_F(ReporteTest, ImprimirPasaLaLineaDeComandoSinShell) {
  const std::string bitacora = dir + "/bitacora";
  // Must be set before printing, since the launched command inherits the environment. Its
  // arguments then appear in this log, one line per call, joined by tabs.
  setenv("STANDIN_LOG", bitacora.c_str(), 1);
  Reporte reporte;
  EXPECT_TRUE(reporte.Imprimir());
  EXPECT_TRUE(mandaImprimir("lpr  reporte.txt"));
  // A shell would end the command at the semicolon and run touch. Here it stays part of an
  // ordinary argument, and the last check confirms that the file was not created.
  EXPECT_TRUE(mandaImprimir("lpr reporte.txt;touch " + FXString(dir.c_str()) + "/ejecutado"));
  // The launcher returns once the spooler is started in the background.
  std::string lineas;
  // Waits at most five seconds, 100 times 50 ms, for the three lines. Background jobs may finish
  // in any order, so each line is then looked for anywhere in the log.
  for (int i = 0; i < 100 && cuenta(lineas = lee(bitacora), "\n") < 3; ++i) usleep(50000);
  EXPECT_NE(lineas.find("lpr\t-l\treporte.txt\n"), std::string::npos) << lineas;
  EXPECT_NE(lineas.find("lpr\treporte.txt\n"), std::string::npos) << lineas;
  EXPECT_NE(lineas.find("lpr\treporte.txt;touch\t" + dir + "/ejecutado\n"), std::string::npos) << lineas;
  EXPECT_NE(access((dir + "/ejecutado").c_str(), F_OK), 0);
}

}  // namespace
