#ifndef REPORTS_WDESAGREGADOPRESTAMO_H
#define REPORTS_WDESAGREGADOPRESTAMO_H

#include "loans/prestamos.h"
#include "reports/dialogoreporte.h"

// One loan's pre-closings, one row each with the days overdue, current and
// overdue capital and interest and the required and covered reserves:
// shown in a table as soon as the dialog opens, and written to the report
// files for printing.
class Desagregadoprestamo_Window : public DialogoReporte {
  FXDECLARE(Desagregadoprestamo_Window)

public:
  Desagregadoprestamo_Window(FXWindow* owner, const cPrestamos& prestamo);
  ~Desagregadoprestamo_Window() override;

  long onCmdImprime(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_TABLA, ID_SENAL, ID_LAST };

  FXTable* getTabla() const { return tabla; }

protected:
  Desagregadoprestamo_Window() = default;
  void Genera() override;

private:
  void columnas();

  long prestamoID = 0;
  long socioID = 0;
  FXTable* tabla = nullptr;
  FXIcon* iconoImprimir = nullptr;
  FXIcon* iconoSalir = nullptr;
};

#endif
