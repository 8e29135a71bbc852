#ifndef CASHDESK_WCANCELAMOVIMIENTO_H
#define CASHDESK_WCANCELAMOVIMIENTO_H

#include <fx.h>

// Cancels a receipt of today on the teller's till: the teller types its
// series and folio, sees its member and total, confirms, and the server
// cancels it whole.
class CancelaMovimiento_Window : public FXDialogBox {
  FXDECLARE(CancelaMovimiento_Window)

public:
  CancelaMovimiento_Window(FXWindow* owner, bool);
  ~CancelaMovimiento_Window() override;
  CancelaMovimiento_Window(const CancelaMovimiento_Window&) = delete;
  CancelaMovimiento_Window& operator=(const CancelaMovimiento_Window&) = delete;
  void create() override;

  long onCmdCancelarMov(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_CANCELARMOV = FXDialogBox::ID_LAST, ID_LAST };

  FXTextField* campoSerie() const { return txtSerie; }
  FXTextField* campoFolio() const { return txtFolio; }
  FXTextField* campoSocio() const { return txtSocio; }
  FXTextField* campoTotal() const { return txtTotal; }

private:
  CancelaMovimiento_Window() = default;
  // Shows the receipt's member and total; false when today's receipts on
  // the teller's till have no such folio.
  bool muestraRecibo(const FXString& serie, long folio);

  FXTextField* txtSerie = nullptr;
  FXTextField* txtFolio = nullptr;
  FXTextField* txtSocio = nullptr;
  FXTextField* txtTotal = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

#endif
