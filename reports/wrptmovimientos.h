#ifndef REPORTS_WRPTMOVIMIENTOS_H
#define REPORTS_WRPTMOVIMIENTOS_H

#include "reports/dialogocontable.h"

// The movements of a range of accounts between two dates: each account's
// opening balance, debits, credits and closing balance, then its voucher
// lines; of the branch or of every branch.
class RptMovimientos_Window : public DialogoContable {
  FXDECLARE(RptMovimientos_Window)

public:
  explicit RptMovimientos_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdSoloConMovimientos(FXObject*, FXSelector, void*);
  long onCmdAcumularPorFecha(FXObject*, FXSelector, void*);

  enum { ID_SOLOCONMOVIMIENTOS = DialogoContable::ID_LAST, ID_ACUMULARPORFECHA, ID_CONSOLIDADO, ID_LAST };

  FXCheckButton* getAcumularPorFecha() const { return acumularPorFecha; }
  FXCheckButton* getConsolidado() const { return consolidado; }

  // Writes "reporte.txt" and "reporte.csv"; throws on a failure.
  void Genera() override;

protected:
  RptMovimientos_Window() = default;

private:
  FXCheckButton* soloConMovimientos = nullptr;
  FXCheckButton* acumularPorFecha = nullptr;
  FXCheckButton* consolidado = nullptr;
  FXString conMovimientos = "N";
  FXString porFecha = "N";
};

#endif
