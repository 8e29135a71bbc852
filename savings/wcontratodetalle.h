#ifndef SAVINGS_WCONTRATODETALLE_H
#define SAVINGS_WCONTRATODETALLE_H

#include <fx.h>

class cContrato;

// One savings contract, new (index -1) or stored (its row in the caller's
// list): product, holding mode, dates, number, deposits, amount, rate and
// notes on one tab, the persons attached on the other. "&Aceptar" saves the
// contract with its persons in one transaction; the number is the one the
// server stored.
class ContratoDetalle_Window : public FXDialogBox {
  FXDECLARE(ContratoDetalle_Window)

public:
  ContratoDetalle_Window(FXWindow* owner, cContrato* contrato, int indice);
  ~ContratoDetalle_Window() override;
  ContratoDetalle_Window(const ContratoDetalle_Window&) = delete;
  ContratoDetalle_Window& operator=(const ContratoDetalle_Window&) = delete;

  void Clear();
  void Read();
  void Update();

  long onCmdTipoMovimiento(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdPeriodo(FXObject*, FXSelector, void*);
  long onCmdNuevoBeneficiario(FXObject*, FXSelector, void*);
  long onCmdEditBeneficiario(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_TIPOMOVIMIENTO = FXDialogBox::ID_LAST,
    ID_CALCONTRATO,
    ID_CALVENCIMIENTO,
    ID_PERIODO,
    ID_NUEVOBENEFICIARIO,
    ID_TABLA,
    ID_AGREGAR,
    ID_IMPRIMIR,
    ID_LAST
  };

protected:
  ContratoDetalle_Window() = default;

private:
  void abreBeneficiario(int posicion);
  void ResizeTabla();

  cContrato* contrato = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* manejo = nullptr;
  FXTextField* fechaContrato = nullptr;
  FXTextField* fechaVencimiento = nullptr;
  FXTextField* numero = nullptr;
  FXTextField* depositos = nullptr;
  FXTextField* periodo = nullptr;
  FXTextField* monto = nullptr;
  FXTextField* tasa = nullptr;
  FXTextField* obs = nullptr;
  FXTable* tabla = nullptr;
  FXString claveMovimiento;
  FXIcon* iconos[5] = {};
};

#endif
