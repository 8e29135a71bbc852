/*
 * Asks the teller for a cash amount until it covers a fixed total, then shows the difference and
 * ends. `cobraPago` builds the dialog, whose constructor keeps the total without its sign in
 * `lTotal` and picks the captions by that sign. Each amount entered reaches `onCmdAgregar`, which
 * compares it with `lTotal` and either waits for another or accepts. The answer returns as the
 * modal result, while the check box travels through the global `gImprimeSaldos`. A new dialog
 * overwrites both globals, so they must be read before another one opens.
 */
#include "cashdesk/wpago.h"

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"

// clang-format off
FXDEFMAP(Pago_Window) Pago_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Pago_Window::ID_AGREGAR, Pago_Window::onCmdAgregar),
  FXMAPFUNC(SEL_CLOSE,   0,                       Pago_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Pago_Window, FXDialogBox, Pago_WindowMap, ARRAYNUMBER(Pago_WindowMap))

double lTotal = 0;

namespace {

const FXColor kNegro = FXRGB(0, 0, 0);
const FXColor kBlanco = FXRGB(255, 255, 255);
const FXColor kRojo = FXRGB(250, 0, 0);
const FXColor kVerde = FXRGB(0, 200, 0);

}  // namespace

// What the dialog's captions say, by the way the cash goes.
struct Pago_Window::Rotulos {
  const char* titulo;
  const char* total;
  const char* dado;
  const char* diferencia;
  // Title of the message shown just before the dialog accepts.
  const char* hecho;
};

namespace {

const Pago_Window::Rotulos kCobro = {"Pago", "Total", "Pagado", "Cambio", "Pago realizado"};
// A payout: the teller hands the cash over, and a note handed over too
// large comes back from the member.
const Pago_Window::Rotulos kEntrega = {"Entrega", "A entregar", "Entregado", "Devuelve", "Entrega realizada"};

}  // namespace

// The sign is tested twice because the base class needs its title before `rotulos` can be set.
// Both tests go through `comoDinero`, so title and captions agree on the same converted amount; a
// zero total takes the collection captions.
Pago_Window::Pago_Window(FXWindow* owner, double total)
    : FXDialogBox(owner, comoDinero(total) < Dinero() ? kEntrega.titulo : kCobro.titulo,
                  DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      rotulos(comoDinero(total) < Dinero() ? &kEntrega : &kCobro) {
  const Dinero monto = comoDinero(total);
  // From here on a payout is handled like a collection: a total of -150.00 is kept as 150.00, and
  // only the captions still tell the two apart.
  lTotal = (monto < Dinero() ? -monto : monto).aReal();
  // Cleared at once, so a cancel before any amount is entered leaves no request from an earlier
  // dialog.
  gImprimeSaldos = 0;
  fuenteGrande = new FXFont(getApp(), "helvetica,240");
  fuenteNormal = new FXFont(getApp(), "helvetica,120");
  iconoCancelar = new FXXPMIcon(getApp(), cerrar_icon);
  setBackColor(kNegro);

  auto* arriba = new FXHorizontalFrame(this, LAYOUT_FILL_X, 0, 0, 0, 0, 8, 8, 8, 8);
  arriba->setBackColor(kNegro);
  auto* marco = new FXVerticalFrame(arriba, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  tblFormas = new FXTable(marco, nullptr, 0, TABLE_COL_SIZABLE | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0,
                          220, 130);
  tblFormas->setTableSize(5, 1);
  tblFormas->setColumnText(0, "Forma de Pago");
  tblFormas->setColumnWidth(0, 200);
  tblFormas->setRowHeaderWidth(0);
  tblFormas->setColumnHeaderHeight(0);
  tblFormas->showVertGrid(false);
  tblFormas->setBackColor(kBlanco);
  tblFormas->setFont(fuenteNormal);
  tblFormas->setItemText(0, 0, " Efectivo");
  tblFormas->setItemJustify(0, 0, FXTableItem::LEFT);
  tblFormas->setEditable(false);
  // Without TEXTFIELD_ENTER_ONLY the field sends its command on Enter and also when focus leaves
  // it after an edit.
  txtImporte = new FXTextField(arriba, 15, this, ID_AGREGAR,
                               TEXTFIELD_REAL | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  txtImporte->setFont(fuenteNormal);

  auto* rejilla = new FXMatrix(this, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 8, 8, 4, 8);
  rejilla->setBackColor(kNegro);
  txtTotal = campoGrande(rejilla, rotulos->total, kNegro);
  txtPagado = campoGrande(rejilla, rotulos->dado, kNegro);
  // Two empty labels fill one row of the two-column matrix and set the difference apart from the
  // amounts above it.
  for (int i = 0; i < 2; ++i) (new FXLabel(rejilla, ""))->setBackColor(kNegro);
  txtCambio = campoGrande(rejilla, rotulos->diferencia, kRojo);
  auto* saldos = new FXLabel(rejilla, "Imprime Saldos");
  saldos->setBackColor(kNegro);
  saldos->setTextColor(kBlanco);
  saldos->setFont(fuenteNormal);
  chkSaldos = new FXCheckButton(rejilla, "");
  chkSaldos->setBackColor(kNegro);
  chkSaldos->setCheck(false);

  auto* pie = new FXHorizontalFrame(this, LAYOUT_FILL_X, 0, 0, 0, 0, 8, 8, 0, 8);
  pie->setBackColor(kNegro);
  new FXButton(pie, "&Cancelar", iconoCancelar, this, ID_CANCEL,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_RIGHT);

  txtTotal->setText(dinero(comoDinero(lTotal)));
  txtPagado->setText("0.00");
  txtCambio->setText("0.00");
}

void Pago_Window::create() {
  FXDialogBox::create();
  txtImporte->setFocus();
}

Pago_Window::~Pago_Window() {
  // FOX deletes the child widgets with the window, but fonts and icons stay with whoever created
  // them.
  delete fuenteGrande;
  delete fuenteNormal;
  delete iconoCancelar;
}

FXTextField* Pago_Window::campoGrande(FXComposite* padre, const char* titulo, FXColor letra) {
  auto* etiqueta = new FXLabel(padre, titulo);
  etiqueta->setBackColor(kNegro);
  etiqueta->setTextColor(kBlanco);
  etiqueta->setFont(fuenteGrande);
  auto* campo = new FXTextField(padre, 10, nullptr, 0, JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK);
  campo->setFont(fuenteGrande);
  campo->setTextColor(letra);
  // Disabled because these fields only display results; the amount is typed in `txtImporte`.
  campo->disable();
  return campo;
}

// Each amount typed replaces the one before; the dialog closes once one
// covers the total.
long Pago_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  const Dinero pagado = montoCapturado(txtImporte->getText(), "Efectivo");
  txtPagado->setText(dinero(pagado));
  // Copied before the amount is tested, so the box must be ticked before the amount that closes
  // the dialog is entered.
  gImprimeSaldos = chkSaldos->getCheck() ? 1 : 0;
  // With a total of 150.00, typing 100.00 gives -50.00, so the change stays at 0.00 in red and the
  // dialog waits. Typing 200.00 gives 50.00 in green and ends it. An exact amount gives zero,
  // which also ends it.
  const Dinero cambio = pagado - comoDinero(lTotal);
  txtCambio->setBackColor(kNegro);
  if (cambio < Dinero()) {
    txtCambio->setText("0.00");
    txtCambio->setTextColor(kRojo);
    return 1;
  }
  txtCambio->setText(dinero(cambio));
  txtCambio->setTextColor(kVerde);
  txtCambio->enable();
  mensajeInformacion(this, MBOX_OK, rotulos->hecho, "Pulse <ENTER> para continuar ...");
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 marks the close request as handled, so the default handling that would end the
// dialog never runs.
long Pago_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

bool cobraPago(FXWindow* owner, Dinero total) {
  Pago_Window dialogo(owner, total.aReal());
  // Accepting ends the modal loop with a nonzero result and cancelling with zero.
  return ejecutaModal(dialogo, PLACEMENT_SCREEN) != 0;
}
