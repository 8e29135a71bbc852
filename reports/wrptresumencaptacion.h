#ifndef REPORTS_WRPTRESUMENCAPTACION_H
#define REPORTS_WRPTRESUMENCAPTACION_H

#include "reports/dialogoreporte.h"

// Every deposit held for the members at a date, term investments alone or
// with savings, with the month's figures the regulator asks for in the CSV
// file; of the login branch or of every branch.
class RptResumenCaptacion_Window : public DialogoReporte {
  FXDECLARE(RptResumenCaptacion_Window)

public:
  explicit RptResumenCaptacion_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXCheckButton* getAhorros() const { return ahorros; }
  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptResumenCaptacion_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXCheckButton* ahorros = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
