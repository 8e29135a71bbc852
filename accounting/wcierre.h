#ifndef ACCOUNTING_WCIERRE_H
#define ACCOUNTING_WCIERRE_H

#include "accounting/wprocesoperiodo.h"

// A period's close, which stores its balances and closes it to vouchers,
// and its reopening.
class Cierre_Window : public ProcesoPeriodo_Window {
  FXDECLARE(Cierre_Window)

public:
  explicit Cierre_Window(FXWindow* owner);

  long onCmdCierra(FXObject*, FXSelector, void*);
  long onCmdAbre(FXObject*, FXSelector, void*);

  enum { ID_CIERRA = ProcesoPeriodo_Window::ID_ACEPTAR, ID_ABRE, ID_LAST };

protected:
  Cierre_Window() = default;
  std::string sentencia() const override;

private:
  FXTextField* ejercicio = nullptr;
  FXTextField* periodo = nullptr;
};

#endif
