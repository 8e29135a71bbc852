#ifndef TESTS_SUPPORT_PANTALLA_H
#define TESTS_SUPPORT_PANTALLA_H

#include <fx.h>

// What the X server shows of a window, after every pending request has
// reached it: whether it is mapped and viewable, and whether it lies above
// every other viewable window of its parent.
bool seVe(const FXWindow& ventana);
bool estaEncima(const FXWindow& ventana);

#endif
