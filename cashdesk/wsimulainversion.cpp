/*
 * Builds a two-field dialog and answers its accept button. The text of the first field is turned
 * into an amount, DepositoParaInvertir works out the deposit, and the result is formatted into the
 * second field. The dialog stays open after that, so another amount can be tried. It ends through
 * the "&Cerrar" button, because onCmdQuit absorbs the window's own close request.
 */
#include "cashdesk/wsimulainversion.h"

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "savings/movinversion.h"

// clang-format off
FXDEFMAP(SimulaInversion_Window) SimulaInversion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, SimulaInversion_Window::ID_ACEPTAR, SimulaInversion_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                                  SimulaInversion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(SimulaInversion_Window, FXDialogBox, SimulaInversion_WindowMap,
            ARRAYNUMBER(SimulaInversion_WindowMap))

SimulaInversion_Window::SimulaInversion_Window(FXWindow* owner)
    : FXDialogBox(owner, "Simulador de Inversión", DECOR_TITLE | DECOR_BORDER) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* grupo =
      new FXGroupBox(marco, "Cantidad a INVERTIR", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* rejilla = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  new FXLabel(rejilla, "A Invertir:");
  txtInvertir = new FXTextField(rejilla, 16, nullptr, 0, TEXTFIELD_REAL | JUSTIFY_RIGHT | FRAME_SUNKEN);
  txtInvertir->setText("0");
  new FXLabel(rejilla, "Depositar:");
  txtDepositar = new FXTextField(rejilla, 16, nullptr, 0, TEXTFIELD_REAL | JUSTIFY_RIGHT | FRAME_SUNKEN);
  auto* botones = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL_Y);
  // ID_CANCEL is handled by FXDialogBox itself, so this button needs no entry in the message map
  // above.
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL,
               BUTTON_NORMAL | ICON_ABOVE_TEXT | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_INITIAL | BUTTON_NORMAL | ICON_ABOVE_TEXT | LAYOUT_FILL_X);
}

// The base call creates the dialog and its children first, so the field exists on the display when
// it takes the focus.
void SimulaInversion_Window::create() {
  FXDialogBox::create();
  txtInvertir->setFocus();
}

// FOX buttons don't own their icons, so the window that made them deletes them.
SimulaInversion_Window::~SimulaInversion_Window() {
  delete iconoAceptar;
  delete iconoCerrar;
}

long SimulaInversion_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  try {
    // When a step throws, setText is not reached and the field keeps the result of the last
    // successful calculation.
    txtDepositar->setText(dinero(DepositoParaInvertir(montoCapturado(txtInvertir->getText(), "A Invertir"))));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Returning 1 marks the close request as handled, which keeps the base class from cancelling the
// dialog.
long SimulaInversion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
