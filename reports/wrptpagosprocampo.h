#ifndef REPORTS_WRPTPAGOSPROCAMPO_H
#define REPORTS_WRPTPAGOSPROCAMPO_H

#include "reports/dialogoreporte.h"

// The pay-offs of PROCAMPO loans received in a range of dates, one line
// each, and their total.
class RptPagosProcampo_Window : public DialogoReporte {
  FXDECLARE(RptPagosProcampo_Window)

public:
  explicit RptPagosProcampo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHAINICIAL, ID_FECHAFINAL, ID_LAST };

protected:
  RptPagosProcampo_Window() = default;
  void Genera() override;

private:
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
};

#endif
