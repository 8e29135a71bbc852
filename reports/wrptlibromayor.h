#ifndef REPORTS_WRPTLIBROMAYOR_H
#define REPORTS_WRPTLIBROMAYOR_H

#include "reports/dialogocontable.h"

// The general ledger of a range of accounts over a range of periods of one
// year: each account's opening balance, then per period its debits,
// credits and balance and the debits and credits accumulated since the
// first period shown.
class RptLibroMayor_Window : public DialogoContable {
  FXDECLARE(RptLibroMayor_Window)

public:
  explicit RptLibroMayor_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_CONSOLIDADO = DialogoContable::ID_LAST, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptLibroMayor_Window() = default;
  void Genera() override;

private:
  Parametro* ejercicio = nullptr;
  Parametro* periodoInicial = nullptr;
  Parametro* periodoFinal = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
