#ifndef TESTS_BANKS_VENTANABANCOS_H
#define TESTS_BANKS_VENTANABANCOS_H

#include <fx.h>

#include <string>
#include <utility>
#include <vector>

#include "bancosbd.h"
#include "support/ventanas.h"

// The banks' windows over the accounts of BancosBDTest, opened in the work
// area of a main window of the test's; every box is answered by script.
class VentanaBancosTest : public BancosBDTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    BancosBDTest::SetUp();
    if (HasFatalFailure()) return;
    gFormatoPoliza = 0;
    principal = new FXMainWindow(&app, "Bancos", nullptr, nullptr, DECOR_ALL, 0, 0, 1100, 760);
    area = new FXMDIClient(principal, LAYOUT_FILL);
    principal->create();
    principal->show();
  }
  void TearDown() override {
    delete principal;
    BancosBDTest::TearDown();
  }

  static void manda(FXObject* ventana, FXSelector id, void* dato = nullptr) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), dato);
  }
  // A list's choice, as a click on its item.
  template <class Lista>
  static void elige(Lista* lista, int posicion) {
    lista->setCurrentItem(posicion);
    lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
  }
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
