#ifndef CASHDESK_WPAGO_H
#define CASHDESK_WPAGO_H

#include <fx.h>

#include "foundation/dinero.h"

// The cash handed over for a total and its change: the teller types what
// the member pays until it covers the total, to the cent; for a payout
// (a negative total) what the teller hands over, with captions that say so. Whoever settles a
// cash total without the denomination tally (the teller window, the
// investments, the group payments) calls `cobraPago` and goes on only when
// it answers true. "&Cancelar" takes nothing; the window manager cannot
// close it. Its other output is `gImprimeSaldos`, from its check box.
class Pago_Window : public FXDialogBox {
  FXDECLARE(Pago_Window)

public:
  Pago_Window(FXWindow* owner, double total);
  ~Pago_Window() override;
  Pago_Window(const Pago_Window&) = delete;
  Pago_Window& operator=(const Pago_Window&) = delete;
  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_LAST };
  struct Rotulos;

  FXTextField* campoImporte() const { return txtImporte; }
  FXTextField* campoCambio() const { return txtCambio; }
  FXCheckButton* imprimeSaldos() const { return chkSaldos; }

private:
  Pago_Window() = default;
  FXTextField* campoGrande(FXComposite* padre, const char* titulo, FXColor letra);

  FXTable* tblFormas = nullptr;
  FXTextField* txtImporte = nullptr;
  FXTextField* txtTotal = nullptr;
  FXTextField* txtPagado = nullptr;
  FXTextField* txtCambio = nullptr;
  FXCheckButton* chkSaldos = nullptr;
  FXFont* fuenteGrande = nullptr;
  FXFont* fuenteNormal = nullptr;
  FXIcon* iconoCancelar = nullptr;
  const Rotulos* rotulos = nullptr;
};

// Runs the payment dialog for the total, negative when cash is paid out:
// true when the cash changed hands, false when the teller cancelled.
bool cobraPago(FXWindow* owner, Dinero total);

// The total the open payment dialog asks for.
extern double lTotal;

#endif
