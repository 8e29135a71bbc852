/*
 * Runs a list-and-form dialog over the rows that belong to one member, leaving the record itself
 * to the derived class. The constructor builds the list and finds the member's id from
 * sgClaveSocioInt, which must therefore be set beforehand. The derived constructor adds its groups
 * and then calls completa, which adds the buttons and does the first Load and Clear. From there a
 * click on a row goes through fijaId, busca and muestra, while "&Aceptar" goes through Update,
 * revisa and then agrega or cambia, as nuevo decides.
 */
#include "members/wdetallesocio.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "members/busqueda.h"

// Room for 15 characters and the closing null.
char sgClaveSocioInt[16] = "";

// clang-format off
FXDEFMAP(DetalleSocio_Window) DetalleSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, DetalleSocio_Window::ID_LISTA,   DetalleSocio_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, DetalleSocio_Window::ID_NUEVO,   DetalleSocio_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, DetalleSocio_Window::ID_ACEPTAR, DetalleSocio_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, DetalleSocio_Window::ID_BORRAR,  DetalleSocio_Window::onCmdBorrar),
  FXMAPFUNC(SEL_CLOSE,   0,                               DetalleSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(DetalleSocio_Window, FXDialogBox, DetalleSocio_WindowMap,
                     ARRAYNUMBER(DetalleSocio_WindowMap))

namespace {

// With TEXTFIELD_LIMITED the column count passed to campo is also the most characters the field
// accepts, so a field of 7 columns takes 7 characters.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

}  // namespace

// A key that no member has leaves the member id 0: the list stays empty and
// the server refuses an insert for no member.
DetalleSocio_Window::DetalleSocio_Window(FXWindow* owner, const char* titulo, const char* tituloLista)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista = new FXGroupBox(marco, tituloLista, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  filas = new FXList(grupoLista, this, ID_LISTA,
                     LIST_BROWSESELECT | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0,
                     220);
  filas->setNumVisible(10);
  // A fixed-width font keeps the padded columns of the rows aligned.
  fuente = fuenteFija(getApp());
  filas->setFont(fuente);

  // The id is looked up once, here, so a later change of the key does not affect a dialog already
  // open. The result object lives until the end of the if, while its row is read.
  if (const Resultado fila =
          Engine::Busca(sqlf("select socioid from socio where clavesocioint='%s';", sgClaveSocioInt), conn);
      fila.filas() > 0) {
    socioid = std::atol(PQgetvalue(res, 0, 0));
  }
  std::puts("Localice socioid      ");
}

DetalleSocio_Window::~DetalleSocio_Window() {
  // FOX widgets do not own the font and icons they show, so the window frees them. The icon list
  // is empty if completa never ran.
  delete fuente;
  for (FXIcon* icono : iconos) delete icono;
}

// Call it as the last step of the derived constructor. Load and Clear call virtual methods that
// use the derived fields, and these calls reach the derived versions only once its constructor
// body is running. The buttons also land to the right of the groups because they are added after
// them.
void DetalleSocio_Window::completa() {
  iconos = {new FXXPMIcon(getApp(), docs), new FXXPMIcon(getApp(), quit_gif),
            new FXXPMIcon(getApp(), cerrar_icon), new FXXPMIcon(getApp(), ok_icon)};
  iconos[0]->scale(16, 16);  // the size of the other buttons' icons
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint boton = BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Nuevo\tNuevo telefono", iconos[0], this, ID_NUEVO, boton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, boton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, boton);
  new FXButton(botones, "&Aceptar\tRegistrar", iconos[3], this, ID_ACEPTAR, boton | BUTTON_DEFAULT);
  Load();
  Clear();
}

FXMatrix* DetalleSocio_Window::grupo(const char* titulo) {
  auto* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  // The grid fills row by row in two columns, so each helper must add exactly one label and one
  // field to keep the pairs together.
  return new FXMatrix(caja, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

FXTextField* DetalleSocio_Window::campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo) {
  new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  return new FXTextField(matriz, columnas, nullptr, 0, kCampo | tipo);
}

FXText* DetalleSocio_Window::editor(FXMatrix* matriz, const char* titulo) {
  new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_TOP);
  auto* texto = new FXText(matriz, nullptr, 0, TEXT_WORDWRAP | FRAME_SUNKEN | FRAME_THICK);
  texto->setVisibleRows(3);
  texto->setVisibleColumns(32);
  return texto;
}

// The remark as stored: without trailing blanks and line ends, and refused
// rather than cut when it is longer than its column.
FXString DetalleSocio_Window::observacion(FXText* editor, int limite) {
  FXString texto = editor->getText();
  texto.trimEnd();
  // The count is of UTF-8 characters and not bytes, so an accented letter counts as one. Trimming
  // comes first: 250 letters and a final line end pass a limit of 250.
  if (texto.count() > limite)
    throw ErrorTexto(FXStringFormat("Las observaciones admiten hasta %d caracteres.", limite).text());
  return texto;
}

// The list is refilled with no row highlighted.
void DetalleSocio_Window::Load() {
  filas->clearItems();
  for (const FXString& renglon : renglones()) filas->appendItem(renglon);
  // FOX makes the first row added to an empty list the current one, so that is undone here.
  filas->setCurrentItem(-1);
}

void DetalleSocio_Window::resalta(int fila) {
  if (fila < 0 || fila >= filas->getNumItems()) return;
  filas->setCurrentItem(fila);
  filas->selectItem(fila);
}

// A new row forgets the one shown before, so "&Borrar" never deletes a row
// the form no longer shows.
void DetalleSocio_Window::Clear() {
  vaciaForma();
  fijaId(0);
  // This mark sends the next "&Aceptar" to agrega instead of cambia.
  marcaNuevo();
}

long DetalleSocio_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int fila = filas->getCurrentItem();
  if (fila < 0) return 1;
  // The id is read back from the row's text, so renglones must start every row with it. Leading
  // blanks are skipped and reading stops after the digits: "    42            Casa" gives 42.
  fijaId(std::atol(filas->getItemText(fila).text()));
  busca();
  muestra();
  return 1;
}

long DetalleSocio_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  return 1;
}

long DetalleSocio_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The form is copied and checked before the question, so the user is never asked to confirm
    // data that the check rejects by throwing.
    Update();
    revisa();
    if (nuevo()) {
      if (pregunta(this, MBOX_YES_NO, clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      agrega();
      Load();
      resalta(filaAgregada());
      mensajeInformacion(this, MBOX_OK, clase(), exitoAlta());
    } else {
      if (pregunta(this, MBOX_YES_NO, clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES) return 1;
      cambia();
      // The position is taken before Load, which leaves no current row. If the new list is
      // shorter, resalta ignores a position past its end.
      const int fila = filas->getCurrentItem();
      Load();
      resalta(fila);
      mensajeInformacion(this, MBOX_OK, clase(), "Transacción exitosa");
    }
  } catch (const std::exception& falla) {
    // Reached when the copy, the check, the write or the reload throws. The success message comes
    // after all of them, so it is not shown in that case.
    reportaFalla(this, falla);
  }
  return 1;
}

long DetalleSocio_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    if (pregunta(this, MBOX_YES_NO, clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    borra();
    Load();
    // Puts the record back to id 0 and new, so the form stops referring to the row just deleted.
    Clear();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long DetalleSocio_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
