#ifndef ACCOUNTING_WDEVENGAINTERES_H
#define ACCOUNTING_WDEVENGAINTERES_H

#include "accounting/wprocesoperiodo.h"

// The three interest accruals: an initial and a final date, the same
// warning and the same success box; each member sends its own function.
class Devengamiento_Window : public ProcesoPeriodo_Window {
protected:
  Devengamiento_Window() = default;
  Devengamiento_Window(FXWindow* owner, const char* titulo);

  FXTextField* inicial = nullptr;
  FXTextField* final = nullptr;
};

// Loan interest accrued up to the final date.
class DevengaInteres_Window : public Devengamiento_Window {
  FXDECLARE(DevengaInteres_Window)

public:
  explicit DevengaInteres_Window(FXWindow* owner);

protected:
  DevengaInteres_Window() = default;
  std::string sentencia() const override;
};

#endif
