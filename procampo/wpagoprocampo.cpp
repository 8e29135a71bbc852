/*
 * Asks for a date and pays one loan off with it. The accept handler checks the date, asks for
 * confirmation and calls Pago on a temporary cProCampo, so the global loan record is not touched.
 * The outcome is kept in pagado, which the caller reads through Pagado() once the dialog has
 * closed.
 */
#include "procampo/wpagoprocampo.h"

#include <exception>

#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/wcalendar.h"
#include "procampo/procampo.h"

// clang-format off
FXDEFMAP(PagoProcampo_Window) PagoProcampo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, PagoProcampo_Window::ID_ACEPTAR,    PagoProcampo_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, PagoProcampo_Window::ID_CALENDARIO, PagoProcampo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                  PagoProcampo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(PagoProcampo_Window, FXDialogBox, PagoProcampo_WindowMap, ARRAYNUMBER(PagoProcampo_WindowMap))

PagoProcampo_Window::PagoProcampo_Window(FXWindow* owner, long proCampoId)
    : FXDialogBox(owner, "Pago de Prestamo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 10, 10,
                  10, 10, 4, 4),
      proCampoId(proCampoId) {
  // The buttons below take these icons by position: 0 calendar, 1 close, 2 accept.
  iconos[0] = new FXXPMIcon(getApp(), calendario);
  iconos[1] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[2] = new FXXPMIcon(getApp(), ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(izquierda, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* m = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS);
  new FXLabel(m, "Fecha de Pago:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* fila = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fecha = new cFecha(nullptr, fila, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[0], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_RIGHT);
  auto* derecha = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  const FXuint boton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(derecha, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, boton);
  new FXButton(derecha, "&Aceptar", iconos[2], this, ID_ACEPTAR, boton | LAYOUT_SIDE_BOTTOM);
}

// FOX buttons do not own their icons, so the window that created them deletes them.
PagoProcampo_Window::~PagoProcampo_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

long PagoProcampo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha);
  return 1;
}

// A date that is no day of the calendar is refused before anything is
// asked; the pay-off itself is the server's, in one transaction.
long PagoProcampo_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  const date elegida = fechaDeTexto(fecha->getText());
  // The year limit also stops a date whose year was read as 24 instead of 2024.
  if (!elegida.valid() || elegida.year() < 1900) {
    mensajeError(this, MBOX_OK, "Error en Validación", "La fecha de pago no es valida, Verifique !!!");
    return 1;
  }
  if (pregunta(this, MBOX_YES_NO, "Pago", "Esta Usted seguro de realizar la liquidación del PRESTAMO ?") ==
      MBOX_CLICKED_YES) {
    try {
      // Both the normal path and the catch end the wait cursor, since a failure in Pago skips the
      // first call.
      getApp()->beginWaitCursor();
      cProCampo liquidacion;
      liquidacion.Pago(proCampoId, fecha->getText().text());
      getApp()->endWaitCursor();
      // Set only once Pago has returned without throwing.
      pagado = true;
      mensajeInformacion(this, MBOX_OK, "Pago", "Transacción exitosa.");
    } catch (const std::exception& falla) {
      getApp()->endWaitCursor();
      reportaFalla(this, falla);
    }
  }
  // Reached after a yes, a no and a failed payment alike, so the dialog's accept result does not
  // mean paid; callers must ask Pagado().
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 marks the close request as handled, so the title bar's button does nothing; Cerrar
// sends ID_CANCEL and still works.
long PagoProcampo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
