#ifndef CASHDESK_WSABANA_H
#define CASHDESK_WSABANA_H

#include <fx.h>

#include "foundation/dinero.h"

class cMovCaja;

// The count of the cash of one receipt: the banknotes, coins, cheque and
// transfer the member hands in (left table) and is handed back (right
// table). "&Aceptar" closes it only when the count settles the amount, and
// then appends one tally row per used table row to the receipt; the
// posting stores them. It cannot be cancelled: the money is counted or the
// receipt waits.
class Sabana_Window : public FXDialogBox {
  FXDECLARE(Sabana_Window)

public:
  // A positive amount is what the member pays; zero or negative, what the
  // member receives.
  Sabana_Window(FXWindow* owner, Dinero amount, cMovCaja* receipt);
  ~Sabana_Window() override;
  Sabana_Window(const Sabana_Window&) = delete;
  Sabana_Window& operator=(const Sabana_Window&) = delete;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdCuentaBanco(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onTableChanged(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXDialogBox::ID_LAST,
    ID_CUENTABANCO,
    ID_BORRAR,
    ID_TABLAPAGA,
    ID_TABLAENTREGA,
    ID_SALIR,
    ID_LAST
  };

  // Whether "&Aceptar" settled the count and appended its rows.
  bool aceptada() const { return Aceptada; }

  FXTable* tablaPaga() const { return tblPaga; }
  FXTable* tablaEntrega() const { return tblEntrega; }
  FXTextField* campoPaga() const { return txtPaga; }
  FXTextField* campoEntrega() const { return txtEntrega; }
  FXTextField* campoCambio() const { return txtCambio; }
  FXComboBox* cuentas() const { return cmbCuenta; }
  FXTextField* campoReferencia() const { return txtReferencia; }
  FXText* campoConcepto() const { return txtConcepto; }

private:
  Sabana_Window() = default;
  FXTable* construyeTabla(FXComposite* padre, FXSelector id, bool paga);
  FXTextField* campoMonto(FXComposite* padre, const char* titulo);
  // Sums a table (writing each row's amount) in cents.
  long long sumaTabla(FXTable* tabla);
  void recalculaPaga();
  void recalculaEntrega();
  // Whether the count settles the amount; when not, says why.
  bool cuadra();
  void agregaFilas();

  cMovCaja* recibo = nullptr;
  bool Aceptada = false;
  FXString NoCta;
  FXTable* tblPaga = nullptr;
  FXTable* tblEntrega = nullptr;
  FXTextField* txtCobrar = nullptr;
  FXTextField* txtPagar = nullptr;
  FXTextField* txtPaga = nullptr;
  FXTextField* txtEntrega = nullptr;
  FXTextField* txtCambio = nullptr;
  FXTextField* txtTotalPaga = nullptr;
  FXTextField* txtTotalEntrega = nullptr;
  FXComboBox* cmbCuenta = nullptr;
  FXTextField* txtReferencia = nullptr;
  FXText* txtConcepto = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconoBorrar = nullptr;
  FXIcon* iconoAceptar = nullptr;
};

#endif
