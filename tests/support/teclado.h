#ifndef TESTS_SUPPORT_TECLADO_H
#define TESTS_SUPPORT_TECLADO_H

#include <fx.h>

// Input as a person gives it. A key goes to the window that has the
// keyboard (a top window hands it to its focus widget, then to its
// accelerators and hot keys); a click presses and releases the left button
// over a point of a control.
void pulsaTecla(FXWindow& ventana, FXuint tecla, FXuint estado = 0);
// Each character typed as its own key.
void escribe(FXWindow& ventana, const char* texto);
void clic(FXWindow& control, FXint x, FXint y);
void clicEnMedio(FXWindow& control);
// A click on a cell of a table, wherever it is laid out.
void clicEnCelda(FXTable& tabla, FXint fila, FXint columna);

#endif
