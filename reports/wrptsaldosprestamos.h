#ifndef REPORTS_WRPTSALDOSPRESTAMOS_H
#define REPORTS_WRPTSALDOSPRESTAMOS_H

#include "reports/dialogoreporte.h"

// The loans granted in a date range to a range of members, by a user, in
// grant order or by loan type with subtotals.
class RptSaldosPrestamos_Window : public DialogoReporte {
  FXDECLARE(RptSaldosPrestamos_Window)

public:
  explicit RptSaldosPrestamos_Window(FXWindow* owner);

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
    ID_ORDEN,
    ID_LAST
  };

  FXComboBox* getOrden() const { return orden; }

protected:
  RptSaldosPrestamos_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  Parametro* usuario = nullptr;
  FXComboBox* orden = nullptr;
};

#endif
