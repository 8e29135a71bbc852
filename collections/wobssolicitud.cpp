/*
 * Shows the remarks stored for one member's application in an editable text and writes them back
 * with a single UPDATE. The constructor builds the widgets, reads the remarks into them and then
 * takes the window flag, which the destructor restores. On ID_AGREGAR the user confirms, guarda
 * writes, and an ErrorTexto from it is reported with the dialog still open. The member id is fixed
 * at construction, so the read and the write address the same member.
 */
#include "collections/wobssolicitud.h"

#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(ObsSolicitud_Window) ObsSolicitud_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ObsSolicitud_Window::ID_AGREGAR, ObsSolicitud_Window::onCmdAgregar),
  FXMAPFUNC(SEL_CLOSE,   0,                               ObsSolicitud_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ObsSolicitud_Window, FXDialogBox, ObsSolicitud_WindowMap, ARRAYNUMBER(ObsSolicitud_WindowMap))

ObsSolicitud_Window::ObsSolicitud_Window(FXWindow* owner, long socioId)
    : FXDialogBox(owner, "Observaciones en Solicitud", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      socioid(socioId) {
  iconos = creaIconos(getApp(), {cerrar_icon, ok_icon});
  auto* marco = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(grupo, "Observaciones:", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  auto* hundido = new FXHorizontalFrame(grupo, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                        0, 0, 0, 0, 0, 0, 0);
  texto = new FXText(hundido, nullptr, 0, TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  texto->setVisibleRows(6);
  texto->setVisibleColumns(55);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(botones, LAYOUT_RIGHT, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXButton(fila, "&Cerrar", iconos[0].get(), this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | ICON_BEFORE_TEXT);
  new FXButton(fila, "&Aceptar", iconos[1].get(), this, ID_AGREGAR, BUTTON_NORMAL | ICON_BEFORE_TEXT);
  // Read fills the text widget, so it runs after the widget is built. It also runs before the flag
  // is taken: if it throws, the destructor does not run, and a flag already set would stay set.
  Read();
  trazaTexto("terminando creacion frm OBSSOLICITUD");
  registroPrevio = mdiArray[kRegistro];
  mdiArray[kRegistro] = 1;
}

// Another window of the same flag that was open keeps it.
ObsSolicitud_Window::~ObsSolicitud_Window() { mdiArray[kRegistro] = registroPrevio; }

// Shows the first row found. A member without a row gets an empty text here, and the absence
// becomes an error only when guarda tries to write.
void ObsSolicitud_Window::Read() {
  const std::string consulta =
      sqlf("SELECT observaciones FROM solicitudingreso s where socioid=%li;", socioid);
  trazaTexto(consulta);
  const Resultado leido = Engine::Busca(consulta, conn);
  texto->setText(leido.filas() > 0 ? FilaResultado(leido.get(), 0).texto(0) : "");
}

// The remarks without the blanks and blank lines after them. A member with
// no application has nothing to write to, which is a failure.
void ObsSolicitud_Window::guarda() {
  // The trimming is done on a copy, so the text on screen keeps its trailing blanks.
  FXString observaciones = texto->getText();
  observaciones.trimEnd();
  ejecutaEscritura(
      sqlf("update solicitudingreso set observaciones='%s' where socioid=%li;", observaciones, socioid), conn,
      Traza::Si, [](PGresult* r) {
        // An UPDATE that matches no row still succeeds in SQL, so the affected-row count is what
        // reveals the missing application. PQcmdTuples gives it as text, such as "0" or "1", hence
        // the conversion.
        if (std::atol(PQcmdTuples(r)) == 0)
          throw ErrorTexto("El socio no tiene solicitud de ingreso: no se guardaron las observaciones.");
      });
}

long ObsSolicitud_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // Any answer other than yes returns to the dialog with the text untouched.
  if (pregunta(this, MBOX_YES_NO, "Aviso", "Registrar ?") != MBOX_CLICKED_YES) return 1;
  try {
    guarda();
  } catch (const ErrorTexto& falla) {
    // The dialog stays open after a failure, so the typed remarks are kept and can be sent again.
    reportaFalla(this, falla);
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, "Solicitud", "Transacción exitosa");
  // ID_ACCEPT ends the modal run with a nonzero result, whereas the close button's ID_CANCEL ends
  // it with zero.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// The close request counts as handled and goes no further, so the window manager cannot dismiss
// the dialog.
long ObsSolicitud_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
