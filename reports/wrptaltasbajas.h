#ifndef REPORTS_WRPTALTASBAJAS_H
#define REPORTS_WRPTALTASBAJAS_H

#include "reports/dialogoreporte.h"

// Members who joined, withdrew or rejoined between two dates, of one type
// or all, grouped by kind with a count per group.
class RptAltasBajas_Window : public DialogoReporte {
  FXDECLARE(RptAltasBajas_Window)

public:
  explicit RptAltasBajas_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_TIPOSOCIO,
    ID_LAST
  };

  FXComboBox* getTipo() const { return tipo; }

protected:
  RptAltasBajas_Window() = default;
  void Genera() override;

private:
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  FXComboBox* tipo = nullptr;
};

// Active members without overdue loans as of a date.
class RptSocioActivo_Window : public DialogoReporte {
  FXDECLARE(RptSocioActivo_Window)

public:
  explicit RptSocioActivo_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_LAST };

protected:
  RptSocioActivo_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
};

#endif
