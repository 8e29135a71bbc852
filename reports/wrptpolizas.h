#ifndef REPORTS_WRPTPOLIZAS_H
#define REPORTS_WRPTPOLIZAS_H

#include "reports/dialogocontable.h"

// The journal: the lines of the vouchers between two dates, of a range of
// kinds and one series or all, with each voucher's totals and the grand
// totals.
class RptPolizas_Window : public DialogoContable {
  FXDECLARE(RptPolizas_Window)

public:
  explicit RptPolizas_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_DELTIPO = DialogoContable::ID_LAST, ID_ALTIPO, ID_LAST };

  FXComboBox* getDelTipo() const { return delTipo; }
  FXComboBox* getAlTipo() const { return alTipo; }

protected:
  RptPolizas_Window() = default;
  void Genera() override;

private:
  Parametro* serie = nullptr;
  FXComboBox* delTipo = nullptr;
  FXComboBox* alTipo = nullptr;
};

#endif
