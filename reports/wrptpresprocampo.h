#ifndef REPORTS_WRPTPRESPROCAMPO_H
#define REPORTS_WRPTPRESPROCAMPO_H

#include "reports/dialogoreporte.h"

// The PROCAMPO loans granted in a range of dates, all, paid or unpaid, with
// amount and present balance and the server's totals line.
class RptPresProcampo_Window : public DialogoReporte {
  FXDECLARE(RptPresProcampo_Window)

public:
  explicit RptPresProcampo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_ESTATUS,
    ID_LAST
  };

  FXComboBox* getEstatus() const { return estatus; }

protected:
  RptPresProcampo_Window() = default;
  void Genera() override;

private:
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  FXComboBox* estatus = nullptr;
};

#endif
