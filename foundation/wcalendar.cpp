/*
 * Lets the user pick a date in a modal calendar and passes it through the global gFecha.
 * eligeFecha reads the field into gFecha, opens the dialog on it and writes gFecha back
 * afterwards. In between only onCmdAceptar changes it, so closing the dialog writes back the date
 * that was read. The dialog keeps no result of its own.
 */
#include "foundation/wcalendar.h"

#include "foundation/FXCalendar.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"

date gFecha;

// clang-format off
FXDEFMAP(Calendario_Window) Calendario_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Calendario_Window::ID_ACEPTAR, Calendario_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                             Calendario_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Calendario_Window, FXDialogBox, Calendario_WindowMap, ARRAYNUMBER(Calendario_WindowMap))

Calendario_Window::Calendario_Window(FXWindow* owner, date d)
    : FXDialogBox(owner, "Calendario", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2) {
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);

  FXVerticalFrame* marco =
      new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, DEFAULT_SPACING, DEFAULT_SPACING,
                          DEFAULT_SPACING, DEFAULT_SPACING, 4, 4);
  FXHorizontalFrame* arriba =
      new FXHorizontalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, DEFAULT_SPACING,
                            DEFAULT_SPACING, DEFAULT_SPACING, DEFAULT_SPACING, 4, 4);
  calendario = new FXCalendar(arriba, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FXHorizontalSeparator(marco, SEPARATOR_GROOVE | LAYOUT_FILL_X, 0, 0, 0, 0, 1, 1, 0, 0);
  FXHorizontalFrame* botones =
      new FXHorizontalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 1, 1, 1, 1, 4, 4);
  const FXuint estilo = FRAME_RAISED | FRAME_THICK | ICON_BEFORE_TEXT | LAYOUT_FILL_X;
  // Goes straight to the dialog's own cancel command, past onCmdAceptar, so gFecha is not touched.
  cerrar = new FXButton(botones, "&Cerrar", iconoCerrar, this, FXDialogBox::ID_CANCEL, estilo);
  aceptar = new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_ACEPTAR, estilo | BUTTON_DEFAULT);

  // An invalid date is not passed on: the calendar then stays on the day it starts with.
  if (d.valid()) calendario->setDate(d.year(), d.month(), d.day());
}

Calendario_Window::~Calendario_Window() {
  delete iconoCerrar;
  delete iconoAceptar;
}

long Calendario_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  int y, m, d;
  calendario->getDate(y, m, d);
  // Until the third call gFecha mixes parts of the old and the new date, so nothing may read it in
  // between.
  gFecha.set_year(y);
  gFecha.set_month(m);
  gFecha.set_day(d);
  // Sent only once gFecha is complete: it ends the modal loop, and eligeFecha reads the date as
  // soon as ejecutaModal returns.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// Only the buttons and Escape end the picker.
long Calendario_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

void eligeFecha(FXWindow* owner, FXTextField& campo, const char* formato) {
  gFecha = fechaDeTexto(campo.getText());
  Calendario_Window dialogo(owner, gFecha);
  ejecutaModal(dialogo, PLACEMENT_CURSOR);
  // The format must take three integers; the default pads them, so day 5 of month 3 starts the
  // text with "05/03/".
  campo.setText(FXStringFormat(formato, gFecha.day(), gFecha.month(), gFecha.year()));
}
