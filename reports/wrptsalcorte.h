#ifndef REPORTS_WRPTSALCORTE_H
#define REPORTS_WRPTSALCORTE_H

#include "reports/dialogoreporte.h"

// The loans of a member range at a cut-off date: amount, balance, days
// overdue and what is due on that date; of the login branch or of every
// branch, optionally only the overdue ones.
class RptSalCorte_Window : public DialogoReporte {
  FXDECLARE(RptSalCorte_Window)

public:
  explicit RptSalCorte_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_SOCIOINICIAL,
    ID_SOCIOFINAL,
    ID_CALENDARIO,
    ID_OPCION,
    ID_LAST
  };

  FXCheckButton* getSoloVencidos() const { return soloVencidos; }
  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptSalCorte_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaCorte = nullptr;
  FXCheckButton* soloVencidos = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
