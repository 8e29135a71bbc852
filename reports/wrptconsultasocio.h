#ifndef REPORTS_WRPTCONSULTASOCIO_H
#define REPORTS_WRPTCONSULTASOCIO_H

#include "reports/dialogoreporte.h"

// Reports the database composes whole: the report is the one text the
// statement answers, written as it comes, without page header.

// A member's consultation as of a date.
class RptConsultaSocio_Window : public DialogoReporte {
  FXDECLARE(RptConsultaSocio_Window)

public:
  explicit RptConsultaSocio_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_SOCIO, ID_FECHA, ID_LAST };

protected:
  RptConsultaSocio_Window() = default;
  void Genera() override;

private:
  Parametro* socio = nullptr;
  Parametro* fecha = nullptr;
};

// The persons whose names hold the texts given, here or in every branch.
class Sujeto_Window : public DialogoReporte {
  FXDECLARE(Sujeto_Window)

public:
  explicit Sujeto_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_SUJETO, ID_CONSOLIDADO, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  Sujeto_Window() = default;
  void Genera() override;

private:
  Parametro* nombre = nullptr;
  Parametro* paterno = nullptr;
  Parametro* materno = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
