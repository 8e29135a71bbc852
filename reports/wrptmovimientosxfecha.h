#ifndef REPORTS_WRPTMOVIMIENTOSXFECHA_H
#define REPORTS_WRPTMOVIMIENTOSXFECHA_H

#include "reports/dialogoreporte.h"

// Per member of a key range, over a period: deposits and withdrawals of
// savings (AA), other cash movements (DV) and investments (IN).
class RptMovimientosXFecha_Window : public DialogoReporte {
  FXDECLARE(RptMovimientosXFecha_Window)

public:
  explicit RptMovimientosXFecha_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_SOCIOINICIAL,
    ID_SOCIOFINAL,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_LAST
  };

protected:
  RptMovimientosXFecha_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
};

// The cash on hand of one receipt series on one day, by denomination;
// it opens on today and the user's own series.
class RptSabana_Window : public DialogoReporte {
  FXDECLARE(RptSabana_Window)

public:
  explicit RptSabana_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_LAST };

protected:
  RptSabana_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
  Parametro* serie = nullptr;
};

#endif
