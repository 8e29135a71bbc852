#ifndef REPORTS_WRPTAVISOS_H
#define REPORTS_WRPTAVISOS_H

#include "reports/dialogoreporte.h"

// The overdue notices sent to a member range between two dates: per loan
// what was due, the borrower's address and two guarantors.
class RptAvisos_Window : public DialogoReporte {
  FXDECLARE(RptAvisos_Window)

public:
  explicit RptAvisos_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_SOCIOINICIAL,
    ID_SOCIOFINAL,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_SENAL,
    ID_LAST
  };

protected:
  RptAvisos_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
};

#endif
