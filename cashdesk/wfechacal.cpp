/*
 * Lets an authorised user type or pick a calculation date and stores it on the server.
 * cambiaFechaCalculo is the way in: it checks the right, seeds the shared `some_fechausu`, runs
 * the dialog and returns whatever that global holds at the end. Only onCmdAceptar changes it in
 * between, after the server has taken the date. Accepting does not close the dialog, so several
 * dates may be stored in one run and the last one counts.
 */
#include "cashdesk/wfechacal.h"

#include <exception>

#include "cashdesk/cajero.h"
#include "catalog/autoriza.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(FechaCal_Window) FechaCal_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, FechaCal_Window::ID_ACEPTAR,    FechaCal_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, FechaCal_Window::ID_CALENDARIO, FechaCal_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                              FechaCal_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(FechaCal_Window, FXDialogBox, FechaCal_WindowMap, ARRAYNUMBER(FechaCal_WindowMap))

FechaCal_Window::FechaCal_Window(FXWindow* owner)
    : FXDialogBox(owner, "Fecha de Cálculo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The buttons below take these by index, so they are created first; the window owns them and
  // deletes them itself.
  iconos[0] = new FXXPMIcon(getApp(), calendario);
  iconos[1] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[2] = new FXXPMIcon(getApp(), ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, "Fecha de cálculo",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  new FXLabel(fila, "Fecha:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  campoFecha = new cFecha(this, fila, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  campoFecha->setNumColumns(10);
  new FXButton(fila, FXString::null, iconos[0], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint boton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, boton);
  // The default and initial flags let Enter press this button.
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_ACEPTAR, boton | BUTTON_DEFAULT | BUTTON_INITIAL);
  Clear();
}

FechaCal_Window::~FechaCal_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

void FechaCal_Window::Clear() {
  const date hoy = today();
  campoFecha->setText(FXStringFormat("%02d/%02d/%4d", hoy.day(), hoy.month(), hoy.year()));
}

// The opener gets the date only once it is stored, as typed; a date the
// server refused leaves the opener on its own.
long FechaCal_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  const FXString texto = campoFecha->getText().trim();
  const std::optional<date> elegida = fechaCompleta(texto);
  if (!elegida) {
    mensajeError(this, MBOX_OK, "Fecha de cálculo",
                 "La fecha de cálculo no es una fecha válida: escríbala como dd/mm/aaaa");
    return 1;
  }
  try {
    // The parsed date goes to the server, not the typed text, cut to its first ten characters. Any
    // failure returns before `some_fechausu` is touched.
    ejecutaEscritura(sqlf("select spufechacalculo('%.10s');", elegida->AsChar()), conn, Traza::Si);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  some_fechausu = texto;
  mensajeInformacion(this, MBOX_OK, "Fecha de cálculo", "La fecha de cálculo ha sido actualizada");
  return 1;
}

long FechaCal_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *campoFecha, "%d/%d/%d");
  return 1;
}

// Only "&Cerrar" and Escape end the dialog.
long FechaCal_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

FXString cambiaFechaCalculo(FXWindow* owner, const FXString& fechaMostrada) {
  if (!autoriza(owner, "FECHACAL")) return fechaMostrada;
  // Seeding the global is what makes closing without storing harmless: opened with "05/03/2024"
  // and closed, it returns "05/03/2024"; if "06/03/2024" is stored first, it returns that.
  some_fechausu = fechaMostrada;
  FechaCal_Window dialogo(owner);
  ejecutaModal(dialogo, PLACEMENT_SCREEN);
  return some_fechausu;
}
