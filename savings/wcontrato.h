#ifndef SAVINGS_WCONTRATO_H
#define SAVINGS_WCONTRATO_H

#include <fx.h>

#include "savings/contratos.h"

// The member and contracts the dialog shows; it outlives the dialog.
extern cContratos contrato;

// A member's savings contracts: the member found by key or through the
// member search, the contracts in a table, a new one or a stored one opened
// in the contract dialog.
class Contrato_Window : public FXDialogBox {
  FXDECLARE(Contrato_Window)

public:
  explicit Contrato_Window(FXWindow* owner);
  ~Contrato_Window() override;
  Contrato_Window(const Contrato_Window&) = delete;
  Contrato_Window& operator=(const Contrato_Window&) = delete;

  void Clear();

  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdNuevoContrato(FXObject*, FXSelector, void*);
  long onCmdEditContrato(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_BUSCASOCIO = FXDialogBox::ID_LAST, ID_FIND, ID_NUEVO, ID_TABLA, ID_LAST };

protected:
  Contrato_Window() = default;

private:
  // Looks the key up; true when a member has it, whose contracts then show.
  bool buscaSocio();
  void ResizeTabla();

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  FXTable* tabla = nullptr;
  FXIcon* iconos[3] = {};
};

#endif
