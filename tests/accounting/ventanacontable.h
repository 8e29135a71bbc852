#ifndef TESTS_ACCOUNTING_VENTANACONTABLE_H
#define TESTS_ACCOUNTING_VENTANACONTABLE_H

#include <fx.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conpolizas.h"
#include "foundation/parametros.h"
#include "support/ventanas.h"

// The accountant's windows over the demo chart plus a small chart of their
// own: 1100 accumulates, 1101 (under it) and 2101 take postings. The
// windows open in the MDI area of a main window of the test's; every box
// is answered by script.
class VentanaContableTest : public PolizaTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    PolizaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, "
        "naturaleza) values ('1100', null, '0', 'Activo circulante', 'C', 'D'), "
        "('1101', '1100', '0', 'Caja chica', 'A', 'D'), ('2101', null, '1', 'Depositos de ahorro', 'A', "
        "'A')");
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
    gPreguntaPeriodo = 0;
    gFormatoPoliza = 0;
    gAltaSucursales = 0;
    gReportesLaser = 0;
    principal = new FXMainWindow(&app, "Contabilidad", nullptr, nullptr, DECOR_ALL, 0, 0, 1100, 760);
    area = new FXMDIClient(principal, LAYOUT_FILL);
    principal->create();
    principal->show();
  }
  void TearDown() override {
    delete principal;
    PolizaTest::TearDown();
  }

  // Types into a field as a user does: its data target follows.
  static void escribe(FXTextField* campo, const char* texto) {
    ASSERT_NE(campo, nullptr) << texto;
    campo->setText(texto);
    campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), (void*)texto);
  }
  // What a field shows once the window has updated its fields.
  std::string muestra(FXTextField* campo) {
    app.forceRefresh();
    return campo->getText().text();
  }
  static void manda(FXObject* ventana, FXSelector id, void* dato = nullptr) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), dato);
  }
  // A drop-down list's choice, as a click on its item.
  static void elige(FXComboBox* lista, int posicion) {
    lista->setCurrentItem(posicion);
    lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
  }
  // Lays a work window out as the event loop would, so a picture shows it.
  void despliega(FXWindow* ventana) {
    principal->layout();
    ventana->layout();
    app.forceRefresh();
  }
  // Caption and text of each box shown since the last call.
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXMainWindow* principal = nullptr;
  FXMDIClient* area = nullptr;
};

#endif
