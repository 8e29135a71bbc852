#ifndef ACCOUNTING_WPOLIZACIERRE_H
#define ACCOUNTING_WPOLIZACIERRE_H

#include "accounting/wprocesoperiodo.h"

// The consolidation voucher of the date's period, run in the first branch.
class PolizaCierre_Window : public ProcesoPeriodo_Window {
  FXDECLARE(PolizaCierre_Window)

public:
  explicit PolizaCierre_Window(FXWindow* owner);

protected:
  PolizaCierre_Window() = default;
  std::string sentencia() const override;

private:
  FXTextField* fecha = nullptr;
};

#endif
