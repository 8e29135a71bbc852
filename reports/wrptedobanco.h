#ifndef REPORTS_WRPTEDOBANCO_H
#define REPORTS_WRPTEDOBANCO_H

#include "reports/dialogocontable.h"

// The statement of one of the cooperative's bank accounts between two
// dates: the opening balance, each movement with the balance before and
// after it, and the totals of debits and credits.
class RptEdoBanco_Window : public DialogoContable {
  FXDECLARE(RptEdoBanco_Window)

public:
  explicit RptEdoBanco_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdCuentaBanco(FXObject*, FXSelector, void*);

  enum { ID_CUENTABANCO = DialogoContable::ID_LAST, ID_ORDENCHEQUE, ID_LAST };

  FXComboBox* getCuentaBanco() const { return cuentaBanco; }
  FXCheckButton* getOrdenCheque() const { return ordenCheque; }

protected:
  RptEdoBanco_Window() = default;
  void Genera() override;

private:
  FXComboBox* cuentaBanco = nullptr;
  FXCheckButton* ordenCheque = nullptr;
  FXString cuenta;
};

#endif
