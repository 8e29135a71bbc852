#ifndef REPORTS_WRPTPRESTAMOSXT_H
#define REPORTS_WRPTPRESTAMOSXT_H

#include "reports/dialogoreporte.h"

// The loans at a date by loan type, with each type's subtotal and a grand
// total; limited, if the user wishes, to loans with a balance and to one
// loan type.
class RptPrestamosXT_Window : public DialogoReporte {
  FXDECLARE(RptPrestamosXT_Window)

public:
  explicit RptPrestamosXT_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTipoPrestamo(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_CALENDARIO, ID_TIPOPRESTAMO, ID_SALDO, ID_LAST };

  FXCheckButton* getSoloConSaldo() const { return soloConSaldo; }
  FXComboBox* getTipo() const { return tipo; }

protected:
  RptPrestamosXT_Window() = default;
  void Genera() override;

private:
  Parametro* fechaCorte = nullptr;
  FXCheckButton* soloConSaldo = nullptr;
  FXComboBox* tipo = nullptr;
  // The chosen type's key as the catalog holds it; empty: every type.
  FXString tipoElegido;
};

#endif
