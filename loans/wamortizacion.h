#ifndef LOANS_WAMORTIZACION_H
#define LOANS_WAMORTIZACION_H

#include <fx.h>

#include "foundation/date.h"
#include "loans/prestamos.h"

// The amortization table of one loan (or of an application's preview): one
// row per instalment with what it owes and what was paid, and for each
// overdue instalment its days overdue, arrears and what settles it on the
// day the dialog opens. It changes nothing; "&Imprimir" opens the table's
// printable page.
class Amortizacion_Window : public FXDialogBox {
  FXDECLARE(Amortizacion_Window)

public:
  Amortizacion_Window(FXWindow* owner, cPrestamos& prestamo);
  ~Amortizacion_Window() override;
  Amortizacion_Window(const Amortizacion_Window&) = delete;
  Amortizacion_Window& operator=(const Amortizacion_Window&) = delete;

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_TABLA, ID_QUIT, ID_LAST };

  FXTable* tabla() const { return tblAmortizaciones; }
  // The page "&Imprimir" opens: the loan's table by its reference, or the
  // preview of an application that has no loan yet by the application.
  FXString direccionImpresion() const;

private:
  Amortizacion_Window() = default;
  void llena(cPrestamos& prestamo, const date& hoy);

  FXTable* tblAmortizaciones = nullptr;
  FXIcon* iconoImprimir = nullptr;
  FXIcon* iconoCerrar = nullptr;
  FXString referencia;
  long solicitudPrestamoId = 0;
};

#endif
