#ifndef REPORTS_WRPTBANCO_H
#define REPORTS_WRPTBANCO_H

#include "reports/dialogocontable.h"

// Every bank account of the bank catalog with its bank and its initial,
// current and pending balances.
class RptBanco_Window : public DialogoContable {
  FXDECLARE(RptBanco_Window)

public:
  explicit RptBanco_Window(FXWindow* owner);

  long onCmdPreview(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);

  enum { ID_PREVIEW = DialogoContable::ID_LAST, ID_IMPRIMIR, ID_LAST };

protected:
  RptBanco_Window() = default;
  void Genera() override;
};

#endif
