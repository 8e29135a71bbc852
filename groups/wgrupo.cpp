/*
 * Keeps a table of lending groups and a two-field form in step with the shared grupo record, which
 * is not a member of the window. Picking a row copies a catalog entry into the record and the
 * fields; Aceptar takes the fields back into the record and inserts or updates according to its
 * IsNew flag. Each store or delete is confirmed first and followed by Load, because table rows and
 * catalog positions must match for a click to find its group. Clear empties the fields only, so
 * its callers set the flag themselves where the next save must insert.
 */
#include "groups/wgrupo.h"

#include <exception>

#include "catalog/grupo.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "groups/catalogo_grupos.h"
#include "groups/tablagrupo.h"
#include "groups/wintegrantesgrupo.h"

// Written by onCmdIntegrantes just before the member window opens, and read when a member is
// added.
int iGrupoID = 0;

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
const FXColor kPar = FXRGB(150, 228, 120);
// The array behind a namespace-scope initializer_list lives as long as the list itself, so it can
// be read again on each Load. The order fixes the columns Load fills: 0 for the number, 1 for the
// name.
const std::initializer_list<ColumnaGrupo> kColumnas = {{"Num.", 40}, {"Grupo", 180}};
// The record keeps 25 characters; the field lets a few more be typed so the
// refusal can say so instead of cutting the name.
constexpr size_t kAnchoNombre = 25;

}  // namespace

// clang-format off
FXDEFMAP(Grupo_Window) Grupo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Grupo_Window::ID_AGREGAR,     Grupo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Grupo_Window::ID_CLEAR,       Grupo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Grupo_Window::ID_BORRAR,      Grupo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Grupo_Window::ID_GRUPO,       Grupo_Window::onCmdGrupo),
  FXMAPFUNC(SEL_COMMAND, Grupo_Window::ID_INTEGRANTES, Grupo_Window::onCmdIntegrantes),
  FXMAPFUNC(SEL_CLOSE,   0,                            Grupo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Grupo_Window, FXMDIChild, Grupo_WindowMap, ARRAYNUMBER(Grupo_WindowMap))

Grupo_Window::Grupo_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Grupos", nullptr, menu, 0, 20, 20, 780, 350) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, nuevo_icon);
  iconos[1] = new FXXPMIcon(app, borrar_icon);
  iconos[2] = new FXXPMIcon(app, ok_icon);
  iconos[3] = new FXXPMIcon(app, cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* caja =
      new FXGroupBox(marco, "Grupos", GROUPBOX_TITLE_LEFT | FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla = creaTablaGrupo(caja, this, ID_GRUPO, 13, 2);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  auto* datos = new FXGroupBox(columna, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(datos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Identificador:", nullptr, kEtiqueta);
  identificador =
      new FXTextField(matriz, 4, nullptr, 0,
                      TEXTFIELD_INTEGER | TEXTFIELD_LIMITED | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK);
  new FXLabel(matriz, "Grupo:", nullptr, kEtiqueta);
  nombre = new FXTextField(matriz, 30, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Integrantes", iconos[2], this, ID_INTEGRANTES, kBoton);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM);

  // Gives the table its columns and 10 blank rows first, so it has a shape even if Load fails.
  preparaTablaGrupo(*tabla, 10, kColumnas, kPar);
  try {
    Load();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  Clear();
  // The record may still hold a group from earlier use; the flag makes the first Aceptar an
  // insert.
  grupo.setIsNew(true);
  trazaTexto("terminando creacion frm grupo");
  // The window is built while the application is already running, so it must realize itself and
  // its children, once they have all been constructed.
  create();
  setFocus();
  // Marks the window as open in the shared registry; the destructor sets the entry back to 0.
  mdiArray[kBandera] = 1;
}

Grupo_Window::~Grupo_Window() {
  mdiArray[kBandera] = 0;
  for (FXIcon* icono : iconos) delete icono;
}

void Grupo_Window::Clear() {
  identificador->setText("0");
  nombre->setText(FXString::null);
}

void Grupo_Window::Read() {
  identificador->setText(FXStringVal(grupo.getGrupoID()));
  nombre->setText(grupo.getGrupo());
}

void Grupo_Window::Update() {
  // The length check stands before the setters, so a name refused by an exception, say one of 28
  // characters, leaves the record as it was.
  revisaCaptura(nombre->getText().text(), kAnchoNombre, "El nombre del grupo");
  grupo.setGrupoID(FXIntVal(identificador->getText()));
  grupo.setGrupo(nombre->getText().text());
}

// With no group at all the table is left with no rows, not with the rows
// of the groups that were there before.
void Grupo_Window::Load() {
  Catalogo::LoadGrupos();
  const int n = Catalogo::Grupos.count;
  preparaTablaGrupo(*tabla, n, kColumnas, kPar);
  // Row i shows catalog item i; onCmdGrupo depends on this to turn a clicked row back into a
  // group.
  for (int i = 0; i < n; ++i) {
    const cGrupo& g = Catalogo::Grupos.Item(i);
    tabla->setItemText(i, 0, FXStringVal(g.getGrupoID()));
    tabla->setItemText(i, 1, g.getGrupo());
    tabla->setItemJustify(i, 0, FXTableItem::LEFT);
    tabla->setItemJustify(i, 1, FXTableItem::LEFT);
  }
}

void Grupo_Window::eligeGuardado(const FXString& buscado) {
  const FXString clave = FXString(buscado).trimEnd();
  for (int i = 0; i < Catalogo::Grupos.count; ++i) {
    const cGrupo& g = Catalogo::Grupos.Item(i);
    // Trailing blanks are ignored on both sides, so "Norte" matches "Norte   ". Of several equal
    // names the first in catalog order wins; with no match the last item is taken, and an empty
    // catalog leaves the record unchanged.
    if (FXString(g.getGrupo()).trimEnd() == clave || i == Catalogo::Grupos.count - 1) {
      grupo = g;
      return;
    }
  }
}

void Grupo_Window::guarda() {
  Update();
  // An unchanged or rejected record ends here without a question.
  if (!grupo.getDataChanged() || !grupo.Check()) return;
  if (grupo.IsNew()) {
    if (pregunta(this, MBOX_YES_NO, grupo.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
    grupo.AddNew();
    Load();
    // The insert is followed by a fresh copy from the reloaded catalog, so the record and the
    // Identificador field carry the stored group's number instead of the 0 of a new one.
    eligeGuardado(grupo.getGrupo());
    Read();
  } else {
    if (pregunta(this, MBOX_YES_NO, grupo.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return;
    // This is the record's own Update, which stores it, not the window's method of the same name.
    grupo.Update();
    Load();
  }
}

// The catalog's list is reloaded whatever happened, so the table and the
// other windows see the groups as stored.
long Grupo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    guarda();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  // A separate try, so the reload runs even when guarda threw; after a successful save it is a
  // second one.
  try {
    Load();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Grupo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  grupo.setIsNew(true);
  return 1;
}

void Grupo_Window::borra() {
  const int id = FXIntVal(identificador->getText());
  // Clear writes 0 as the number, so an empty form has nothing to delete and is just reset.
  if (id <= 0) {
    Clear();
    return;
  }
  grupo.setGrupoID(id);
  grupo.Find();
  // The group found is shown before the question, so the user confirms against its name even if
  // only a number was typed. A record still marked new after Find means no such group.
  Read();
  if (grupo.IsNew()) {
    Clear();
    return;
  }
  if (pregunta(this, MBOX_YES_NO, grupo.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return;
  grupo.Delete();
  Load();
  Clear();
  grupo.setIsNew(true);
}

long Grupo_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    borra();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The table handles the click too (its selection), so the message is not
// reported as handled.
long Grupo_Window::onCmdGrupo(FXObject*, FXSelector, void* datos) {
  const auto* posicion = static_cast<const FXTablePos*>(datos);
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  // Rejects the blank rows the constructor prepares: with an empty catalog, a click on row 3
  // changes nothing.
  if (fila < 0 || fila >= Catalogo::Grupos.count) return 0;
  grupo = Catalogo::Grupos.Item(fila);
  Read();
  // Set after the copy, so the group counts as stored and unedited, and a later Aceptar updates it
  // instead of adding another.
  grupo.setDataChanged(false);
  grupo.setIsNew(false);
  return 0;
}

long Grupo_Window::onCmdIntegrantes(FXObject*, FXSelector, void*) {
  // Comes from the record, not the Identificador field, so a number merely typed there does not
  // change whose members open. It must be set before the dialog is built and run.
  iGrupoID = grupo.getGrupoID();
  integrantesgrupo_Window integrantes(this);
  ejecutaModal(integrantes, PLACEMENT_SCREEN);
  return 1;
}

long Grupo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
