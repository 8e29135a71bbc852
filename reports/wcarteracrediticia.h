#ifndef REPORTS_WCARTERACREDITICIA_H
#define REPORTS_WCARTERACREDITICIA_H

#include "reports/dialogoreporte.h"

// The monthly credit-portfolio file for the federation: one line per loan
// of the month's pre-closing with its terms, arrears, balances, accrued
// interest, reserve and guarantee, then a totals line; of the login branch
// or of every branch.
class CarteraCrediticia_Window : public DialogoReporte {
  FXDECLARE(CarteraCrediticia_Window)

public:
  explicit CarteraCrediticia_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  CarteraCrediticia_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
