#ifndef CASHDESK_WMOVCAJAD_H
#define CASHDESK_WMOVCAJAD_H

#include <fx.h>

#include <vector>

#include "cashdesk/movicaja.h"

// One deposit or withdrawal of the member whose receipt is open at the
// teller window: a movement type, an amount and, through "Concepto >>", a
// concept and a savings contract, or the loan whose amount is paid out
// ("RM"), or the member's credit line ("L0"). "&Aceptar" appends the line,
// with the commission it brings, to the receipt `movcaja`; a disbursement
// also appends what the loan withholds. Nothing is stored here: the
// receipt is posted by the teller window.
class MovCajaD_Window : public FXDialogBox {
  FXDECLARE(MovCajaD_Window)

public:
  MovCajaD_Window(FXWindow* owner, bool deposito);
  ~MovCajaD_Window() override;
  MovCajaD_Window(const MovCajaD_Window&) = delete;
  MovCajaD_Window& operator=(const MovCajaD_Window&) = delete;
  void create() override;

  long onCmdCaptura(FXObject*, FXSelector, void*);
  long onCmdConcepto(FXObject*, FXSelector, void*);
  long onCmdPrestamo(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_CAPTURA = FXDialogBox::ID_LAST, ID_CONCEPTO, ID_PRESTAMO, ID_AGREGAR, ID_LAST };

  FXTextField* campoTipo() const { return txtTipo; }
  FXTextField* campoImporte() const { return txtImporte; }
  FXText* campoConcepto() const { return txtConcepto; }
  FXComboBox* prestamos() const { return cmbPrestamo; }
  FXComboBox* contratos() const { return cmbContrato; }

private:
  MovCajaD_Window() = default;
  Dinero importe() const;
  void muestraGrupo(bool concepto, bool prestamo, bool contrato, int alto);
  void conceptoLinea();
  void conceptoDesembolso();
  void conceptoContrato();
  void eligeContrato();
  std::vector<cMoviCaja> retencionesDesembolso(const FXString& concepto);

  bool deposito = true;
  FXString tipo;
  cMoviCaja movicaja;
  FXTextField* txtTipo = nullptr;
  FXTextField* txtDescripcion = nullptr;
  FXTextField* txtImporte = nullptr;
  FXGroupBox* grupoConcepto = nullptr;
  FXLabel* lblConcepto = nullptr;
  FXHorizontalFrame* marcoConcepto = nullptr;
  FXText* txtConcepto = nullptr;
  FXLabel* lblPrestamo = nullptr;
  FXComboBox* cmbPrestamo = nullptr;
  FXComboBox* cmbContrato = nullptr;
  FXButton* btnConcepto = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

#endif
