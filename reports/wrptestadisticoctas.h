#ifndef REPORTS_WRPTESTADISTICOCTAS_H
#define REPORTS_WRPTESTADISTICOCTAS_H

#include "reports/dialogoreporte.h"

// For every savings and investment movement type, as of a date, how many
// members hold it and its balance, with totals per order group; of this
// branch or of all.
class RptEstadisticoCtas_Window : public DialogoReporte {
  FXDECLARE(RptEstadisticoCtas_Window)

public:
  explicit RptEstadisticoCtas_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_CONSOLIDADO, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptEstadisticoCtas_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
