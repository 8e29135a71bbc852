/*
 * Runs the dialog that splits a loan payment into capital, interest, charges and savings, and adds
 * it to the cash receipt. Opening it shows what is owed; Distribuye or Liquidar then asks for a
 * split, which toma() stores in ultimo and displays. Aceptar posts the amounts in ultimo, not the
 * figures typed at that moment, so a split has to come first. The loan, the receipt and the
 * caller's MontosCaja are held by pointer, and some charges are written into MontosCaja before
 * anything is accepted.
 */
#include "cashdesk/wabonoparcial.h"

#include <cstdio>

#include "cashdesk/detalleconsulta.h"
#include "catalog/permisosmodulos.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"

// clang-format off
FXDEFMAP(AbonoParcial_Window) AbonoParcial_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, AbonoParcial_Window::ID_AGREGAR,    AbonoParcial_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, AbonoParcial_Window::ID_DISTRIBUYE, AbonoParcial_Window::onCmdDistribuye),
  FXMAPFUNC(SEL_COMMAND, AbonoParcial_Window::ID_LIQUIDAR,   AbonoParcial_Window::onCmdLiquidar),
  FXMAPFUNC(SEL_CLOSE,   0,                                  AbonoParcial_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  AbonoParcial_Window::ID_QUIT,       AbonoParcial_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(AbonoParcial_Window, FXDialogBox, AbonoParcial_WindowMap, ARRAYNUMBER(AbonoParcial_WindowMap))

namespace {

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
const FXuint kMonto = TEXTFIELD_LIMITED | TEXTFIELD_READONLY | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK;
// TEXTFIELD_REAL lets a decimal point through even in the whole-number fields, so enteroLeido()
// has to refuse it.
const FXuint kCaptura = TEXTFIELD_LIMITED | TEXTFIELD_REAL | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK;
const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | LAYOUT_SIDE_BOTTOM;

// The order must be that of the Renglon values, which index adeudo and pagado beside these labels.
const char* const kRenglones[] = {
    "Capital:",        "Interes Normal:", "Interes Moratorio:", "I.V.A.:", "Comisiones:",
    "IVA Comisiones:", "Seguro:",         "IVA Seguro:",        "Ahorro:", "Cobranza:",
    "IVA Cobranza:"};

// A typed whole number that is not money (an authorisation, a count);
// empty is 0.
long enteroLeido(const FXString& texto, const char* campo) {
  if (FXString(texto).trim().empty()) return 0;
  const std::string numero = numeroCapturado(texto, campo).sql();
  // With "12" typed the result is 12; a point left in the number's text, as in "12.5", is refused
  // rather than cut to 12.
  if (numero.find('.') != std::string::npos)
    throw ErrorTexto(std::string("El campo \"") + campo + "\" no tiene un número entero: " + texto.text());
  return std::stol(numero);
}

}  // namespace

FXuint AbonoParcial_Window::abre(FXWindow* owner, const cPrestamos& prestamo, cMovCaja& recibo,
                                 MontosCaja& montos) {
  // The dialog lives on the stack for the modal run only, so the three referenced objects need
  // only outlive this call.
  AbonoParcial_Window dialogo(owner, prestamo, recibo, montos);
  return ejecutaModal(dialogo, PLACEMENT_SCREEN);
}

AbonoParcial_Window::AbonoParcial_Window(FXWindow* owner, const cPrestamos& prestamo, cMovCaja& recibo,
                                         MontosCaja& montos)
    : FXDialogBox(owner, "Abono a Prestamo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0,
                  0, 4, 4),
      prestamo(&prestamo),
      recibo(&recibo),
      montos(&montos) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  // construye() needs the icons and creates the fields that the next two calls fill and enable, so
  // this order is fixed.
  construye();
  llenaAdeudo();
  habilita();
}

AbonoParcial_Window::~AbonoParcial_Window() {
  // Data targets and icons are not child windows, so FOX does not delete them with the dialog as
  // it does the fields and buttons.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  delete iconoAceptar;
  delete iconoCerrar;
}

// Adds one row of the three-column grid; the blank label fills the third cell, or the next label
// would slip into it.
void AbonoParcial_Window::campoDeCaptura(FXMatrix* grilla, Captura campo, const char* etiqueta, int ancho) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  enlaces[campo] = new FXDataTarget(capturado[campo]);
  campos[campo] = new FXTextField(grilla, ancho, enlaces[campo], FXDataTarget::ID_VALUE, kCaptura);
  new FXLabel(grilla, " ", nullptr, kEtiqueta);
}

// Sets the bound string and the field together, so captura() sees the new text at once and the
// screen matches it.
void AbonoParcial_Window::pon(Captura campo, const FXString& texto) {
  capturado[campo] = texto;
  campos[campo]->setText(texto);
}

void AbonoParcial_Window::create() {
  FXDialogBox::create();
  campos[Pago]->setFocus();
}

void AbonoParcial_Window::construye() {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  auto* grupo = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL);
  auto* grilla = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  for (int r = 0; r < Renglones; ++r) {
    new FXLabel(grilla, kRenglones[r], nullptr, kEtiqueta);
    adeudo[r] = new FXTextField(grilla, 20, nullptr, 0, kMonto);
    pagado[r] = new FXTextField(grilla, 20, nullptr, 0, kMonto);
  }
  campoDeCaptura(grilla, Autorizacion, "Autoriza Bonifica No.:", 10);
  campoDeCaptura(grilla, BonificaAutomatica, "Bonifica Automatica:", 10);
  campoDeCaptura(grilla, Amortizaciones, "Amortizaciones a pagar", 10);
  campoDeCaptura(grilla, Pago, "**** PAGO ****", 20);
  campoDeCaptura(grilla, PagoAdelantado, "Pago Adelantado", 20);
  new FXLabel(grilla, "Concepto:", nullptr, JUSTIFY_LEFT);
  auto* marcoConcepto = new FXHorizontalFrame(grilla, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  txtConcepto = new FXText(marcoConcepto, this, ID_QUIT, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  txtConcepto->setVisibleRows(3);
  txtConcepto->setVisibleColumns(20);

  auto* botones = new FXGroupBox(marco, "", FRAME_NONE | LAYOUT_FILL);
  // Each button is packed from the bottom, so the first one created, Cerrar, is the lowest.
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Distribuye", nullptr, this, ID_DISTRIBUYE, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Liquidar", nullptr, this, ID_LIQUIDAR, kBoton | BUTTON_DEFAULT);
}

// What the loan owes on opening: its balance and dues, the instalments to
// pay, the punctual-payment bonus when nothing is in arrears, and the
// charges the server computes. A failed question is an error, not a 0.
void AbonoParcial_Window::llenaAdeudo() {
  adeudo[Capital]->setText(dinero(prestamo->getSaldoPrestamo()));
  adeudo[Normal]->setText(dinero(prestamo->getInteres()));
  adeudo[Moratorio]->setText(dinero(prestamo->getMoratorio()));
  adeudo[Iva]->setText(dinero(prestamo->getIva()));
  pon(Amortizaciones, FXStringVal(prestamo->getAmortizacion()));
  try {
    if (const std::optional<PagoPuntual> puntual = pagoPuntual(*prestamo)) {
      char texto[32];
      std::snprintf(texto, sizeof texto, "%10s", puntual->bonificacion.sql().c_str());
      pon(BonificaAutomatica, texto);
    }
    const CargosAbono k = cargosDelPrestamo(prestamo->getPrestamoID());
    // Collection charges are only shown here, while the commission and insurance below are also
    // handed to the caller; a charge of 0 leaves its two cells blank.
    if (k.Cobranza > Dinero()) {
      adeudo[Cobranza]->setText(dinero(k.Cobranza));
      adeudo[IvaCobranza]->setText(dinero(k.IvaCobranza));
    }
    if (k.Comision > Dinero()) {
      montos->MontoComision = k.Comision;
      montos->IvaMontoComision = k.IvaComision;
      adeudo[Comisiones]->setText(dinero(k.Comision));
      adeudo[IvaComisiones]->setText(dinero(k.IvaComision));
    }
    if (k.Seguro > Dinero()) {
      montos->Seguro = k.Seguro;
      montos->IvaSeguro = k.IvaSeguro;
      adeudo[Seguro]->setText(dinero(k.Seguro));
      adeudo[IvaSeguro]->setText(dinero(k.IvaSeguro));
    }
    // Savings are set without a test, so 0 is shown and stored too.
    montos->Ahorro = k.Ahorro;
    adeudo[Ahorro]->setText(dinero(k.Ahorro));
  } catch (const ErrorTexto& falla) {
    // The dialog is still under construction, so the message belongs to the owner; whatever was
    // filled before the failure stays.
    reportaFalla(getOwner(), falla);
  }
}

// Disabling a field only stops typing: captura() still reads its text, such as the instalments set
// by llenaAdeudo().
void AbonoParcial_Window::habilita() {
  cPermisosModulos permiso;
  const auto habilitaSi = [this](Captura campo, bool si) {
    si ? campos[campo]->enable() : campos[campo]->disable();
  };
  habilitaSi(Autorizacion, permiso.Acceso(glogin, "BONIFICA    "));
  habilitaSi(BonificaAutomatica, gBonificaEnPagoPuntual == 1);
  habilitaSi(Amortizaciones, gManejoPagoAmortizacion == 1);
}

CapturaAbono AbonoParcial_Window::captura() const {
  CapturaAbono c;
  c.NumeroAutorizacion = enteroLeido(capturado[Autorizacion], "Autoriza Bonifica No.");
  c.BonificaAutomatica = montoCapturado(capturado[BonificaAutomatica], "Bonifica Automatica");
  c.Amortizaciones = static_cast<int>(enteroLeido(capturado[Amortizaciones], "Amortizaciones a pagar"));
  c.Pago = montoCapturado(capturado[Pago], "PAGO");
  c.PagoAdelantado = montoCapturado(capturado[PagoAdelantado], "Pago Adelantado");
  return c;
}

// Runs before each new split, so a request that fails leaves no earlier amounts for Aceptar to
// post.
void AbonoParcial_Window::olvida() {
  ultimo = ResultadoAbono();
  for (FXTextField* campo : pagado) campo->setText("");
}

void AbonoParcial_Window::muestraPagado(Renglon renglon, Dinero monto) {
  pagado[renglon]->setText(dinero(monto));
}

void AbonoParcial_Window::toma(const ResultadoAbono& resultado) {
  for (const std::string& aviso : resultado.Avisos)
    mensajeInformacion(this, MBOX_OK, "Mensaje", aviso.c_str());
  ultimo = resultado;
  const MontosAbono& m = resultado.Montos;
  muestraPagado(Capital, m.Capital);
  muestraPagado(Normal, m.IntNormal);
  muestraPagado(Moratorio, m.IntMoratorio);
  muestraPagado(Iva, m.Iva);
  muestraPagado(Comisiones, m.Comisiones);
  muestraPagado(IvaComisiones, m.IvaComisiones);
  muestraPagado(Seguro, m.Seguro);
  muestraPagado(IvaSeguro, m.IvaSeguro);
  muestraPagado(Ahorro, m.Ahorro);
  muestraPagado(Cobranza, m.Cobranza);
  muestraPagado(IvaCobranza, m.IvaCobranza);
}

// A payment the server refuses is the dialog's message; a lost server or a
// field that is not a number is a failure.
long AbonoParcial_Window::onCmdDistribuye(FXObject*, FXSelector, void*) {
  olvida();
  try {
    const CapturaAbono tecleado = captura();
    ResultadoAbono resultado;
    // The lost connection is caught ahead of ErrorTexto and thrown on, so the outer handler
    // reports it instead of it passing for a refusal.
    try {
      resultado = distribuyeAbono(prestamo->getPrestamoID(), tecleado);
    } catch (const ConexionPerdida&) {
      throw;
    } catch (const ErrorTexto& rechazo) {
      mensajeInformacion(this, MBOX_OK, "Mensaje", rechazo.what());
      return 1;
    }
    if (resultado.SinAmortizaciones) {
      // The empty text reads back as 0 instalments on the next distribution.
      pon(Amortizaciones, "");
      campos[Amortizaciones]->disable();
    }
    // These are written even when 0, replacing the commission stored on opening; onCmdLiquidar()
    // keeps the stored one in that case.
    montos->MontoComision = resultado.Montos.Comisiones;
    montos->IvaMontoComision = resultado.Montos.IvaComisiones;
    toma(resultado);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long AbonoParcial_Window::onCmdLiquidar(FXObject*, FXSelector, void*) {
  olvida();
  try {
    // Only the loan's id goes in, so typed figures have no effect, and Pago is overwritten with
    // the settlement total.
    const ResultadoAbono resultado = liquidaAbono(prestamo->getPrestamoID());
    pon(Pago, dinero(resultado.TotalLiquidacion));
    if (resultado.Montos.Comisiones > Dinero()) {
      montos->MontoComision = resultado.Montos.Comisiones;
      montos->IvaMontoComision = resultado.Montos.IvaComisiones;
    }
    toma(resultado);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The lines go into the receipt only together with an accepted payment
// line, and the dialog closes with them, so they go in once.
long AbonoParcial_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    const FXString concepto = txtConcepto->getText();
    revisaCaptura(concepto.text(), 255, "El concepto");
    agregaLineasAbono(*recibo, *prestamo, ultimo.Montos, concepto.text());
  } catch (const ErrorTexto& falla) {
    // The dialog stays open with ultimo intact, so Aceptar can be tried again.
    reportaFalla(this, falla);
    return 1;
  }
  // A payment that covers no capital, such as 50 of interest alone, leaves the caller's SaldoNuevo
  // untouched.
  if (ultimo.Montos.Capital > Dinero()) montos->SaldoNuevo = ultimo.SaldoNuevo;
  // ID_ACCEPT ends the modal run as accepted, through FXDialogBox's own handler.
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 marks the close request as handled, so the window manager's close does not shut the
// dialog; Cerrar goes through ID_CANCEL instead.
long AbonoParcial_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
