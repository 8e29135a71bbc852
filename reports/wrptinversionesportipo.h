#ifndef REPORTS_WRPTINVERSIONESPORTIPO_H
#define REPORTS_WRPTINVERSIONESPORTIPO_H

#include "reports/dialogoreporte.h"

// The term investments held at a date grouped by investment type, with each
// type's subtotals and the grand totals; of the login branch or of every
// branch.
class RptInversionesPorTipo_Window : public DialogoReporte {
  FXDECLARE(RptInversionesPorTipo_Window)

public:
  explicit RptInversionesPorTipo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptInversionesPorTipo_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
