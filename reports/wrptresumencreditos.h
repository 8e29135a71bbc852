#ifndef REPORTS_WRPTRESUMENCREDITOS_H
#define REPORTS_WRPTRESUMENCREDITOS_H

#include "reports/dialogoreporte.h"

// One line per loan with a balance at a date, of the login branch or of
// every branch, to "reporte.csv" for a spreadsheet: balances split into
// current and overdue capital and interest, dates, reciprocity, arrears.
class RptResumenCreditos_Window : public DialogoReporte {
  FXDECLARE(RptResumenCreditos_Window)

public:
  explicit RptResumenCreditos_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_CONSOLIDADO, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptResumenCreditos_Window() = default;
  void Genera() override;

private:
  Parametro* fechaCorte = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
