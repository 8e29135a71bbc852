#ifndef TESTS_ACCOUNTING_CONACTIVOS_H
#define TESTS_ACCOUNTING_CONACTIVOS_H

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "accounting/catalogo_activos.h"
#include "accounting/catalogo_cuentas.h"
#include "catalog/catalogo.h"
#include "shell/cajatest.h"

// The demo chart, two currencies, one depreciation type ("Mobiliario")
// posting to the demo's fixed-asset accounts and to two memorandum
// accounts for the tax depreciation, and a user of series A1 holding the
// types', the assets' and both depreciation vouchers' modules, logged in.
class ActivosTest : public CajaTest {
protected:
  static constexpr const char* kActivo = "1-07-01-00-00-00-00";
  static constexpr const char* kAcumulada = "1-07-03-00-00-00-00";
  static constexpr const char* kGasto = "5-03-05-00-00-00-00";
  static constexpr const char* kOrdenDeudora = "6-01-01-00-00-00-00";

  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(
        "insert into moneda (monedaid, monedadescri, monedavalor) values ('DL', 'Dolares', 17), "
        "('MN', 'Pesos', 1)");
    ejecuta(
        std::string("insert into depreciacion (depremoneda, depre_activo, depre_ctadepre, depre_ctagasto, "
                    "depre_ctabaja, depredescripcion, depretasacontable, depretasafiscal, maximodeducible, "
                    "depre_ctaordendeudora, depre_ctaordenacreedora) values ('MN', '") +
        kActivo + "', '" + kAcumulada + "', '" + kGasto + "', '" + kGasto + "', 'Mobiliario', 10, 10, 0, '" +
        kOrdenDeudora + "', '" + kOrdenDeudora + "')");
    tipo = valor("select max(depreciacionid) from depreciacion");
    ingresaCon({"0302", "0303", "0444", "0445"});
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
  }

  // Types into a field as a user does: its data target follows.
  static void escribe(FXTextField* campo, const char* texto) {
    ASSERT_NE(campo, nullptr) << texto;
    campo->setText(texto);
    campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), (void*)texto);
  }
  static void manda(FXObject* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // A drop-down list's choice, as a click on its item.
  static void elige(FXComboBox* lista, int posicion) {
    ASSERT_NE(lista, nullptr);
    lista->setCurrentItem(posicion);
    lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
  }
  // What a field shows once the window has updated its fields.
  std::string muestra(FXTextField* campo) {
    app.forceRefresh();
    return campo->getText().text();
  }
  // Lets the toolkit lay out and paint what is shown, so a picture shows it.
  void pinta() {
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
      app.forceRefresh();
      app.runWhileEvents();
      app.repaint();
      usleep(20000);
    }
  }
  // Caption and text of each box shown since the last call.
  Cajas cajasNuevas() {
    Cajas mostradas = cajas();
    respuestas.cajas.clear();
    return mostradas;
  }

  std::string tipo;
};

#endif
