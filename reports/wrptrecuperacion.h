#ifndef REPORTS_WRPTRECUPERACION_H
#define REPORTS_WRPTRECUPERACION_H

#include "reports/dialogoreporte.h"

// What was collected on the loans of a member range between two dates, as
// capital, interest, arrears and VAT, grouped by loan type with a subtotal
// per type and a grand total; of the login branch or of every branch.
class RptRecuperacion_Window : public DialogoReporte {
  FXDECLARE(RptRecuperacion_Window)

public:
  explicit RptRecuperacion_Window(FXWindow* owner);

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
    ID_OPCION,
    ID_LAST
  };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptRecuperacion_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
