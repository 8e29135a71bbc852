#ifndef REPORTS_WRPTPRESTAMOS_H
#define REPORTS_WRPTPRESTAMOS_H

#include "reports/dialogoreporte.h"

// The loans whose references lie in a typed range, with the totals rows
// of the server, to "reporte.txt" and "prestamos.csv".
class RptPrestamos_Window : public DialogoReporte {
  FXDECLARE(RptPrestamos_Window)

public:
  explicit RptPrestamos_Window(FXWindow* owner);

  long onCmdPreview(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);

  enum { ID_PREVIEW = FXDialogBox::ID_LAST, ID_IMPRIMIR, ID_SALDO, ID_LAST };

  FXCheckButton* getSoloConSaldo() const { return soloConSaldo; }

protected:
  RptPrestamos_Window() = default;
  void Genera() override;

private:
  bool Check();

  Parametro* inicial = nullptr;
  Parametro* final = nullptr;
  FXCheckButton* soloConSaldo = nullptr;
};

#endif
