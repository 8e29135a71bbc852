#ifndef CASHDESK_WCONSULTA_H
#define CASHDESK_WCONSULTA_H

#include <fx.h>

#include "cashdesk/detalleconsulta.h"

class cFecha;

// The member loan query at the counter: a member's loans and balances, and
// for the loan picked what is due on it today or on another day, its
// instalments and its printed statement. It only reads. It works on the
// teller's receipt `movcaja` (the member, loans and balances shown) and the
// current loan `prestamo`.
class Consulta_Window : public FXDialogBox {
  FXDECLARE(Consulta_Window)

public:
  explicit Consulta_Window(FXWindow* owner);
  ~Consulta_Window() override;
  Consulta_Window(const Consulta_Window&) = delete;
  Consulta_Window& operator=(const Consulta_Window&) = delete;

  // Empty, on the login branch.
  long Clear();
  long ResizeTablePrestamo(int filas);
  long ResizeTableSaldo(int filas);
  long ResizeTableAmortiza(int filas);

  // The member.
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  // The loan picked.
  long onCmdPrestamo(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdConsultaAmor(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);
  // What opens from here.
  long onCmdConsultaMov(FXObject*, FXSelector, void*);
  long onCmdConsultaMovimiento(FXObject*, FXSelector, void*);
  long onCmdGestionCobranza(FXObject*, FXSelector, void*);
  long onCmdDesagregado(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_CONSULTA = FXDialogBox::ID_LAST,
    ID_CONSULTAMOV,
    ID_IMPRIMIR,
    ID_DESAGREGADO,
    ID_GESTION,
    ID_QUIT,
    ID_BUSQUEDA,
    ID_TABLAPRESTAMOS,
    ID_TABLASALDOS,
    ID_CALENDARIO,
    ID_LAST
  };

  // The rows of "Pago de Amortización", in their order.
  enum Figura {
    Monto,
    SaldoPrestamo,
    TasaInicial,
    TasaInteres,
    AmortVencidas,
    MontoVencido,
    DiasInt,
    Capital,
    Interes,
    Moratorio,
    Iva,
    Comisiones,
    Seguro,
    Ahorro,
    GastosCobranza,
    IvaGastos,
    Total,
    kFiguras
  };

protected:
  Consulta_Window() = default;

private:
  void construyeBarra();
  void construyeSocio(FXComposite* padre);
  void construyeDetalle(FXComposite* padre);

  void muestraSocio();
  // What the last loan showed, gone: its figures, its charges, its date.
  void vaciaFiguras();
  void vaciaAdeudo();
  void vaciaCargos();
  void muestraAdeudo();
  void muestraCargos(const CargosAbono& leidos);
  void muestraConvenio();
  void muestraAmortizaciones();
  void muestra(Figura figura, double monto);
  void muestra(Figura figura, Dinero monto);
  void rotulaVencidas();

  FXToolBarShell* sombraBarra = nullptr;
  FXTextField* txtHoy = nullptr;
  FXTextField* txtClave = nullptr;
  FXTextField* txtNombre = nullptr;
  FXTable* tblPrestamos = nullptr;
  FXTable* tblSaldos = nullptr;
  FXTable* tblAmortizaciones = nullptr;
  FXTextField* figuras[kFiguras] = {};
  FXLabel* lblVencido = nullptr;
  FXLabel* lblMoratorio = nullptr;
  cFecha* txtFechaCalculo = nullptr;
  FXIcon* iconoBuscar = nullptr;
  FXIcon* iconoCalendario = nullptr;
  // The VAT of collection, commission and insurance of the loan shown.
  CargosAbono cargos;
};

#endif
