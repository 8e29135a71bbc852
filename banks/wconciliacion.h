#ifndef BANKS_WCONCILIACION_H
#define BANKS_WCONCILIACION_H

#include <fx.h>

#include "foundation/dinero.h"

class cFecha;

// The reconciliation of one bank account against the bank's statement over
// a date range: the movements with their reconciled mark, switched by a
// double click with the figures following at once, and all marks written
// back in one transaction.
class Conciliacion_Window : public FXDialogBox {
  FXDECLARE(Conciliacion_Window)

public:
  explicit Conciliacion_Window(FXWindow* duenio);
  ~Conciliacion_Window() override;
  Conciliacion_Window(const Conciliacion_Window&) = delete;
  Conciliacion_Window& operator=(const Conciliacion_Window&) = delete;

  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdConcilia(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_BUSCAR = FXDialogBox::ID_LAST, ID_TABLA, ID_ACEPTAR, ID_CALENDARIODE, ID_CALENDARIOA, ID_LAST };

protected:
  Conciliacion_Window() = default;

private:
  void preparaTabla(int filas);
  void marca(int fila, bool conciliado);
  void muestraSaldos();

  FXComboBox* cuentas = nullptr;
  cFecha* desde = nullptr;
  cFecha* hasta = nullptr;
  FXTable* tabla = nullptr;
  FXTextField* saldos[4] = {};
  FXIcon* iconos[4] = {};

  Dinero saldoInicial, depositos, retiros;
  int movimientos = 0;
};

#endif
