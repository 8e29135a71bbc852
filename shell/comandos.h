#ifndef SHELL_COMANDOS_H
#define SHELL_COMANDOS_H

#include <fx.h>

#include <vector>

// The main window's commands as data: each row says which module key the
// command asks the gate for, what it opens and how, and which registry flag
// keeps its window unique. A window is wired by filling its row's factory;
// until then its command passes the gate and does nothing.

enum class Forma {
  Propia,        // a handler of the main window's own (connect, about...)
  Modal,         // a dialog run modally over the main window
  Mdi,           // a work window in the MDI area, one per registry flag
  Documento,     // a page of the document server opened in the browser
  SoloVerifica,  // the permission check and nothing after it
};

// The main window is the owner of every dialog.
using FabricaDialogo = FXDialogBox* (*)(FXWindow* duenio);
using FabricaVentana = FXMDIChild* (*)(FXMDIClient* area, FXMDIMenu* menu);

constexpr int kSinBandera = -1;

struct Comando {
  FXSelector id;
  const char* manejador;  // the handler's name, as the menus know it
  const char* clave;      // module key; null when anyone may run it
  Forma forma;
  int bandera;  // registry flag tested before opening, or kSinBandera
  FabricaDialogo dialogo = nullptr;
  FabricaVentana ventana = nullptr;
  const char* traza = nullptr;  // written on standard output before the window opens
};

template <class Dialogo>
FXDialogBox* dialogo(FXWindow* duenio) {
  return new Dialogo(duenio);
}

template <class Ventana>
FXMDIChild* ventana(FXMDIClient* area, FXMDIMenu* menu) {
  return new Ventana(area, menu);
}

// Every command of the tellers' main window, in the order of its menus and
// then the commands without a menu entry.
const std::vector<Comando>& tablaComandos();

// The row of a command id in a program's table, or null (an id no handler
// answers); the tellers' table when none is given.
const Comando* buscaComando(const std::vector<Comando>& tabla, FXSelector id);
const Comando* buscaComando(FXSelector id);

// Rows of the usual shapes.
Comando propio(FXSelector id, const char* manejador, const char* clave);
Comando modal(FXSelector id, const char* manejador, const char* clave, FabricaDialogo fabrica = nullptr);
Comando mdi(FXSelector id, const char* manejador, const char* clave, int bandera,
            FabricaVentana fabrica = nullptr);

// Builds the command's work window in the work area, creates it and shows it
// on top, grown to hold all of its contents where the size it asks for is
// smaller.
FXMDIChild* muestraVentanaDe(const Comando& comando, FXMDIClient* area, FXMDIMenu* menu);

// The work window a command opened, while it is open; null otherwise.
FXMDIChild* ventanaAbierta(FXMDIClient* area, FXSelector id);

// Restores a work window and makes it the active one, on top of the others.
void traeAlFrente(FXMDIChild* ventana);

// The address of the credit-line list on the document server.
FXString direccionLineaCredito();

// A command with a module key needs the database: without a live connection
// it says so; with one it asks the gate, which shows the denial box itself.
// True when the command may go on.
bool puedeUsar(FXWindow* duenio, const char* clave);

#endif
