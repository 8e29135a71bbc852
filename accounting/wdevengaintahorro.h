#ifndef ACCOUNTING_WDEVENGAINTAHORRO_H
#define ACCOUNTING_WDEVENGAINTAHORRO_H

#include "accounting/wdevengainteres.h"

// Savings contracts' interest accrued up to the final date; this one sends
// the initial date first.
class DevengaInteresAhorro_Window : public Devengamiento_Window {
  FXDECLARE(DevengaInteresAhorro_Window)

public:
  explicit DevengaInteresAhorro_Window(FXWindow* owner);

protected:
  DevengaInteresAhorro_Window() = default;
  std::string sentencia() const override;
};

#endif
