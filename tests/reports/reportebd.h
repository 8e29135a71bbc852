#ifndef TESTS_REPORTS_REPORTEBD_H
#define TESTS_REPORTS_REPORTEBD_H

#include <gtest/gtest.h>

#include <string>

#include "foundation/parametros.h"
#include "loans/prestamobd.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

// How many times a text holds another.
inline size_t veces(const std::string& texto, const std::string& buscado) {
  size_t n = 0;
  for (size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) ++n;
  return n;
}

// A report dialog over a database with loans (or the base given), run in a
// folder of its own (`carpeta`) where the report files are written and the
// stand-in spooler logs what it is handed. The test builds the dialog in
// `ventana`.
template <class Dialogo, class Base = PrestamoBDTest>
class ReporteBDTest : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    gReportesLaser = 0;
  }
  void TearDown() override {
    delete ventana;
    Base::TearDown();
  }

  void abre() {
    ventana = new Dialogo(app.getRootWindow());
    ventana->create();
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  Dialogo* ventana = nullptr;
  CarpetaDeTrabajo carpeta;
};

#endif
