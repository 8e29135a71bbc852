#ifndef ACCOUNTING_WDEVENGAINTINVERSION_H
#define ACCOUNTING_WDEVENGAINTINVERSION_H

#include "accounting/wdevengainteres.h"

// Term investments' interest accrued up to the final date.
class DevengaInteresInversion_Window : public Devengamiento_Window {
  FXDECLARE(DevengaInteresInversion_Window)

public:
  explicit DevengaInteresInversion_Window(FXWindow* owner);

protected:
  DevengaInteresInversion_Window() = default;
  std::string sentencia() const override;
};

#endif
