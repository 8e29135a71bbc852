#ifndef ACCOUNTING_WCIERREEJERCICIO_H
#define ACCOUNTING_WCIERREEJERCICIO_H

#include <string>

#include "accounting/wprocesoperiodo.h"

// The year-end close: the closing voucher's date and the account that takes
// the year's result, picked from the chart.
class CierreEjercicio_Window : public ProcesoPeriodo_Window {
  FXDECLARE(CierreEjercicio_Window)

public:
  explicit CierreEjercicio_Window(FXWindow* owner);

  // An account picked from the list: its code becomes the account sent.
  long onCmdCuenta(FXObject*, FXSelector, void*);

  enum { ID_CUENTA = ProcesoPeriodo_Window::ID_CALENDARIO + 1, ID_LAST };

protected:
  CierreEjercicio_Window() = default;
  std::string sentencia() const override;

private:
  FXTextField* fecha = nullptr;
  FXComboBox* cuentas = nullptr;
  // Empty until the user picks an account, whatever the list shows.
  std::string cuenta;
};

#endif
