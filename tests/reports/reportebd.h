#ifndef TESTS_REPORTS_REPORTEBD_H
#define TESTS_REPORTS_REPORTEBD_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/parametros.h"
#include "loans/prestamobd.h"
#include "support/ventanas.h"

// A report dialog over a database with loans, run in a folder of its own
// where the report files are written and the stand-in spooler logs what it
// is handed. The test builds the dialog in `ventana`.
template <class Dialogo>
class ReporteBDTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    char plantilla[] = "/tmp/coop-reporte-XXXXXX";
    dir = mkdtemp(plantilla);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    setenv("STANDIN_LOG", (dir + "/bitacora").c_str(), 1);
    gReportesLaser = 0;
  }
  void TearDown() override {
    delete ventana;
    unsetenv("STANDIN_LOG");
    if (!dir.empty()) {
      EXPECT_EQ(chdir("/"), 0);
      std::system(("rm -rf " + dir).c_str());
    }
    PrestamoBDTest::TearDown();
  }

  void abre() {
    ventana = new Dialogo(app.getRootWindow());
    ventana->create();
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }

  static std::string lee(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    std::stringstream todo;
    todo << archivo.rdbuf();
    return todo.str();
  }
  // What the spooler was handed, waiting for it to start.
  std::string bitacora() const {
    std::string leido;
    for (int i = 0; i < 100 && leido.empty(); ++i, usleep(50000)) leido = lee(dir + "/bitacora");
    return leido;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  Dialogo* ventana = nullptr;
  std::string dir;
};

#endif
