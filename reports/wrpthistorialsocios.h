#ifndef REPORTS_WRPTHISTORIALSOCIOS_H
#define REPORTS_WRPTHISTORIALSOCIOS_H

#include "reports/dialogoreporte.h"

// The collection history of one loan of a member up to a cut-off date: one
// line per cash-desk movement with its receipt, voucher, concept and amount.
class RptHistorialSocios_Window : public DialogoReporte {
  FXDECLARE(RptHistorialSocios_Window)

public:
  explicit RptHistorialSocios_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_CALENDARIO,
    ID_SOCIO,
    ID_PRESTAMO,
    ID_SENAL,
    ID_LAST
  };

protected:
  RptHistorialSocios_Window() = default;
  void Genera() override;

private:
  Parametro* socio = nullptr;
  Parametro* prestamo = nullptr;
  Parametro* fechaCorte = nullptr;
};

#endif
