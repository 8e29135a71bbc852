#ifndef REPORTS_WRPTAVALES_H
#define REPORTS_WRPTAVALES_H

#include "reports/dialogoreporte.h"

// The credit bureau's file: one line per loan with the borrower, the loan,
// the spouse and up to three guarantors, exactly as the server lists them.
class RptAvales_Window : public DialogoReporte {
  FXDECLARE(RptAvales_Window)

public:
  explicit RptAvales_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_SENAL, ID_LAST };

protected:
  RptAvales_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
};

#endif
