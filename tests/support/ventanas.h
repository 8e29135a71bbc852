#ifndef TESTS_SUPPORT_VENTANAS_H
#define TESTS_SUPPORT_VENTANAS_H

#include <fx.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/respondedor.h"

// The one toolkit application of a test program, opened on the Xvfb display
// that scripts/test starts.
FXApp& aplicacionPruebas();

// A window test: the application is up and every box is answered by script.
class VentanaTest : public ::testing::Test {
protected:
  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

// Widgets found the way a user finds them: in the order they are laid out,
// opening menus on the way (a menu's pane is not a child of its title, so
// the pane itself is met right after its title or cascade).
template <class T>
using Condicion = std::function<bool(T*)>;

namespace detalle {
void recorre(const FXWindow* raiz, const std::function<bool(FXWindow*)>& visita);
}

// Every widget of a kind under `raiz` that meets the condition.
template <class T>
std::vector<T*> todos(
    const FXWindow* raiz, const Condicion<T>& cumple = [](T*) { return true; }) {
  std::vector<T*> encontrados;
  detalle::recorre(raiz, [&](FXWindow* w) {
    T* t = dynamic_cast<T*>(w);
    if (t && cumple(t)) encontrados.push_back(t);
    return true;
  });
  return encontrados;
}

// The first of them, or nullptr.
template <class T>
T* busca(
    const FXWindow* raiz, const Condicion<T>& cumple = [](T*) { return true; }) {
  T* encontrado = nullptr;
  detalle::recorre(raiz, [&](FXWindow* w) {
    T* t = dynamic_cast<T*>(w);
    if (t && cumple(t)) encontrado = t;
    return !encontrado;
  });
  return encontrado;
}

// The field (a text field unless told) beside its caption.
template <class T = FXTextField>
T* campoDe(const FXWindow* ventana, const char* titulo) {
  FXLabel* etiqueta = busca<FXLabel>(ventana, [titulo](FXLabel* l) { return l->getText() == titulo; });
  return etiqueta ? dynamic_cast<T*>(etiqueta->getNext()) : nullptr;
}
// A label by the start of its text.
FXLabel* etiquetaQueEmpiezaCon(const FXWindow* ventana, const char* inicio);

// Types a text into a field as a user does: its target (a data target, or
// the window) hears of it. The second form finds the field by its caption.
void teclea(FXTextField* campo, const char* texto);
void teclea(const FXWindow* ventana, const char* etiqueta, const char* texto);
// What the field beside a caption shows once the bound values are refreshed.
std::string muestra(const FXWindow* ventana, const char* etiqueta);

#endif
