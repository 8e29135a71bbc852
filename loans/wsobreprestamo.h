#ifndef LOANS_WSOBREPRESTAMO_H
#define LOANS_WSOBREPRESTAMO_H

#include <fx.h>

#include <string>

#include "foundation/dinero.h"
#include "loans/prestamos.h"

class cFecha;

// Refinances a loan: registers a new loan (a copy of the current one with a
// new reference, amount, type, rates, grant date and first payment) whose
// amount settles the current loan's balance and dues, both in one
// transaction.
class SobrePrestamo_Window : public FXDialogBox {
  FXDECLARE(SobrePrestamo_Window)

public:
  SobrePrestamo_Window(FXWindow* owner, cPrestamos* actual);
  ~SobrePrestamo_Window() override;
  SobrePrestamo_Window(const SobrePrestamo_Window&) = delete;
  SobrePrestamo_Window& operator=(const SobrePrestamo_Window&) = delete;
  void create() override;

  long onCmdCalcula(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTipoPrestamo(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_CALCULA, ID_CALENDARIO, ID_TIPOPRESTAMO, ID_QUIT, ID_LAST };

  // What settles the current loan: its balance and its dues with VAT.
  Dinero total() const { return saldo + interes + moratorio + iva; }

private:
  SobrePrestamo_Window() = default;
  void construye();
  void llena();
  // The amount typed, shown as the new loan's with what is left over.
  Dinero calcula();
  // The new loan built on the working copy from the form.
  void preparaNuevo(Dinero monto);

  cPrestamos* actual = nullptr;
  cPrestamos trabajo;
  Dinero saldo;
  Dinero interes;
  Dinero moratorio;
  Dinero iva;
  std::string tipoPrestamoId;

  FXTextField* txtReferencia = nullptr;
  FXTextField* txtDiasInt = nullptr;
  FXTextField* txtCapital = nullptr;
  FXTextField* txtInteres = nullptr;
  FXTextField* txtMoratorio = nullptr;
  FXTextField* txtIva = nullptr;
  FXTextField* txtTotal = nullptr;
  FXTextField* txtMonto = nullptr;
  FXTextField* txtSobrante = nullptr;
  FXTextField* txtMontoNuevo = nullptr;
  FXTextField* txtReferenciaNueva = nullptr;
  cFecha* txtPrimerPago = nullptr;
  FXComboBox* cmbTipo = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  FXIcon* iconoCalendario = nullptr;
};

#endif
