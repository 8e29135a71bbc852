#ifndef ACCOUNTING_WDEPRECIACIONFISCAL_H
#define ACCOUNTING_WDEPRECIACIONFISCAL_H

#include "accounting/wprocesoperiodo.h"

// The month's tax depreciation voucher of every asset, dated on the date
// typed, in the user's series.
class PolizaDepreciacionFiscal_Window : public ProcesoPeriodo_Window {
  FXDECLARE(PolizaDepreciacionFiscal_Window)

public:
  explicit PolizaDepreciacionFiscal_Window(FXWindow* owner);

protected:
  PolizaDepreciacionFiscal_Window() = default;
  std::string sentencia() const override;

private:
  FXTextField* fecha = nullptr;
};

#endif
