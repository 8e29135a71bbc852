#ifndef REPORTS_WRPTANEXOCATALOGO_H
#define REPORTS_WRPTANEXOCATALOGO_H

#include "reports/dialogocontable.h"

// The chart's annexes: per account of a range its movement of the period
// and its balance, with the totals of the postable accounts.
class RptAnexoCatalogo_Window : public DialogoContable {
  FXDECLARE(RptAnexoCatalogo_Window)

public:
  explicit RptAnexoCatalogo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_SOLOCONMOV = DialogoContable::ID_LAST, ID_CONSOLIDADA, ID_LAST };

  FXCheckButton* getSoloConMov() const { return soloConMov; }
  FXCheckButton* getConsolidada() const { return consolidada; }
  FXSpinner* getCopias() const { return numCopias; }

protected:
  RptAnexoCatalogo_Window() = default;
  void Genera() override;

private:
  Parametro* ejercicio = nullptr;
  Parametro* periodo = nullptr;
  Parametro* digito = nullptr;
  FXCheckButton* soloConMov = nullptr;
  FXCheckButton* consolidada = nullptr;
  FXSpinner* numCopias = nullptr;
};

#endif
