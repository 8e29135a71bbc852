#ifndef REPORTS_WRPTBALANZA_H
#define REPORTS_WRPTBALANZA_H

#include "reports/dialogocontable.h"

// The trial balance of an account range for a year and period, of the
// branch or consolidated, for the period or accumulated, with its two
// spreadsheet files ("reporte.csv", and "bzaacum.csv" with the accounts of
// the grouping digit chosen).
class RptBalanza_Window : public DialogoContable {
  FXDECLARE(RptBalanza_Window)

public:
  explicit RptBalanza_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_SOLOCONMOV = DialogoContable::ID_LAST, ID_CONSOLIDADA, ID_ACUMULADA, ID_LAST };

  FXCheckButton* getSoloConMov() const { return soloConMov; }
  FXCheckButton* getConsolidada() const { return consolidada; }
  FXCheckButton* getAcumulada() const { return acumulada; }
  FXSpinner* getCopias() const { return numCopias; }

protected:
  RptBalanza_Window() = default;
  void Genera() override;

private:
  Parametro* ejercicio = nullptr;
  Parametro* periodo = nullptr;
  Parametro* digito = nullptr;
  FXCheckButton* soloConMov = nullptr;
  FXCheckButton* consolidada = nullptr;
  FXCheckButton* acumulada = nullptr;
  FXSpinner* numCopias = nullptr;
};

#endif
