/*
 * Builds the MDI window that edits one account range at a time: the list picks it, the form shows
 * its name and the table its sub-ranges. The methods work on one record, rango: Update copies the
 * typed name into it, Read looks it up and refreshes the form, and ResizeTabla redraws the table
 * from its sub-range list. Sub-ranges are edited in a modal dialog that works straight on that
 * list, and Aceptar then saves the range through guarda. The list's row numbers double as keys of
 * Catalogo::Rangos, so Load refills catalog and list together.
 */
#include "accounting/wrango.h"

#include <exception>

#include "accounting/catalogo_rangos.h"
#include "accounting/rango.h"
#include "accounting/tablarayada.h"
#include "accounting/wsubrango.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/traza.h"
#include "foundation/ventanamdi.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

}  // namespace

// clang-format off
FXDEFMAP(Rango_Window) Rango_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_AGREGAR,       Rango_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_FIND,          Rango_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_CLEAR,         Rango_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_BORRAR,        Rango_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_RANGO,         Rango_Window::onCmdRango),
  FXMAPFUNC(SEL_DOUBLECLICKED, Rango_Window::ID_TABLA,         Rango_Window::onCmdEditSubRango),
  FXMAPFUNC(SEL_COMMAND,       Rango_Window::ID_NUEVOSUBRANGO, Rango_Window::onCmdNuevoSubRango),
  FXMAPFUNC(SEL_CLOSE,         0,                              Rango_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,        0,                              Rango_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Rango_Window, FXMDIChild, Rango_WindowMap, ARRAYNUMBER(Rango_WindowMap))

Rango_Window::Rango_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Rango", nullptr, menu, 0, 20, 20, 760, 350) {
  // The buttons below pick these by position: 0 new, 1 find, 2 delete, 3 close, 4 accept. Changing
  // the order means changing those indexes too.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);

  auto* rangos = new FXGroupBox(marco, "Rango", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* hundido =
      new FXVerticalFrame(rangos, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lista =
      new FXList(hundido, this, ID_RANGO, LIST_BROWSESELECT | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 250, 0);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Rango:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // The target ties the field to nombre both ways, so Clear and Read just assign the string and
  // Update just reads it.
  enlaceNombre = new FXDataTarget(nombre);
  new FXTextField(matriz, 50, enlaceNombre, FXDataTarget::ID_VALUE,
                  TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | JUSTIFY_LEFT | FRAME_SUNKEN | FRAME_THICK);
  auto* subRangos = new FXGroupBox(centro, "Sub-Rangos", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  // Added before the table, so the packer sets its strip at the bottom aside first.
  new FXButton(subRangos, "&Nuevo", iconos[0], this, ID_NUEVOSUBRANGO,
               ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_SIDE_BOTTOM);
  tabla = creaTablaRayada(subRangos, this, ID_TABLA, 7, 4);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton);
  // Both are packed from the bottom up, so Cerrar, added first, ends below Aceptar.
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[4], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM);

  // These need the list and the table built above. Clear comes after Load, so the window opens on
  // an empty, new range beside the filled list.
  ResizeTabla();
  Load();
  Clear();
  trazaTexto("terminando creacion frm pais");
  create();
  // No command opens it, so nothing else grows it to its 50-character name.
  creceAlContenido(*this);
  setFocus();
  // The flag stays at 1 from here until the destructor sets it back to 0.
  mdiArray[kBandera] = 1;
}

// FOX deletes child widgets with their parent, but the data target and the icons are not widgets,
// so they are released here.
Rango_Window::~Rango_Window() {
  mdiArray[kBandera] = 0;
  delete enlaceNombre;
  for (FXIcon* icono : iconos) delete icono;
}

// Marking the record new is what sends the next Aceptar to AddNew. The selection in the list is
// left as it was.
void Rango_Window::Clear() {
  nombre = FXString::null;
  rango.SubRangos().RemoverTodos();
  rango.setIsNew(true);
  ResizeTabla();
}

void Rango_Window::Load() {
  lista->clearItems();
  // Rows are appended in map order, and onCmdRango later uses the row number as the key, which
  // holds while the keys run 0, 1, 2 and so on.
  Catalogo::LoadRangos();
  for (const auto& [posicion, registro] : Catalogo::Rangos) lista->appendItem(registro.getNombreRango());
}

// The name shown is the one the record holds on entry. The table is redrawn after Find because it
// is drawn from the record's sub-ranges.
void Rango_Window::Read() {
  nombre = rango.getNombreRango();
  rango.Find();
  ResizeTabla();
}

void Rango_Window::Update() { rango.setNombreRango(nombre.text()); }

// New sub-ranges first, then the stored ones by identifier; the deleted
// ones hatched.
void Rango_Window::ResizeTabla() {
  auto& subRangos = rango.SubRangos();
  preparaTablaRayada(*tabla, subRangos.count, {{"De", 150}, {"A", 150}, {" ", 20}, {"Factor", 50}},
                     FXRGB(240, 255, 240));
  tabla->setRowHeaderWidth(0);
  // Row i shows entry i, deleted ones included; onCmdEditSubRango relies on this to turn a row
  // into an index.
  for (int i = 0; i < subRangos.count; ++i) {
    const cSubRango sub = subRangos.Item(i);
    tabla->setItemText(i, 0, sub.getRangoInicial());
    tabla->setItemText(i, 1, sub.getRangoFinal());
    // Operation 0 shows as + and 1 as -; another value, such as the -1 of a combo box with nothing
    // chosen, leaves the cell unset.
    if (sub.getOperacion() == 0 || sub.getOperacion() == 1)
      tabla->setItemText(i, 2, sub.getOperacion() ? "-" : "+");
    tabla->setItemText(i, 3, FXStringVal(sub.getFactor(), 6, MAYBE));
    for (int c = 0; c < 2; ++c) {
      tabla->setItemJustify(i, c, FXTableItem::LEFT);
      tabla->setItemStipple(i, c, sub.Deleted() ? STIPPLE_HORZ : STIPPLE_NONE);
    }
  }
}

void Rango_Window::situaEnLista() {
  for (const auto& [posicion, registro] : Catalogo::Rangos) {
    if (FXString(registro.getNombreRango()) != rango.getNombreRango()) continue;
    // The catalog key serves as the row. Neither call notifies the target by default, so
    // onCmdRango does not run and the record is not read again.
    lista->setCurrentItem(posicion);
    lista->selectItem(posicion);
    return;
  }
}

// Check runs before the question, and what it throws goes up to onCmdAgregar. Answering No stops
// the save, but the typed name is already in the record.
void Rango_Window::guarda() {
  Update();
  rango.Check();
  if (rango.IsNew()) {
    if (pregunta(this, MBOX_YES_NO, rango.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
    rango.AddNew();
    // A new range has no known row, so it is looked for by name once the list is reloaded.
    Load();
    situaEnLista();
  } else {
    if (pregunta(this, MBOX_YES_NO, rango.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return;
    rango.Update();
    // Noted before Load empties the list and tested afterwards, as the new list may be shorter:
    // row 4 is restored among five rows but not among four.
    const FXint posicion = lista->getCurrentItem();
    Load();
    if (posicion >= 0 && posicion < lista->getNumItems()) {
      lista->setCurrentItem(posicion);
      lista->selectItem(posicion);
    }
  }
  ResizeTabla();
}

long Rango_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    guarda();
  } catch (const std::exception& falla) {
    trazaTexto("entrando a error");
    reportaFalla(this, falla);
  }
  return 1;
}

long Rango_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    // The typed name must be in the record before the lookup. IsNew after Find means nothing was
    // found; otherwise Read looks it up again and fills the form.
    Update();
    rango.Find();
    if (rango.IsNew()) {
      mensajeInformacion(this, MBOX_OK, rango.clase(), "Registro NO encontrado");
      Clear();
    } else {
      Read();
      situaEnLista();
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Rango_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  return 1;
}

long Rango_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    Update();
    rango.Find();
    // The range is shown before the question, so the user sees what would be deleted. One that is
    // not found just clears the form, without a message.
    Read();
    if (rango.IsNew()) {
      Clear();
    } else if (pregunta(this, MBOX_YES_NO, rango.clase(), "Borrar el registro ?") == MBOX_CLICKED_YES) {
      rango.Delete();
      Load();
      Clear();
      rango.setIsNew(true);
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The list goes on with the click too.
long Rango_Window::onCmdRango(FXObject*, FXSelector, void*) {
  const auto elegido = Catalogo::Rangos.find(lista->getCurrentItem());
  if (elegido == Catalogo::Rangos.end()) return 0;
  rango = elegido->second;
  try {
    Read();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  // Choosing a row is not an edit, so the changed mark is taken off once Read is done.
  rango.setDataChanged(false);
  return 0;
}

// The dialog gets the address of the range's own list, so its changes are already there when it
// returns. The range is marked changed even when the dialog was closed without accepting.
void Rango_Window::abreSubRango(int indice) {
  SubRango_Window dialogo(this, &rango.SubRangos(), indice);
  ejecutaModal(dialogo);
  rango.setDataChanged(true);
}

long Rango_Window::onCmdEditSubRango(FXObject*, FXSelector, void* ptr) {
  const auto* celda = static_cast<const FXTablePos*>(ptr);
  // A double click brings the cell's position; without one the current row is used. The test below
  // ignores a row outside the list, as in an empty table.
  const FXint fila = celda ? celda->row : tabla->getCurrentRow();
  auto& subRangos = rango.SubRangos();
  if (fila >= 0 && fila < subRangos.count) {
    if (subRangos.Item(fila).Deleted())
      mensajeError(this, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    else
      abreSubRango(fila);
  }
  ResizeTabla();
  return 1;
}

long Rango_Window::onCmdNuevoSubRango(FXObject*, FXSelector, void*) {
  abreSubRango(-1);
  ResizeTabla();
  return 1;
}

long Rango_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
