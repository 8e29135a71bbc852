/*
 * Builds keyboard and mouse events in memory and passes them straight to a widget's handler, so
 * the handler has run by the time each call returns.
 */
#include "support/teclado.h"

#include <fxkeys.h>

namespace {

void tecla(FXWindow& ventana, FXuint codigo, FXuint estado, const FXString& texto) {
  FXEvent evento{};
  evento.code = codigo;
  evento.state = estado;
  evento.text = texto;
  evento.type = SEL_KEYPRESS;
  ventana.handle(&ventana, FXSEL(SEL_KEYPRESS, 0), &evento);
  evento.type = SEL_KEYRELEASE;
  ventana.handle(&ventana, FXSEL(SEL_KEYRELEASE, 0), &evento);
}

}  // namespace

void pulsaTecla(FXWindow& ventana, FXuint codigo, FXuint estado) {
  // Other keys carry no text.
  tecla(ventana, codigo, estado, codigo == KEY_Return ? "\r" : codigo == KEY_Tab ? "\t" : "");
}

void escribe(FXWindow& ventana, const char* texto) {
  // The cast avoids sign extension where char is signed: byte 0xE9 gives code 233, not 4294967273.
  for (const char* c = texto; *c; ++c) tecla(ventana, static_cast<FXuchar>(*c), 0, FXString(*c, 1));
}

void clic(FXWindow& control, FXint x, FXint y) {
  FXEvent evento{};
  evento.win_x = x;
  evento.win_y = y;
  evento.code = LEFTBUTTON;
  evento.click_button = LEFTBUTTON;
  evento.click_x = x;
  evento.click_y = y;
  evento.click_count = 1;
  evento.type = SEL_LEFTBUTTONPRESS;
  evento.state = 0;
  control.handle(&control, FXSEL(SEL_LEFTBUTTONPRESS, 0), &evento);
  evento.type = SEL_LEFTBUTTONRELEASE;
  // The state tells which buttons were down just before the event: none at the press, the left one
  // at the release.
  evento.state = LEFTBUTTONMASK;
  control.handle(&control, FXSEL(SEL_LEFTBUTTONRELEASE, 0), &evento);
}

void clicEnMedio(FXWindow& control) { clic(control, control.getWidth() / 2, control.getHeight() / 2); }

void clicEnCelda(FXTable& tabla, FXint fila, FXint columna) {
  FXint x = 0;
  FXint y = 0;
  while (x < tabla.getWidth() && tabla.colAtX(x) != columna) ++x;
  while (y < tabla.getHeight() && tabla.rowAtY(y) != fila) ++y;
  // The scan stops on the cell's first pixel, so two more step inside its edge: a column starting
  // at 80 is clicked at 82.
  clic(tabla, x + 2, y + 2);
}
