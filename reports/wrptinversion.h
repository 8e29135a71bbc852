#ifndef REPORTS_WRPTINVERSION_H
#define REPORTS_WRPTINVERSION_H

#include "reports/dialogoreporte.h"

// The term investments held at a date, all of them or those of one
// classification, with the totals of deposits and interest; of the login
// branch or of every branch.
class RptInversion_Window : public DialogoReporte {
  FXDECLARE(RptInversion_Window)

public:
  explicit RptInversion_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_OPCION, ID_LAST };

  FXComboBox* getClasificacion() const { return clasificacion; }
  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptInversion_Window() = default;
  void Genera() override;

private:
  Parametro* campoFecha = nullptr;
  FXComboBox* clasificacion = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
