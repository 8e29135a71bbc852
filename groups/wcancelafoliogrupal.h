#ifndef GROUPS_WCANCELAFOLIOGRUPAL_H
#define GROUPS_WCANCELAFOLIOGRUPAL_H

#include <fx.h>

// "Cancelación de Movimiento": a group payment folio of a series, its total
// shown, cancelled by the server once confirmed.
class Cancelafoliogrupal_Window : public FXDialogBox {
  FXDECLARE(Cancelafoliogrupal_Window)

public:
  explicit Cancelafoliogrupal_Window(FXWindow* owner);
  ~Cancelafoliogrupal_Window() override;
  Cancelafoliogrupal_Window(const Cancelafoliogrupal_Window&) = delete;
  Cancelafoliogrupal_Window& operator=(const Cancelafoliogrupal_Window&) = delete;

  long onCmdCancelarMov(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_CANCELARMOV = FXDialogBox::ID_LAST, ID_LAST };

protected:
  Cancelafoliogrupal_Window() = default;

private:
  FXTextField* serie = nullptr;
  FXTextField* folio = nullptr;
  FXTextField* total = nullptr;
  FXIcon* iconos[2] = {};
};

#endif
