/*
 * Reads window state from the X server through Xlib rather than from the toolkit's own record,
 * syncing queued requests first so that the answer includes them.
 */
#include "support/pantalla.h"

#include <X11/Xlib.h>

namespace {

Display* pantallaDe(const FXWindow& ventana) { return static_cast<Display*>(ventana.getApp()->getDisplay()); }

bool visible(Display* pantalla, Window w) {
  XWindowAttributes atributos;
  return XGetWindowAttributes(pantalla, w, &atributos) && atributos.map_state == IsViewable;
}

}  // namespace

bool seVe(const FXWindow& ventana) {
  // Without an id the window does not exist on the server yet, so there is nothing to ask.
  if (!ventana.id()) return false;
  ventana.getApp()->flush(true);
  return visible(pantallaDe(ventana), ventana.id());
}

bool estaEncima(const FXWindow& ventana) {
  if (!ventana.id() || !ventana.getParent()->id()) return false;
  Display* pantalla = pantallaDe(ventana);
  ventana.getApp()->flush(true);
  Window raiz = 0, padre = 0, *hijos = nullptr;
  unsigned cuantos = 0;
  if (!XQueryTree(pantalla, ventana.getParent()->id(), &raiz, &padre, &hijos, &cuantos)) return false;
  Window arriba = 0;  // the children come bottom first
  // The last viewable child wins: with A and B viewable and C above them unmapped, the result is
  // B.
  for (unsigned i = 0; i < cuantos; ++i)
    if (visible(pantalla, hijos[i])) arriba = hijos[i];
  if (hijos) XFree(hijos);
  return arriba == ventana.id();
}
