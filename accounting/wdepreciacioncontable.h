#ifndef ACCOUNTING_WDEPRECIACIONCONTABLE_H
#define ACCOUNTING_WDEPRECIACIONCONTABLE_H

#include "accounting/wprocesoperiodo.h"

// The month's book depreciation voucher of every asset, dated on the date
// typed, in the user's series.
class PolizaDepreciacionContable_Window : public ProcesoPeriodo_Window {
  FXDECLARE(PolizaDepreciacionContable_Window)

public:
  explicit PolizaDepreciacionContable_Window(FXWindow* owner);

protected:
  PolizaDepreciacionContable_Window() = default;
  std::string sentencia() const override;

private:
  FXTextField* fecha = nullptr;
};

// The confirmation and the success box of both depreciation vouchers.
extern const ProcesoPeriodo_Window::Proceso procesoDepreciacion;

#endif
