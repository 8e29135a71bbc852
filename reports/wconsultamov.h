#ifndef REPORTS_WCONSULTAMOV_H
#define REPORTS_WCONSULTAMOV_H

#include "reports/dialogoreporte.h"

class Reporte;

// Members' balances as of a date: side by side in up to four movement
// types, with the column totals; or, with TODOS, every balance of every
// type, grouped by type with subtotals.
class ConsultaMov_Window : public DialogoReporte {
  FXDECLARE(ConsultaMov_Window)

public:
  explicit ConsultaMov_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdTodos(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_SINUSO,
    ID_BUSCAR,
    ID_SOCIOINICIAL,
    ID_SOCIOFINAL,
    ID_MOVIMIENTO1,
    ID_MOVIMIENTO2,
    ID_MOVIMIENTO3,
    ID_MOVIMIENTO4,
    ID_RESUMIDO,
    ID_FECHA,
    ID_TODOS,
    ID_CONSOLIDADO,
    ID_LAST
  };

  FXComboBox* getMovimiento(int slot) const { return movimientos[slot]; }
  FXCheckButton* getTodos() const { return todos; }
  FXCheckButton* getResumido() const { return resumido; }
  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  ConsultaMov_Window() = default;
  void Genera() override;

private:
  // Neither writes the laser printer's prefix.
  void resumenPorTipo(Reporte& reporte);
  void ladoALado(Reporte& reporte);

  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
  Parametro* fecha = nullptr;
  FXComboBox* movimientos[4] = {};
  FXCheckButton* todos = nullptr;
  FXCheckButton* resumido = nullptr;
  FXCheckButton* consolidado = nullptr;
};

#endif
