#ifndef REPORTS_WRPTEDOCTA_H
#define REPORTS_WRPTEDOCTA_H

#include <cstdio>

#include "reports/dialogoreporte.h"

class Reporte;

// The statement of one loan of a member at a cut-off date: its schedule with
// the payments applied and a running balance, or its movements with each
// payment's split and the balance they leave.
class RptEdoCta_Window : public DialogoReporte {
  FXDECLARE(RptEdoCta_Window)

public:
  explicit RptEdoCta_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_SOCIO,
    ID_CALENDARIO,
    ID_PRESTAMO,
    ID_AMORTIZACIONES,
    ID_LAST
  };

  FXCheckButton* getConAmortizaciones() const { return conAmortizaciones; }

protected:
  RptEdoCta_Window() = default;
  void Genera() override;

private:
  // The two forms of the statement, on the report whose common headings are
  // set; its second heading line starts with the member's part given.
  void escribeAmortizaciones(Reporte& reporte, FILE* txt, const FXString& delSocio);
  void escribeMovimientos(Reporte& reporte, FILE* txt, const FXString& delSocio);

  Parametro* socio = nullptr;
  Parametro* prestamo = nullptr;
  Parametro* fechaCorte = nullptr;
  FXCheckButton* conAmortizaciones = nullptr;
};

#endif
