#ifndef PROCAMPO_WPAGOPROCAMPO_H
#define PROCAMPO_WPAGOPROCAMPO_H

#include <fx.h>

class cFecha;

// Pays a PROCAMPO loan off in one step on the date chosen, charged to the
// user's cash account and receipt series.
class PagoProcampo_Window : public FXDialogBox {
  FXDECLARE(PagoProcampo_Window)

public:
  PagoProcampo_Window(FXWindow* owner, long proCampoId);
  ~PagoProcampo_Window() override;
  PagoProcampo_Window(const PagoProcampo_Window&) = delete;
  PagoProcampo_Window& operator=(const PagoProcampo_Window&) = delete;

  // Whether the loan was paid off while the dialog was open.
  bool Pagado() const { return pagado; }

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_CALENDARIO, ID_LAST };

protected:
  PagoProcampo_Window() = default;

private:
  cFecha* fecha = nullptr;
  FXIcon* iconos[3] = {};
  long proCampoId = 0;
  bool pagado = false;
};

#endif
