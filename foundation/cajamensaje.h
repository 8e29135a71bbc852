#ifndef FOUNDATION_CAJAMENSAJE_H
#define FOUNDATION_CAJAMENSAJE_H

#include <fx.h>

#include <memory>

#include "foundation/dialogos.h"

// The toolkit's message box with the program's own words: its buttons read
// "&Sí", "&No", "&Aceptar" and "&Cancelar" (the same answers and default
// button as the toolkit's, Alt plus the underlined letter besides), beside an icon of the box's kind drawn
// here, since the toolkit keeps its own icons to itself.
class CajaMensaje : public FXMessageBox {
public:
  CajaMensaje(FXWindow* owner, TipoCaja tipo, FXuint opciones, const FXString& titulo, const FXString& texto);
  CajaMensaje(FXApp* app, TipoCaja tipo, FXuint opciones, const FXString& titulo, const FXString& texto);
  CajaMensaje(const CajaMensaje&) = delete;
  CajaMensaje& operator=(const CajaMensaje&) = delete;

private:
  // The icon is made before the toolkit's box, which lays it out.
  CajaMensaje(FXWindow* owner, std::unique_ptr<FXIcon> icono, FXuint opciones, const FXString& titulo,
              const FXString& texto);
  CajaMensaje(FXApp* app, std::unique_ptr<FXIcon> icono, FXuint opciones, const FXString& titulo,
              const FXString& texto);
  void traduceBotones();
  std::unique_ptr<FXIcon> icono;
};

// A text too long for a message box, with its icon, whole in a read-only
// text that scrolls, and one "&Aceptar".
class CajaTextoLargo : public FXDialogBox {
public:
  CajaTextoLargo(FXWindow* owner, TipoCaja tipo, const FXString& titulo, const FXString& texto);
  CajaTextoLargo(FXApp* app, TipoCaja tipo, const FXString& titulo, const FXString& texto);
  CajaTextoLargo(const CajaTextoLargo&) = delete;
  CajaTextoLargo& operator=(const CajaTextoLargo&) = delete;

private:
  void construye(TipoCaja tipo, const FXString& texto);
  std::unique_ptr<FXIcon> icono;
};

// Whether a text is too long for a message box: more lines, or more
// characters, than a screen shows.
bool esTextoLargo(const FXString& texto);

// The icon of a box of that kind, 32 pixels square.
std::unique_ptr<FXIcon> iconoDeCaja(FXApp* app, TipoCaja tipo);

#endif
