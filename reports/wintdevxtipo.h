#ifndef REPORTS_WINTDEVXTIPO_H
#define REPORTS_WINTDEVXTIPO_H

#include "reports/dialogoreporte.h"

// The interest the loans have accrued up to a date, per loan type, split
// into that of overdue and of current loans; of the login branch or of
// every branch.
class IntDevXTipo_Window : public DialogoReporte {
  FXDECLARE(IntDevXTipo_Window)

public:
  explicit IntDevXTipo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  IntDevXTipo_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
