/*
 * Edits one text column of the company row with id 1 in an MDI child window. The constructor
 * builds the editor, loads the stored text through Read, creates the window and marks its slot in
 * mdiArray; the destructor clears that slot. Saving asks for confirmation, trims and checks the
 * text, and then updates the row over the shared connection conn. The window stays open after a
 * save, whether it succeeded or failed.
 */
#include "cashdesk/wtextorecibo.h"

#include <exception>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/exigefila.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// Blank lines and blanks at the end of the notice would only push the
// receipt's foot down; those inside it are the writer's.
std::string sinBlancosAlFinal(const FXString& texto) {
  std::string limpio(texto.text(), texto.length());
  // For "Hola \n" the last kept character is at 3, so the erase starts at 4. A text of blanks
  // alone finds npos, and npos + 1 wraps to 0, which empties the string.
  limpio.erase(limpio.find_last_not_of(" \t\r\n\f\v") + 1);
  return limpio;
}

}  // namespace

// clang-format off
FXDEFMAP(TextoRecibo_Window) TextoRecibo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TextoRecibo_Window::ID_ACEPTAR, TextoRecibo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_CLOSE,   0,                              TextoRecibo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TextoRecibo_Window, FXMDIChild, TextoRecibo_WindowMap, ARRAYNUMBER(TextoRecibo_WindowMap))

TextoRecibo_Window::TextoRecibo_Window(FXMDIClient* client, FXMDIMenu* menu)
    : FXMDIChild(client, "Aviso en Recibo de Caja", nullptr, menu, 0, 20, 20, 550, 170) {
  iconos[0] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[1] = new FXXPMIcon(getApp(), ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(fila, "Aviso:", nullptr, JUSTIFY_LEFT | LAYOUT_TOP);
  auto* hundido = new FXHorizontalFrame(fila, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                        0, 0, 0, 0, 0, 0, 0);
  editor = new FXText(hundido, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  editor->setVisibleRows(6);
  editor->setVisibleColumns(55);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint boton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Cerrar", iconos[0], this, FXMDIChild::ID_MDI_CLOSE, boton);
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR, boton | BUTTON_DEFAULT | BUTTON_INITIAL);
  // A failed read is reported here and does not leave the constructor: the window still opens,
  // with an empty editor. The box belongs to the client because this window is not created until
  // further down.
  try {
    Read();
  } catch (const std::exception& falla) {
    reportaFalla(client, falla);
  }
  trazaTexto("terminando creacion frm TEXTORECIBO");
  create();
  setFocus();
  // The slot holds 1 while the window lives. It is set last, so a constructor that throws earlier
  // leaves it untouched.
  mdiArray[kBandera] = 1;
}

TextoRecibo_Window::~TextoRecibo_Window() {
  mdiArray[kBandera] = 0;
  for (FXIcon* icono : iconos) delete icono;
}

void TextoRecibo_Window::Read() {
  const std::string consulta = sqlf("SELECT textorecibo FROM empresa where empresaid=%i;", 1);
  trazaTexto(consulta);
  const Resultado aviso = Engine::BuscaUnaONinguna(consulta, conn);
  // A NULL column also shows as an empty text, since PQgetvalue returns an empty string for it.
  editor->setText(aviso.filas() ? PQgetvalue(aviso.get(), 0, 0) : "");
}

long TextoRecibo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, "Aviso", "Registrar ?") != MBOX_CLICKED_YES) return 1;
  try {
    // Trimming comes before the check, so blanks at the end don't count towards kCaracteres, and
    // the text checked is the very text stored.
    const std::string aviso = sinBlancosAlFinal(editor->getText());
    revisaCaptura(aviso, kCaracteres, "El aviso");
    // An UPDATE that matches no row is no error to the server, so exigeFila is passed along with
    // the message for that case.
    ejecutaEscritura(sqlf("update empresa set textorecibo='%s' where empresaid=1;", aviso), conn, Traza::Si,
                     exigeFila("No existe el registro de la empresa: el aviso no se guardó"));
  } catch (const std::exception& falla) {
    // Returning here skips the success message, and the editor keeps what was typed for another
    // attempt.
    reportaFalla(this, falla);
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, "Aviso", "Transacción exitosa");
  return 1;
}

// Only "&Cerrar" ends the window.
long TextoRecibo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
