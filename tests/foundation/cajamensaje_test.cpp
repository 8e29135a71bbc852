#include "foundation/cajamensaje.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "support/captura.h"
#include "support/disposicion.h"
#include "support/ventanas.h"

namespace {

using Botones = std::vector<std::pair<std::string, FXSelector>>;

// Each label a user reads (its letter underlined, reached with Alt) and the
// answer that button gives, in the order the box shows them; the box,
// Spanish labels and all, shows every button whole.
TEST(CajaMensajeTest, LosBotonesDicenEnEspanolLaRespuestaQueDan) {
  FXApp& app = aplicacionPruebas();
  const struct {
    FXuint opciones;
    Botones botones;
  } casos[] = {
      {MBOX_OK, {{"Aceptar", FXMessageBox::ID_CLICKED_OK}}},
      {MBOX_OK_CANCEL,
       {{"Aceptar", FXMessageBox::ID_CLICKED_OK}, {"Cancelar", FXMessageBox::ID_CLICKED_CANCEL}}},
      {MBOX_YES_NO, {{"Sí", FXMessageBox::ID_CLICKED_YES}, {"No", FXMessageBox::ID_CLICKED_NO}}},
      {MBOX_YES_NO_CANCEL,
       {{"Sí", FXMessageBox::ID_CLICKED_YES},
        {"No", FXMessageBox::ID_CLICKED_NO},
        {"Cancelar", FXMessageBox::ID_CLICKED_CANCEL}}},
  };
  for (TipoCaja tipo : {TipoCaja::Error, TipoCaja::Advertencia, TipoCaja::Informacion, TipoCaja::Pregunta}) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(static_cast<int>(tipo));
      SCOPED_TRACE(caso.opciones);
      CajaMensaje caja(app.getRootWindow(), tipo, caso.opciones, "Poliza", "Registrar ?");
      caja.create();
      caja.show(PLACEMENT_SCREEN);
      Botones botones;
      for (FXButton* boton : todos<FXButton>(&caja)) {
        botones.emplace_back(boton->getText().text(), boton->getSelector());
        const FXuint letra = std::tolower(static_cast<unsigned char>(boton->getText()[0]));
        EXPECT_TRUE(caja.getAccelTable()->hasAccel(MKUINT(letra, ALTMASK))) << boton->getText().text();
      }
      EXPECT_EQ(botones, caso.botones);
      EXPECT_EQ(controlesFueraDeVista(caja), std::vector<std::string>{});
      if (tipo == TipoCaja::Pregunta && caso.opciones == MBOX_YES_NO) capturaVentana(caja, "pregunta.png");
    }
  }
}

// A listing longer than a box can show is shown whole, in a text that
// scrolls inside a box that fits the screen; a short one stays a message.
TEST(CajaMensajeTest, UnTextoLargoSeVeEnteroEnUnaCajaQueCabe) {
  FXApp& app = aplicacionPruebas();
  FXString largo;
  for (int i = 1; i <= 300; ++i) largo += FXStringFormat("Prestamo %04d  Saldo: 1,000.00\n", i);
  const struct {
    FXString texto;
    bool esLargo;
  } casos[] = {{"Registrar ?", false},
               {FXString('x', 1999), false},
               {FXString('x', 2001), true},
               {largo, true},
               {FXString("uno\ndos\n"), false}};
  for (const auto& caso : casos) EXPECT_EQ(esTextoLargo(caso.texto), caso.esLargo) << caso.texto.length();

  CajaTextoLargo caja(app.getRootWindow(), TipoCaja::Error, "Error en Validación", largo);
  caja.create();
  caja.show(PLACEMENT_SCREEN);
  EXPECT_EQ(busca<FXText>(&caja)->getText(), largo);
  EXPECT_LE(caja.getHeight(), app.getRootWindow()->getHeight());
  EXPECT_EQ(controlesFueraDeVista(caja), std::vector<std::string>{});
  capturaVentana(caja, "texto-largo.png");
}

}  // namespace
