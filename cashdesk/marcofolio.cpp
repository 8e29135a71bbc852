/*
 * Builds the widgets from the dialog inwards, each handed its FOX parent, which deletes it in
 * turn, so nothing is freed here.
 */
#include "cashdesk/marcofolio.h"

FXMatrix* marcoDeFolio(FXDialogBox* dialogo, FXSelector aceptar, FXIcon* iconoCerrar, FXIcon* iconoAceptar) {
  auto* marco = new FXHorizontalFrame(dialogo, LAYOUT_FILL);
  auto* datos = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL);
  auto* rejilla = new FXMatrix(datos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  auto* botones = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL_Y);
  // FXDialogBox handles ID_CANCEL itself; only `aceptar` needs a handler in the dialog.
  new FXButton(botones, "&Cerrar", iconoCerrar, dialogo, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconoAceptar, dialogo, aceptar,
               BUTTON_DEFAULT | BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  return rejilla;
}
