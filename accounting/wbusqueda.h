#ifndef ACCOUNTING_WBUSQUEDA_H
#define ACCOUNTING_WBUSQUEDA_H

#include <fx.h>

// The account picker of the whole system, over the chart the catalog holds:
// typing the start of a code moves to the first account that has it, a
// filter lists the accounts whose row contains a text, and a chosen row
// goes back through `sbusqueda` on "&Aceptar". "&Cerrar" leaves `sbusqueda`
// as the caller wrote it.
class Busqueda_Window : public FXDialogBox {
  FXDECLARE(Busqueda_Window)

public:
  explicit Busqueda_Window(FXWindow* owner);
  ~Busqueda_Window() override;
  Busqueda_Window(const Busqueda_Window&) = delete;
  Busqueda_Window& operator=(const Busqueda_Window&) = delete;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdFiltro(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LISTA, ID_BUSCAR, ID_FILTRO, ID_QUIT, ID_LAST };

protected:
  Busqueda_Window() = default;

private:
  FXTextField* txtBuscar = nullptr;
  FXTextField* txtFiltro = nullptr;
  FXList* lstCuentas = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconos[3] = {};
  FXString resultado;
};

// The account code handed to the search and back: 24 characters at most.
extern char sbusqueda[25];

// The caller's side of the search: the code in `actual` goes in, the code
// the user chose (or `actual`, cut to an account code's length, when the
// search was closed) comes back.
FXString eligeCuenta(FXWindow* owner, const FXString& actual);

// Position in the catalog's chart of the account with that code, trailing
// blanks aside; 0 when no account has it.
int FindCuenta(const char* cuenta);

#endif
