#ifndef GROUPS_WINTEGRANTESGRUPO_H
#define GROUPS_WINTEGRANTESGRUPO_H

#include <fx.h>

// The members of the group in `iGrupoID` with their roles: members are added
// through the member form and removed with a double click on their row.
class integrantesgrupo_Window : public FXDialogBox {
  FXDECLARE(integrantesgrupo_Window)

public:
  explicit integrantesgrupo_Window(FXWindow* owner);
  ~integrantesgrupo_Window() override;
  integrantesgrupo_Window(const integrantesgrupo_Window&) = delete;
  integrantesgrupo_Window& operator=(const integrantesgrupo_Window&) = delete;

  // The group's members into the table, and the group search's contracts
  // reloaded so it sees the change.
  void ResizeTabla();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdTable(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_IMPRIME, ID_BORRAR, ID_TABLA, ID_LAST };

protected:
  integrantesgrupo_Window() = default;

private:
  void refresca();
  void quita(const FXString& clave);

  FXTextField* nombreGrupo = nullptr;
  FXTable* tabla = nullptr;
  FXIcon* iconos[4] = {};
};

#endif
