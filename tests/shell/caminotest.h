#ifndef TESTS_SHELL_CAMINOTEST_H
#define TESTS_SHELL_CAMINOTEST_H

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aperturatest.h"
#include "loans/wsolicitudprestamo.h"
#include "members/busqueda.h"
#include "support/teclado.h"

// The whole demo of branch centro, and a user holding the demo manager's
// modules and till (or another demo user's, by the subclass's choice),
// logged in through the real main window.
class CaminoPrestamoTest : public AperturaTestDe<Caja> {
protected:
  void SetUp() override {
    AperturaTestDe<Caja>::SetUp();
    if (HasFatalFailure()) return;
    ingresaEnLaDemo();
  }

  // Caption and text of each box since the last call.
  Cajas vistas() {
    Cajas c = cajas();
    respuestas.cajas.clear();
    return c;
  }
  template <class T = FXButton>
  static T& boton(const FXWindow* ventana, const char* texto) {
    T* b = busca<T>(ventana, [texto](T* w) { return w->getText() == texto; });
    if (!b) ADD_FAILURE() << "no hay botón " << texto;
    return *b;
  }
  // The button that sends a command to its window (an icon without text).
  static FXButton& botonDe(const FXWindow* ventana, FXSelector id) {
    FXButton* b = busca<FXButton>(ventana, [id](FXButton* w) { return w->getSelector() == id; });
    if (!b) ADD_FAILURE() << "no hay botón del comando " << id;
    return *b;
  }
  // A field reached by its caption (or the first of the row beside it, as
  // a date with its calendar button): a click in it, then what is typed.
  static void llena(const FXWindow* ventana, const char* etiqueta, const char* texto) {
    FXTextField* campo = campoDe(ventana, etiqueta);
    if (FXComposite* fila = campo ? nullptr : campoDe<FXComposite>(ventana, etiqueta))
      campo = dynamic_cast<FXTextField*>(fila->getFirst());
    ASSERT_NE(campo, nullptr) << etiqueta;
    clicEnMedio(*campo);
    campo->setFocus();
    campo->selectAll();
    FXWindow& tope = *campo->getShell();
    pulsaTecla(tope, KEY_BackSpace);
    escribe(tope, texto);
  }
  // A list reached by its caption, moved with the arrow keys to the entry
  // whose text is given.
  static void eligeEn(const FXWindow* ventana, const char* etiqueta, const char* entrada) {
    FXComboBox* lista = campoDe<FXComboBox>(ventana, etiqueta);
    ASSERT_NE(lista, nullptr) << etiqueta;
    for (int i = 0; i <= lista->getNumItems() && lista->getText() != entrada; ++i)
      pulsaTecla(*lista, i < lista->getNumItems() ? KEY_Down : KEY_Up);
    ASSERT_EQ(std::string(lista->getText().text()), entrada)
        << etiqueta << (lista->isEnabled() ? "" : " (apagada)");
  }
  // A tab of a tab book by its caption.
  static void pestana(const FXWindow* ventana, const char* titulo) {
    clicEnMedio(boton<FXTabItem>(ventana, titulo));
  }
  // A dialog run by a key or a click, played on screen by the script given;
  // it counts as accepted when the script closed it.
  void alAbrir(std::function<void(FXDialogBox&)> teclas) {
    respuestas.alEjecutar([teclas](FXDialogBox& dialogo) -> FXuint {
      dialogo.create();
      dialogo.show(PLACEMENT_SCREEN);
      disponTodo(dialogo);
      teclas(dialogo);
      return dialogo.shown() ? 0 : 1;
    });
  }
  // The movement dialog F4 or F5 opens, typed as a teller does: the
  // movement's type, Tab, the amount, Enter.
  void alCapturar(const std::string& tipo, const std::string& importe) {
    alAbrir([tipo, importe](FXDialogBox& captura) {
      escribe(captura, tipo.c_str());
      pulsaTecla(captura, KEY_Tab);
      escribe(captura, importe.c_str());
      pulsaTecla(captura, KEY_Return);
    });
  }
  // The member search played as a user does: a name in the filter, the
  // search, the first row, "&Aceptar".
  void buscaSocio(const char* apellido) {
    alAbrir([apellido](FXDialogBox& d) {
      auto& busqueda = dynamic_cast<BusquedaPersonas_Window&>(d);
      escribe(*busqueda.campoFiltro(), apellido);
      clicEnMedio(*busqueda.campoFiltro()->getNext());
      ASSERT_GT(busqueda.lista()->getNumItems(), 0);
      clic(*busqueda.lista(), 5, 5);
      clicEnMedio(boton(&d, "Aceptar"));
    });
  }
  SolicitudPrestamo_Window* solicitud() {
    return dynamic_cast<SolicitudPrestamo_Window*>(ventanaAbierta(area(), Caja::ID_SOLICITUDPRESTAMO));
  }
};

#endif
