#ifndef GROUPS_WBUSQUEDAGRUPO_H
#define GROUPS_WBUSQUEDAGRUPO_H

#include <fx.h>

// What the group search hands back: the chosen row's contract number, right
// aligned in 10 characters, as soon as a row is chosen; the row's text on
// "&Aceptar" (empty when none was chosen).
extern char sContrato[11];
extern char sbusquedagrupo[50];
// The group of the chosen row: the one a group without a contract yet gets
// its first contract for.
extern long iGrupoBusqueda;

// A contract number as the search hands it back (blanks around it), 0 when
// the text is no number: it reaches statements only as an integer.
int numeroDeContrato(const char* texto);

// Finds a lending group by a part of its name and picks one of its loan
// contracts.
class Busquedagrupo_Window : public FXDialogBox {
  FXDECLARE(Busquedagrupo_Window)

public:
  explicit Busquedagrupo_Window(FXWindow* owner);
  ~Busquedagrupo_Window() override;
  Busquedagrupo_Window(const Busquedagrupo_Window&) = delete;
  Busquedagrupo_Window& operator=(const Busquedagrupo_Window&) = delete;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdFiltro(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LISTA, ID_BUSCAR, ID_FILTRO, ID_LAST };

protected:
  Busquedagrupo_Window() = default;

private:
  void filtra();

  FXTextField* buscar = nullptr;
  FXTextField* contrato = nullptr;
  FXTextField* filtro = nullptr;
  FXList* lista = nullptr;
  FXFont* letra = nullptr;
  FXString elegido;
  FXIcon* iconos[3] = {};
};

#endif
