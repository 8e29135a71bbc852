#ifndef CASHDESK_WABONOPARCIAL_H
#define CASHDESK_WABONOPARCIAL_H

// How the teller's window opens it, for its current loan once refreshed
// (cPrestamos::Find) and when its receipt holds no line of that loan:
//
//   AbonoParcial_Window::abre(this, prestamo, movcaja, montosCaja);
//
// It runs modally, centred on the screen, and answers 1 when "&Aceptar"
// appended the payment, 0 when "&Cerrar" closed it with nothing appended.
// What it gives back: the receipt's lines (movcaja.Movimientos) gain the
// payment ("00") and its charge lines ("0A", "0B", "0C", the loan type's
// savings type); montosCaja holds the commission, insurance and savings due
// on the loan, and SaldoNuevo the balance after the capital paid (changed
// only by a payment with capital). The caller then rebuilds its table and
// totals from the lines and shows SaldoNuevo.

#include <fx.h>

#include "cashdesk/abonoparcial.h"
#include "cashdesk/movcaja.h"
#include "loans/consultasabono.h"
#include "loans/prestamos.h"

// "Abono a Prestamo": a payment on one loan that differs from its
// instalment, or its settlement, turned into lines of the receipt being
// captured. The split itself is the server's (loans/consultasabono.h).
class AbonoParcial_Window : public FXDialogBox {
  FXDECLARE(AbonoParcial_Window)

public:
  static FXuint abre(FXWindow* owner, const cPrestamos& prestamo, cMovCaja& recibo, MontosCaja& montos);

  AbonoParcial_Window(FXWindow* owner, const cPrestamos& prestamo, cMovCaja& recibo, MontosCaja& montos);
  ~AbonoParcial_Window() override;
  AbonoParcial_Window(const AbonoParcial_Window&) = delete;
  AbonoParcial_Window& operator=(const AbonoParcial_Window&) = delete;
  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdDistribuye(FXObject*, FXSelector, void*);
  long onCmdLiquidar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_DISTRIBUYE, ID_LIQUIDAR, ID_QUIT, ID_LAST };

  // What "&Aceptar" would post now.
  const MontosAbono& montosPorAplicar() const { return ultimo.Montos; }

private:
  // The eleven rows of what is due and what is paid, in the order shown.
  enum Renglon {
    Capital,
    Normal,
    Moratorio,
    Iva,
    Comisiones,
    IvaComisiones,
    Seguro,
    IvaSeguro,
    Ahorro,
    Cobranza,
    IvaCobranza,
    Renglones
  };

  // The five fields the teller types into, each bound to its text.
  enum Captura { Autorizacion, BonificaAutomatica, Amortizaciones, Pago, PagoAdelantado, Capturas };

  AbonoParcial_Window() = default;
  void construye();
  void llenaAdeudo();
  void habilita();
  // Forgets the last split: nothing to post, no paid amounts shown.
  void olvida();
  // Keeps a split or settlement: its boxes shown, its amounts to post.
  void toma(const ResultadoAbono& resultado);
  void muestraPagado(Renglon renglon, Dinero monto);
  CapturaAbono captura() const;
  void pon(Captura campo, const FXString& texto);
  void campoDeCaptura(FXMatrix* grilla, Captura campo, const char* etiqueta, int ancho);

  const cPrestamos* prestamo = nullptr;
  cMovCaja* recibo = nullptr;
  MontosCaja* montos = nullptr;
  ResultadoAbono ultimo;

  FXTextField* adeudo[Renglones] = {};
  FXTextField* pagado[Renglones] = {};
  FXString capturado[Capturas];
  FXDataTarget* enlaces[Capturas] = {};
  FXTextField* campos[Capturas] = {};
  FXText* txtConcepto = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

#endif
