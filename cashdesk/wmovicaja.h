#ifndef CASHDESK_WMOVICAJA_H
#define CASHDESK_WMOVICAJA_H

#include <fx.h>

#include <map>
#include <vector>

#include "cashdesk/movcaja.h"
#include "cashdesk/proyeccion.h"

// The teller's screen: look a member up (typed key, card reader, or a
// member of another branch through the branch link), see the member's
// loans and balances, capture deposits, withdrawals, disbursements and loan
// payments as the lines of the receipt `movcaja`, total it, take the money,
// post it and print it. Memory mode (F7) keeps one receipt per member and
// posts them all with one payment.
class MoviCaja_Window : public FXDialogBox {
  FXDECLARE(MoviCaja_Window)

public:
  explicit MoviCaja_Window(FXWindow* owner);
  ~MoviCaja_Window() override;
  MoviCaja_Window(const MoviCaja_Window&) = delete;
  MoviCaja_Window& operator=(const MoviCaja_Window&) = delete;
  void create() override;

  // Ready for the next member: the login branch again, a new folio, empty
  // tables, the branch code in the member key.
  long Clear();
  long ResizeTablePrestamo(int filas);
  long ResizeTableSaldo(int filas);
  long ResizeTableMoviCaja(int filas);

  // The member look-up.
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  // Capturing the receipt.
  long onCmdDepositoRetiro(FXObject*, FXSelector, void*);
  long onCmdPrestamo(FXObject*, FXSelector, void*);
  long onCmdAbonoPrestamo(FXObject*, FXSelector, void*);
  // Statements, tables and other dialogs.
  long onCmdConsultaMov(FXObject*, FXSelector, void*);
  long onCmdConsultaMovimiento(FXObject*, FXSelector, void*);
  long onCmdConsultaAmor(FXObject*, FXSelector, void*);
  long onCmdTablaAmor(FXObject*, FXSelector, void*);
  long onCmdReimpresion(FXObject*, FXSelector, void*);
  long onCmdCancelaMovimiento(FXObject*, FXSelector, void*);
  long onCmdSimulaInversion(FXObject*, FXSelector, void*);
  long onCmdRepresentante(FXObject*, FXSelector, void*);
  long onCmdFotoFirma(FXObject*, FXSelector, void*);
  long onCmdFechaCal(FXObject*, FXSelector, void*);
  // Totalling and posting.
  long onCmdTotal(FXObject*, FXSelector, void*);
  long onCmdMemoria(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_CONSULTAMOV = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_BUSQUEDA,
    ID_DEPOSITO,
    ID_RETIRO,
    ID_REGISTRAR,
    ID_ABONO,
    ID_MEMORIA,
    ID_TOTAL,
    ID_SIMULA,
    ID_TABLAAMOR,
    ID_REIMPRESION,
    ID_CANCELAMOV,
    ID_QUIT,
    ID_REPRESENTANTE,
    ID_TABLAPRESTAMOS,
    ID_TABLASALDOS,
    ID_FOTOFIRMA,
    ID_FECHACAL,
    ID_LAST
  };

  FXTextField* campoClave() const { return txtClave; }
  FXTextField* campoTarjeta() const { return txtTarjeta; }
  FXTextField* campoNombre() const { return txtNombre; }
  FXTable* tablaPrestamos() const { return tblPrestamos; }
  FXTable* tablaSaldos() const { return tblSaldos; }
  FXTable* tablaMovimientos() const { return tblMovimientos; }

private:
  MoviCaja_Window() = default;
  void construyeBarra();
  void construyeSocio(FXComposite* padre);
  void construyeTablas(FXComposite* padre);
  void construyePago(FXComposite* padre);
  void construyeTotales(FXComposite* padre);
  FXTextField* campo(FXComposite* rejilla, const char* titulo, int columnas, bool habilitado = false);

  // Look-up steps.
  bool consultaSocio();
  void muestraSocio();
  // What the movement commands share.
  void registraPago();
  void refresca();
  void muestraTotales(const ProyeccionRecibo& recibo);
  void limpiaPago(bool conComision);
  void muestraPrestamo();
  // Posting.
  void registraMemoria();
  void registraRecibo();
  // The tally or the payment dialog; true once the money is taken.
  bool cobra(Dinero total);
  // The server's answer to the receipts before any cash moves: false, with
  // its reason shown, when it would refuse one; else the cash they take.
  bool aceptaElServidor(const std::vector<cMovCaja*>& recibos, Dinero& efectivo);
  void noRegistrado(const ErrorTexto& e, Dinero cobrado);
  void releeSaldos();
  void imprimeRecibo(long folio);
  void revisaPrevencion(long folio);
  FXString direccion(const FXString& ruta) const;

  // Entry points of the dialogs other parts of the cash desk provide.
  void abreEstadoCuenta(const char* tipo);
  void abreReimpresion();
  void abreCancelacion();
  void abreAbonoParcial();

  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoBuscar = nullptr;
  FXToolBarShell* sombraBarra = nullptr;
  FXTextField* txtClave = nullptr;
  // The key as it was when its member was looked up: lines are captured
  // only for the member shown.
  FXString claveConsultada;
  FXTextField* txtTarjeta = nullptr;
  FXTextField* txtNombre = nullptr;
  FXTextField* txtFecha = nullptr;
  FXTextField* txtFolio = nullptr;
  FXTable* tblPrestamos = nullptr;
  FXTable* tblSaldos = nullptr;
  FXTable* tblMovimientos = nullptr;
  FXTextField* txtSaldoPrestamo = nullptr;
  FXTextField* txtSaldoNuevo = nullptr;
  FXTextField* txtTasa = nullptr;
  FXLabel* lblAmortizacion = nullptr;
  FXTextField* txtAmortizacion = nullptr;
  FXTextField* txtVencido = nullptr;
  FXTextField* txtDiasInt = nullptr;
  FXTextField* txtCapital = nullptr;
  FXTextField* txtInteres = nullptr;
  FXLabel* lblMoratorio = nullptr;
  FXTextField* txtMoratorio = nullptr;
  FXTextField* txtIvaInteres = nullptr;
  FXTextField* txtComisiones = nullptr;
  FXTextField* txtSeguro = nullptr;
  FXTextField* txtAhorro = nullptr;
  FXTextField* txtCobranza = nullptr;
  FXTextField* txtIvaGastos = nullptr;
  FXTextField* txtTotalPrestamo = nullptr;
  FXTextField* txtDepositosMes = nullptr;
  FXTextField* txtDepositos = nullptr;
  FXTextField* txtRetiros = nullptr;
  FXTextField* txtTotal = nullptr;
  FXButton* btnFechaCal = nullptr;
};

// Memory mode: receipts kept one per member, keyed 1, 2, 3 ... in the order
// they were kept. They outlive the window, so closing it loses none.
extern std::map<int, cMovCaja> Memoria;
extern bool bMemoria;
extern int iMemoria;
// Movement commands since the last look-up.
extern int iDepretiro;

#endif
