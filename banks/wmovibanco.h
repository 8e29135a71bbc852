#ifndef BANKS_WMOVIBANCO_H
#define BANKS_WMOVIBANCO_H

#include <fx.h>

#include <exception>

#include "banks/movibanco.h"
#include "catalog/permisosmodulos.h"
#include "foundation/dialogos.h"

class cFecha;

// The movement shown and edited in the bank movement window, with its
// voucher and its lines in cPoliza::MoviPolizas.
extern cMoviBanco movibanco;

// The dialog in which a movement on a bank account is recorded with the
// voucher that books it, found again, changed, cancelled and printed; a loan
// key builds the voucher of the loan's disbursement.
class MoviBanco_Window : public FXDialogBox {
  FXDECLARE(MoviBanco_Window)

public:
  explicit MoviBanco_Window(FXWindow* duenio);
  ~MoviBanco_Window() override;
  MoviBanco_Window(const MoviBanco_Window&) = delete;
  MoviBanco_Window& operator=(const MoviBanco_Window&) = delete;

  void Clear();
  void Read();
  void Update();

  // The movement: saving, starting, looking up, cancelling.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdNuevo(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdCancelar(FXObject*, FXSelector, void*);
  long onCmdCuentaBanco(FXObject*, FXSelector, void*);
  long onCmdTipoMoviBanco(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // Its voucher's lines and templates.
  long onCmdNewMov(FXObject*, FXSelector, void*);
  long onCmdEditMov(FXObject*, FXSelector, void*);
  long onCmdPrePoliza(FXObject*, FXSelector, void*);
  // A loan's disbursement and printing.
  long onCmdNoPrestamo(FXObject*, FXSelector, void*);
  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXDialogBox::ID_LAST,
    ID_BUSCAR,
    ID_NUEVO,
    ID_CUENTABANCO,
    ID_TIPOMOVIBANCO,
    ID_NUEVOMOV,
    ID_TABLA,
    ID_CHEQUE,
    ID_POLIZA,
    ID_VALE,
    ID_NOPRESTAMO,
    ID_CALENDARIO,
    ID_BUSQUEDA,
    ID_CANCELAR,
    ID_PREPOLIZA,
    ID_LAST
  };

protected:
  MoviBanco_Window() = default;

private:
  // Runs a command's work; a failure is shown, its writes already undone.
  template <class Accion>
  long comando(Accion accion) {
    try {
      accion();
    } catch (const std::exception& falla) {
      reportaFalla(this, falla);
    }
    return 1;
  }
  template <class Valor>
  FXDataTarget* enlaza(Valor& valor);
  template <class Valor>
  FXTextField* campo(FXComposite* padre, int columnas, FXuint opciones, Valor& valor);
  void preparaTabla(int filas);
  void dibujaLineas(bool numera, const char* formatoTotal);
  void limpiaLineas();
  void habilitaBeneficiario();
  void imprime(FXSelector forma);

  FXListBox* cuentas = nullptr;
  FXListBox* tipos = nullptr;
  FXTextField* campoConsecutivo = nullptr;
  FXTextField* campoReferencia = nullptr;
  FXTextField* campoPrestamo = nullptr;
  FXTextField* campoBeneficiario = nullptr;
  cFecha* campoFecha = nullptr;
  FXText* textoConcepto = nullptr;
  FXTable* tabla = nullptr;
  FXLabel* totalDebe = nullptr;
  FXLabel* totalHaber = nullptr;
  FXPopup* menuImprime = nullptr;
  FXIcon* iconos[8] = {};
  FXDataTarget* enlaces[10] = {};

  long movimiento = 0;
  FXString cuenta;
  FXint consecutivo = 0;
  FXString serie, referencia, tipo, prestamo, monto, saldo, concepto, beneficiario, fecha, numeroPoliza;
};

#endif
