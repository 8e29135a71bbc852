#ifndef ACCOUNTING_WSUBRANGO_H
#define ACCOUNTING_WSUBRANGO_H

#include <fx.h>

#include <vector>

#include "accounting/subrango.h"
#include "foundation/lista.h"

// One sub-range of the range window's table: opened with the range's list
// of sub-ranges and the entry's index, -1 for a new one. "&Aceptar" puts it
// in the list, "&Borrar" marks a listed one deleted; nothing reaches the
// server until the range is saved.
class SubRango_Window : public FXDialogBox {
  FXDECLARE(SubRango_Window)

public:
  SubRango_Window(FXWindow* owner, lista<cSubRango>* subRangos, int indice);
  ~SubRango_Window() override;
  SubRango_Window(const SubRango_Window&) = delete;
  SubRango_Window& operator=(const SubRango_Window&) = delete;

  // The form empty; record to form; form to record.
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdBusquedaCuenta(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The first and the last account's search buttons are ID_BUSCACUENTA and
  // the one after it.
  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BORRAR = ID_AGREGAR + 2,
    ID_BUSCACUENTA,
    ID_OPERACION = ID_BUSCACUENTA + 2,
    ID_LAST
  };

protected:
  SubRango_Window() = default;

private:
  lista<cSubRango>* subRangos = nullptr;
  int indice = -1;
  FXComboBox* operacion = nullptr;
  FXString cuentas[2];
  FXdouble factor = 1;
  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
};

#endif
