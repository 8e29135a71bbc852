#ifndef REPORTS_WRPTFOLIOSCANCELADOS_H
#define REPORTS_WRPTFOLIOSCANCELADOS_H

#include "reports/dialogoreporte.h"

// Receipts listed between two dates, one line each with reference,
// voucher, movement type, member, date and concept: the cancelled
// receipts of a series, or a member's statement. The two differ only in
// the texts of `Variante`.
class RptRecibos : public DialogoReporte {
  FXDECLARE_ABSTRACT(RptRecibos)

public:
  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHAINICIAL, ID_FECHAFINAL, ID_LAST };

  // The texts that tell the two reports apart.
  struct Variante {
    const char* titulo;
    const char* sentencia;
    const char* parametros;
    const char* columna;
  };

protected:
  RptRecibos() = default;
  RptRecibos(FXWindow* owner, const Variante& variante);
  void Genera() override;

  // The third argument: the series or the member key.
  Parametro* clave = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;

private:
  const Variante* variante = nullptr;
};

// The cancelled receipts of one series between two dates.
class RptFoliosCancelados_Window : public RptRecibos {
  FXDECLARE(RptFoliosCancelados_Window)

public:
  explicit RptFoliosCancelados_Window(FXWindow* owner);

protected:
  RptFoliosCancelados_Window() = default;
};

// One member's statement between two dates.
class RptEstadoDeCuenta_Window : public RptRecibos {
  FXDECLARE(RptEstadoDeCuenta_Window)

public:
  explicit RptEstadoDeCuenta_Window(FXWindow* owner);

  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);

  enum { ID_SOCIO = RptRecibos::ID_LAST, ID_LAST };

protected:
  RptEstadoDeCuenta_Window() = default;
};

#endif
