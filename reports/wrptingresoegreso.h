#ifndef REPORTS_WRPTINGRESOEGRESO_H
#define REPORTS_WRPTINGRESOEGRESO_H

#include "reports/dialogocontable.h"

// Income and expense of one voucher series between two dates: the accounts
// of the income vouchers, then those of the expense vouchers, each section
// with running totals and its subtotal, and the net total.
class RptIngresoEgreso_Window : public DialogoContable {
  FXDECLARE(RptIngresoEgreso_Window)

public:
  explicit RptIngresoEgreso_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_LAST = DialogoContable::ID_LAST };

protected:
  RptIngresoEgreso_Window() = default;
  void Genera() override;

private:
  Parametro* serie = nullptr;
};

#endif
