#ifndef ACCOUNTING_WPREPOLIZA_H
#define ACCOUNTING_WPREPOLIZA_H

#include <fx.h>

// The pre-voucher chosen in the picker; 0 means none. Callers set it to 0
// before opening the picker and act only on a value above 0.
extern long lprepolizaid;

// Picks the voucher template a new voucher starts from.
class PrePoliza_Window : public FXDialogBox {
  FXDECLARE(PrePoliza_Window)

public:
  explicit PrePoliza_Window(FXWindow* owner);
  ~PrePoliza_Window() override;
  PrePoliza_Window(const PrePoliza_Window&) = delete;
  PrePoliza_Window& operator=(const PrePoliza_Window&) = delete;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_QUIT, ID_LAST };

  FXComboBox* getPrePolizas() const { return prepolizas; }

protected:
  PrePoliza_Window() = default;

private:
  FXComboBox* prepolizas = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

#endif
