#ifndef TESTS_REPORTS_REPORTEBD_H
#define TESTS_REPORTS_REPORTEBD_H

#include <gtest/gtest.h>

#include <string>

#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/prestamobd.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

// The rule under a report's headings and above its totals.
inline const std::string kLineaRaya = std::string(133, '-') + "\r\n";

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
    if (this->HasFatalFailure()) return;
    gReportesLaser = 0;
    // The loans below run up to 17 months, as their type allows here.
    this->ejecuta("update tipoprestamo set plazomaximo = 540 where tipoprestamoid = 'F'");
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

  // A fixed-instalment loan for purpose "CON" granted on 1 January 2027,
  // its first instalment due on the date given (12 instalments).
  void prestamo(const char* referencia, int monto, const char* primerPago) const {
    this->valor(sqlf(
        "select spiprestamos('%s',%i,%i,12,'2027-01-01','2028-06-01','F',24,36,%li,0,1,1,'%s','HIP',0,'VIG',"
        "'CON',1,2,0,NULL,0,0,0,0,0,0,'2027-01-01','N',0,0,0,0)",
        referencia, monto, monto, this->socioId, primerPago));
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  Dialogo* ventana = nullptr;
  CarpetaDeTrabajo carpeta;
};

#endif
