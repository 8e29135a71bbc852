#ifndef GROUPS_WAHORROGRUPO_H
#define GROUPS_WAHORROGRUPO_H

#include <fx.h>

// The deposit the dialog hands back: set only when a deposit is accepted,
// 0 otherwise.
extern double fdepahorro;

// "Movimiento de Caja": the savings deposit one member of a group makes
// with the group payment, checked as a cash line of the member before it is
// handed back.
class Ahorrogrupo_Window : public FXDialogBox {
  FXDECLARE(Ahorrogrupo_Window)

public:
  Ahorrogrupo_Window(FXWindow* owner, bool, const char* clave, const char* tipomovimiento);
  ~Ahorrogrupo_Window() override;
  Ahorrogrupo_Window(const Ahorrogrupo_Window&) = delete;
  Ahorrogrupo_Window& operator=(const Ahorrogrupo_Window&) = delete;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCaptura(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_CAPTURA = ID_AGREGAR + 2, ID_LAST };

protected:
  Ahorrogrupo_Window() = default;

private:
  FXString clave;
  FXString tipoMovimiento;
  FXTextField* deposito = nullptr;
  FXText* concepto = nullptr;
  FXIcon* iconos[2] = {};
};

#endif
