/*
 * Lists one group's members in a table and lets the user add or remove them. `iGrupoID` and the
 * global `grupo` must already stand for the group before the dialog is built, because the
 * constructor queries at once. A button or a double click reaches a handler, the change is made in
 * the member form or by `quita`, and `refresca` then reads the list back from the database. No
 * handler edits rows in place, so what the table shows comes from a query.
 */
#include "groups/wintegrantesgrupo.h"

#include <exception>

#include "catalog/grupo.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "groups/catalogo_grupos.h"
#include "groups/integrantesgrupo.h"
#include "groups/tablagrupo.h"
#include "groups/wgrupo.h"
#include "groups/wintegrante.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXColor kPar = FXRGB(184, 228, 163);
// Position of the member key in both column lists below. The filling and the double click rely on
// it, so putting a column before the key means changing this number too.
constexpr int kColumnaClave = 1;

}  // namespace

// clang-format off
FXDEFMAP(integrantesgrupo_Window) integrantesgrupo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       integrantesgrupo_Window::ID_AGREGAR, integrantesgrupo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       integrantesgrupo_Window::ID_IMPRIME, integrantesgrupo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       integrantesgrupo_Window::ID_BORRAR,  integrantesgrupo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_DOUBLECLICKED, integrantesgrupo_Window::ID_TABLA,   integrantesgrupo_Window::onCmdTable),
  FXMAPFUNC(SEL_CLOSE,         0,                                   integrantesgrupo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(integrantesgrupo_Window, FXDialogBox, integrantesgrupo_WindowMap,
            ARRAYNUMBER(integrantesgrupo_WindowMap))

integrantesgrupo_Window::integrantesgrupo_Window(FXWindow* owner)
    : FXDialogBox(owner, "Tabla de integrantes de grupo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0,
                  0, 0, 0, 0, 0, 4, 4) {
  FXApp* app = getApp();
  // The window owns these icons, since FOX buttons only point to them; the destructor frees them.
  iconos[0] = new FXXPMIcon(app, ok_icon);
  iconos[1] = new FXXPMIcon(app, borrar_icon);
  iconos[2] = new FXXPMIcon(app, netprint);
  iconos[3] = new FXXPMIcon(app, cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* caja = new FXGroupBox(columna, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(caja, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Grupo:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  nombreGrupo = new FXTextField(matriz, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombreGrupo->disable();
  tabla = creaTablaRayada(columna, this, ID_TABLA, 10, 5);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Agregar", iconos[0], this, ID_AGREGAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Imprimir", iconos[2], this, ID_IMPRIME, kBoton);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  // Ten empty rows with their titles stand ready before the first query, so a failed reading still
  // leaves a titled table.
  preparaTablaGrupo(*tabla, 10, {{"Num.", 30}, {"Clave del Socio ", 100}, {"Nombre ", 150}, {"Cargo ", 50}},
                    kPar);
  // Comes last because it fills the field and the table made above. Going through `refresca` keeps
  // a failed query from throwing out of the constructor.
  refresca();
}

integrantesgrupo_Window::~integrantesgrupo_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

// A group with no members (the last one just removed) shows no member rows.
void integrantesgrupo_Window::ResizeTabla() {
  // Set ahead of the query, so the name appears even when the reading throws.
  nombreGrupo->setText(grupo.getGrupo());
  const std::string consulta = sqlf("select * from spsintegrantesgrupo(%i);", iGrupoID);
  trazaTexto(consulta);
  {
    const Resultado filas = Engine::Busca(consulta, conn);
    trazaTexto("Ejecuto       ");
    llenaTablaGrupo(*tabla, filas,
                    {{"Num.", 30}, {"Clave del Socio ", 100}, {"Nombre ", 150}, {"Cargo ", 150}}, kPar,
                    kColumnaClave);
  }
  // Reached only if the query and the filling did not throw; the braces above have already
  // released the result.
  Catalogo::LoadGrupoCajaF("");
  trazaTexto("Termina llenado de tabla ");
}

// A failed reading is shown, never left to end the program.
void integrantesgrupo_Window::refresca() {
  try {
    ResizeTabla();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

long integrantesgrupo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  trazaf("Agregar grupoid %i", iGrupoID);
  {
    // The inner scope destroys the form before the list is read again. Its result is not looked
    // at, so a cancelled form also leads to a reading.
    Integrante_Window integrante(this);
    ejecutaModal(integrante);
  }
  refresca();
  return 1;
}

long integrantesgrupo_Window::onCmdImprime(FXObject*, FXSelector, void*) { return 1; }

long integrantesgrupo_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  // Nothing is removed here: the button only points to the double click, which goes through
  // `onCmdTable` to `quita`.
  mensajeError(this, MBOX_OK, "Error en Validación", "De doble clic en el integrante a borrar");
  return 1;
}

void integrantesgrupo_Window::quita(const FXString& clave) {
  // Any answer but Yes leaves before the database is touched.
  if (pregunta(this, MBOX_YES_NO, grupo.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return;
  cintegrantesgrupo integrante;
  integrante.setgrupoid(iGrupoID);
  integrante.setclavesocioint(clave.text());
  try {
    integrante.Delete();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  // Runs after a failed deletion as well, so the table is read again either way.
  refresca();
}

// A row that shows no member (the empty rows at the end) does nothing.
long integrantesgrupo_Window::onCmdTable(FXObject*, FXSelector, void* datos) {
  const auto* posicion = static_cast<const FXTablePos*>(datos);
  // FOX passes the clicked cell with a double click; without one, the table's current row stands
  // in.
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  // Must come before `getItemText`, which aborts the program on a row outside the table. With 10
  // rows, 0 to 9 pass, while -1 and 10 return here.
  if (fila < 0 || fila >= tabla->getNumRows()) return 1;
  const FXString clave = tabla->getItemText(fila, kColumnaClave);
  trazaf("Linea %i", fila);
  trazaTexto(clave.text());
  if (clave.empty()) return 1;
  quita(clave);
  return 1;
}

// Answering 1 marks the close request as handled, so the base class does not cancel the dialog.
// The Cerrar button sends `ID_CANCEL` instead and still closes it.
long integrantesgrupo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
