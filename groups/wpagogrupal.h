#ifndef GROUPS_WPAGOGRUPAL_H
#define GROUPS_WPAGOGRUPAL_H

#include <fx.h>

#include "foundation/clavereenvio.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"

// "Pago grupal": one payment for a group's contract. The server splits it
// over the members' loans; the teller may add a savings deposit per member,
// settles the cash and applies the whole payment in one transaction.
class Pagogrupal_Window : public FXDialogBox {
  FXDECLARE(Pagogrupal_Window)

public:
  explicit Pagogrupal_Window(FXWindow* owner);
  ~Pagogrupal_Window() override;
  Pagogrupal_Window(const Pagogrupal_Window&) = delete;
  Pagogrupal_Window& operator=(const Pagogrupal_Window&) = delete;

  // The calculation date and the folio the next payment would take; no
  // group chosen.
  void Clear();
  // The split of the chosen contract into the table and the totals.
  void ResizeTabla();

  // Capital, Interes, Moratorio, Ahorro, Cargo, Seguro, IVA and Total.
  FXTextField* campoTotal(int i) const { return totales[i]; }
  FXTable* tablaPagos() const { return tabla; }

  long onCmdEditAhorro(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdNuevaPagogrupal(FXObject*, FXSelector, void*);
  long onCmdRecibo(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdFechaCal(FXObject*, FXSelector, void*);
  long onCmdCancela(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_TABLA = FXDialogBox::ID_LAST + 1,
    ID_BUSCAGRUPO = ID_TABLA + 2,
    ID_APLICAR,
    ID_RECIBO,
    ID_FIND,
    ID_FECHACAL,
    ID_CANCELA,
    ID_LAST
  };

protected:
  Pagogrupal_Window() = default;

private:
  bool hayGrupo();
  int tipoPago() const;
  Dinero bonificacion() const;
  void calcula();
  void muestraTotales();
  void aplica();
  void noRegistrado(const ErrorTexto& e, Dinero cobrado);

  FXTextField* grupo = nullptr;
  FXTextField* contrato = nullptr;
  FXTextField* folio = nullptr;
  FXTextField* fecha = nullptr;
  FXTable* tabla = nullptr;
  FXButton* aplicar = nullptr;
  FXTextField* totales[8] = {};
  FXTextField* abono = nullptr;
  FXComboBox* tipo = nullptr;
  FXTextField* bonifica = nullptr;
  // Capital, Interes, Moratorio, Ahorro, Cargo, Seguro, IVA and Total.
  Dinero sumas[8] = {};
  int integrantes = 0;
  FXIcon* iconos[7] = {};
  // The key of the payment last sent, kept until it is posted: sent again
  // after a lost answer, it carries it and posts once.
  ClaveDeReenvio reenvio;
};

#endif
