/*
 * Shows a combo of voucher templates and passes the choice to the caller through the global
 * lprepolizaid, as the entry's position counted from 1. Accepting stores the value and ends the
 * dialog; closing it with the other button leaves the global as the caller set it.
 */
#include "accounting/wprepoliza.h"

#include "foundation/iconos.h"

long lprepolizaid = 0;

// clang-format off
FXDEFMAP(PrePoliza_Window) PrePoliza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, PrePoliza_Window::ID_ACEPTAR, PrePoliza_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                            PrePoliza_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  PrePoliza_Window::ID_QUIT,    PrePoliza_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(PrePoliza_Window, FXDialogBox, PrePoliza_WindowMap, ARRAYNUMBER(PrePoliza_WindowMap))

PrePoliza_Window::PrePoliza_Window(FXWindow* owner)
    : FXDialogBox(owner, "Pre-Polizas", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "PrePoliza:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  prepolizas = new FXComboBox(matriz, 4, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  prepolizas->setNumVisible(1);
  // The position of an entry is its id: this one, at position 0, hands back 1. Inserting an entry
  // before it would change the id it stands for.
  prepolizas->appendItem("1.- PrePoliza 1");
  // Starts with nothing chosen, so the user has to pick the entry even though it is the only one.
  prepolizas->setCurrentItem(-1);
  // The combo is as wide as its one entry: four columns would cut it.
  prepolizas->setNumColumns(15);

  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(botones, "Aceptar", nullptr, this, ID_ACEPTAR, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT);
}

// The button does not own its icon, so the dialog deletes it.
PrePoliza_Window::~PrePoliza_Window() { delete iconoCerrar; }

// No entry chosen is position -1, which hands back 0: none.
long PrePoliza_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  lprepolizaid = prepolizas->getCurrentItem() + 1;
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Swallows the window manager's close request; the dialog ends through its buttons.
long PrePoliza_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
