#ifndef ACCOUNTING_WPOLIZAS_H
#define ACCOUNTING_WPOLIZAS_H

#include <fx.h>

#include "foundation/date.h"

// The number of the voucher last clicked in the voucher search. Callers set
// it to 0 before opening the search.
extern long lnumero_poliza;

// Lists the vouchers of a date's period and kind, of the user's series, one
// line each, and hands back the number of the one clicked.
class BusquedaPoliza_Window : public FXDialogBox {
  FXDECLARE(BusquedaPoliza_Window)

public:
  BusquedaPoliza_Window(FXWindow* owner, date fecha, const char* tipo);
  ~BusquedaPoliza_Window() override;
  BusquedaPoliza_Window(const BusquedaPoliza_Window&) = delete;
  BusquedaPoliza_Window& operator=(const BusquedaPoliza_Window&) = delete;

  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LISTA, ID_QUIT, ID_LAST };

  FXList* getLista() const { return lista; }

protected:
  BusquedaPoliza_Window() = default;

private:
  FXList* lista = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconos[2] = {};
};

#endif
