#ifndef REPORTS_WRPTDIARIO_H
#define REPORTS_WRPTDIARIO_H

#include "reports/dialogocontable.h"

// The concentrated voucher: the debits and credits of each account of a
// range between two dates, of one series or all, with the totals.
class RptDiario_Window : public DialogoContable {
  FXDECLARE(RptDiario_Window)

public:
  explicit RptDiario_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdSoloConMovimientos(FXObject*, FXSelector, void*);

  enum { ID_SOLOCONMOVIMIENTOS = DialogoContable::ID_LAST, ID_LAST };

  FXCheckButton* getSoloConMovimientos() const { return soloConMovimientos; }

protected:
  RptDiario_Window() = default;
  void Genera() override;

private:
  Parametro* serie = nullptr;
  FXCheckButton* soloConMovimientos = nullptr;
  FXString conMovimientos = "N";
};

#endif
