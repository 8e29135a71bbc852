#ifndef REPORTS_WRPTINVERSIONES_H
#define REPORTS_WRPTINVERSIONES_H

#include "reports/dialogoreporte.h"

// The investments of a range of members opened ("Realizadas") or maturing
// ("Vencidas") in a range of dates, with interest, ISR and the net amount,
// all of them or those of one classification.
class RptInversiones_Window : public DialogoReporte {
  FXDECLARE(RptInversiones_Window)

public:
  explicit RptInversiones_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTipo(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_SOCIOINICIAL,
    ID_SOCIOFINAL,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_TIPO,
    ID_CLASIFICACION,
    ID_LAST
  };

  FXComboBox* getTipo() const { return tipo; }
  FXComboBox* getClasificacion() const { return clasificacion; }

protected:
  RptInversiones_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
  FXComboBox* tipo = nullptr;
  FXComboBox* clasificacion = nullptr;
};

#endif
