#ifndef TESTS_SUPPORT_DISPOSICION_H
#define TESTS_SUPPORT_DISPOSICION_H

#include <fx.h>

#include <string>
#include <vector>

// Whether a user can reach every control of a window with the mouse. The
// window (a dialog or a work window already in its MDI area) is laid out at
// the size it has; every page of its switchers and tab books is shown in
// turn. Each button, text field, list, table and combo that is shown (and
// each value shown in a sunken frame) must
// have a size, lie over no other control of its parent, and lie wholly
// inside every parent that holds it, up to the window (and the MDI area
// for a work window): inside the viewport of a
// scrolling parent, or where its scroll bar reaches. Returns one line per
// control that fails, naming it by its path of classes and its text or
// caption.
std::vector<std::string> controlesFueraDeVista(FXWindow& ventana);

// The smallest screen the programs are used on: the layout tests open the
// main window at its size, and every dialog must fit on it.
constexpr FXint kAnchoPantalla = 1024;
constexpr FXint kAltoPantalla = 768;

// Opens main windows at the screen's size from now on (the size they
// remember), as a person on that screen sees them.
void abreALaMedidaDePantalla(FXApp& app);

// Why a window does not fit on the screen, or "" when it does.
std::string excedePantalla(const FXWindow& ventana);

// Controls that hand their own events to a top window as if they were the
// window's: a control whose target is a top window under message 0 sends it
// its configure event (SEL_CONFIGURE 0), and the window then takes the
// control's size and lays itself out there while the server shows it whole.
// One line per control.
std::vector<std::string> controlesQueSeHacenPasarPorLaVentana(const FXWindow& ventana);

// Lays a window and everything inside it out now, as the toolkit would on
// its next idle moment.
void disponTodo(FXWindow& ventana);

#endif
