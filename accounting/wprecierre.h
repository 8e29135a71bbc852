#ifndef ACCOUNTING_WPRECIERRE_H
#define ACCOUNTING_WPRECIERRE_H

#include "accounting/wprocesoperiodo.h"

// The pre-closing of the date's period and its export to "reporte.csv",
// of the login branch or, ticked "CONSOLIDADO:", of every branch.
class PreCierre_Window : public ProcesoPeriodo_Window {
  FXDECLARE(PreCierre_Window)

public:
  explicit PreCierre_Window(FXWindow* owner);

  FXCheckButton* getConsolidado() const { return consolidado; }

  // "&Pre-Cierre": runs the pre-closing.
  long onCmdImprime(FXObject*, FXSelector, void*);
  // "&Consulta": writes the export and shows it.
  long onCmdConsulta(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = ProcesoPeriodo_Window::ID_ACEPTAR,
    ID_CONSULTA,
    ID_CONSOLIDADO = ID_CONSULTA + 2,
    ID_LAST
  };

protected:
  PreCierre_Window() = default;
  std::string sentencia() const override;

private:
  // Writes "reporte.csv"; false, having said why, when it could not.
  bool Genera();

  FXTextField* fecha = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
