#ifndef REPORTS_WRPTCARTERA_H
#define REPORTS_WRPTCARTERA_H

#include "reports/dialogoreporte.h"

// The loan portfolio, or its loan-loss reserve, at a date by purpose and
// loan type, spread over the arrears ranges the server computes; of the
// login branch or of every branch.
class RptCartera_Window : public DialogoReporte {
  FXDECLARE(RptCartera_Window)

public:
  explicit RptCartera_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXCheckButton* getReserva() const { return reserva; }
  FXCheckButton* getConsolidada() const { return consolidada; }

protected:
  RptCartera_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXCheckButton* reserva = nullptr;
  FXCheckButton* consolidada = nullptr;
};

#endif
