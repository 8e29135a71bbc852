#ifndef TESTS_REPORTS_REPORTEBD_H
#define TESTS_REPORTS_REPORTEBD_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/parametros.h"
#include "loans/prestamobd.h"
#include "support/carpetareporte.h"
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
    carpeta = std::make_unique<CarpetaDeReporte>();
    dir = carpeta->dir;
    gReportesLaser = 0;
  }
  void TearDown() override {
    delete ventana;
    carpeta.reset();
    PrestamoBDTest::TearDown();
  }

  void abre() {
    ventana = new Dialogo(app.getRootWindow());
    ventana->create();
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }

  static std::string lee(const std::string& ruta) { return CarpetaDeReporte::lee(ruta); }
  // What the spooler was handed, waiting for it to start.
  std::string bitacora() const { return carpeta->bitacora(); }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  Dialogo* ventana = nullptr;
  std::unique_ptr<CarpetaDeReporte> carpeta;
  std::string dir;
};

#endif
