#ifndef CASHDESK_WSIMULAINVERSION_H
#define CASHDESK_WSIMULAINVERSION_H

#include <fx.h>

// How much cash a member must deposit so that, after the tax on cash
// deposits over the exempt amount, the amount asked for is left to invest.
// It computes and shows; it changes nothing.
class SimulaInversion_Window : public FXDialogBox {
  FXDECLARE(SimulaInversion_Window)

public:
  explicit SimulaInversion_Window(FXWindow* owner);
  ~SimulaInversion_Window() override;
  SimulaInversion_Window(const SimulaInversion_Window&) = delete;
  SimulaInversion_Window& operator=(const SimulaInversion_Window&) = delete;
  void create() override;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LAST };

private:
  SimulaInversion_Window() = default;

  FXTextField* txtInvertir = nullptr;
  FXTextField* txtDepositar = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

#endif
