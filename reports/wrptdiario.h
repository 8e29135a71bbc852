#ifndef REPORTS_WRPTDIARIO_H
#define REPORTS_WRPTDIARIO_H

#include "reports/dialogocontable.h"

// The concentrated voucher: the debits and credits of each account of a
// range between two dates, of one series or all, with the totals.
class RptDiario_Window : public DialogoContable {
  FXDECLARE(RptDiario_Window)

public:
  explicit RptDiario_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaCuenta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdSoloConMovimientos(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_CUENTAINICIAL,
    ID_CUENTAFINAL,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_SOLOCONMOVIMIENTOS,
    ID_LAST
  };

  FXCheckButton* getSoloConMovimientos() const { return soloConMovimientos; }

protected:
  RptDiario_Window() = default;
  void Genera() override;

private:
  Parametro* cuentaInicial = nullptr;
  Parametro* cuentaFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  Parametro* serie = nullptr;
  FXCheckButton* soloConMovimientos = nullptr;
  FXString conMovimientos = "N";
};

#endif
