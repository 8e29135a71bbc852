/*
 * Edits promotion types in an MDI child window over one shared record, tipopromocion. Choosing a
 * list row copies a cached type into the record and Read puts it on the form; "&Aceptar" runs
 * Update to carry the form back, then inserts or updates as the record's new flag says. Load
 * refetches the catalog cache and refills the list from it, so row numbers double as cache
 * positions. Clear empties only the form, so its callers mark the record new themselves. Server
 * work in the command handlers runs inside a try block that reports a failure to the user.
 */
#include "savings/wtipopromocion.h"

#include <algorithm>
#include <exception>

#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "savings/catalogo_ahorro.h"

cTipoPromocion tipopromocion;

namespace {

// TEXTFIELD_LIMITED makes a field's column count its typing limit too: the identifier field of 4
// columns takes 9999 at most.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// The position in this table is the stored status: Update saves the combo's row number and Read
// selects by it, so 0 is "Vigente", 1 "Terminada" and 2 "Cancelada". Reordering the names would
// change the meaning of stored records.
const char* const kEstatus[] = {"Vigente", "Terminada", "Cancelada"};

}  // namespace

// clang-format off
FXDEFMAP(TipoPromocion_Window) TipoPromocion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoPromocion_Window::ID_AGREGAR,        TipoPromocion_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoPromocion_Window::ID_CLEAR,          TipoPromocion_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoPromocion_Window::ID_BORRAR,         TipoPromocion_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoPromocion_Window::ID_TIPOPROMOCION,  TipoPromocion_Window::onCmdTipoPromocion),
  FXMAPFUNC(SEL_COMMAND, TipoPromocion_Window::ID_TIPOMOVIMIENTO, TipoPromocion_Window::onCmdTipoMovimiento),
  FXMAPFUNCS(SEL_COMMAND, TipoPromocion_Window::ID_CALINICIO,      TipoPromocion_Window::ID_CALFINAL, TipoPromocion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                       TipoPromocion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoPromocion_Window, FXMDIChild, TipoPromocion_WindowMap, ARRAYNUMBER(TipoPromocion_WindowMap))

TipoPromocion_Window::TipoPromocion_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo de Promociones", nullptr, menu, 0, 20, 20, 700, 300) {
  // The buttons below pick these icons by position, 0 for nuevo_icon up to 4 for calendario, so a
  // new icon belongs at the end.
  for (const char** imagen : {nuevo_icon, borrar_icon, ok_icon, cerrar_icon, calendario})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  // Each target points at a member of the window: typing changes the member, and assigning the
  // member changes the field at the next GUI refresh. The order matters, since enlaces[0] is the
  // identifier and enlaces[1] the description.
  enlaces.push_back(new FXDataTarget(identificador));
  enlaces.push_back(new FXDataTarget(descripcion));

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista = new FXGroupBox(marco, "Promociones", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_TIPOPROMOCION,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 150);

  auto* datos = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* m = new FXMatrix(datos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(m, "Identificador:", nullptr, kEtiqueta);
  new FXTextField(m, 4, enlaces[0], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  new FXLabel(m, "Tipo de Mov:", nullptr, kEtiqueta);
  movimiento = new FXComboBox(m, 30, this, ID_TIPOMOVIMIENTO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  movimiento->setNumVisible(10);
  // The field holds the record's room, not more.
  new FXLabel(m, "Descripcion:", nullptr, kEtiqueta);
  new FXTextField(m, static_cast<FXint>(cTipoPromocion::kLargoDescripcion), enlaces[1],
                  FXDataTarget::ID_VALUE, kCampo);
  new FXLabel(m, "Fecha Inicio:", nullptr, kEtiqueta);
  auto* celdaInicio = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // The date fields, the condition and the status have no data target; their values stay in the
  // widgets until Update reads them.
  fechaInicio = new cFecha(this, celdaInicio, 10, nullptr, 0, kCampo);
  new FXButton(celdaInicio, FXString::null, iconos[4], this, ID_CALINICIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(m, "Fecha Final:", nullptr, kEtiqueta);
  auto* celdaFinal = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaFinal = new cFecha(this, celdaFinal, 10, nullptr, 0, kCampo);
  new FXButton(celdaFinal, FXString::null, iconos[4], this, ID_CALFINAL, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(m, "Condicion:", nullptr, kEtiqueta);
  auto* marcoCondicion = new FXHorizontalFrame(m, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  // Two rows of 40 columns are only the visible part. Unlike the limited fields, FXText takes
  // longer text, so Update has to measure it.
  condicion = new FXText(marcoCondicion, nullptr, 0, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  condicion->setVisibleRows(2);
  condicion->setVisibleColumns(40);
  new FXLabel(m, "Estatus:", nullptr, kEtiqueta);
  estatus = new FXComboBox(m, 12, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  estatus->setNumVisible(3);
  for (const char* nombre : kEstatus) estatus->appendItem(nombre);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  // Packed from the bottom: "&Aceptar" stands above "&Cerrar".
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_AGREGAR,
               kBoton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);

  // Filled once, in the order of the cached movement types. Load does not refill it, so a type
  // added while this window is open appears here only after reopening.
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento)
    movimiento->appendItem(tipo.getDescTipoMovimiento());
  Load();
  Clear();
  // The global record may still hold the last type from an earlier window. Marking it new makes
  // "&Aceptar" register a type instead of overwriting that one.
  tipopromocion.setIsNew(true);
  trazaTexto("terminando creacion frm tipopromocion");
  // A window built while the application is already running gets its server-side resources through
  // create(), so this follows the building of all the children and comes before the focus is set.
  create();
  setFocus();
  // The entry holds 1 while the window exists; the destructor puts it back to 0.
  mdiArray[kBandera] = 1;
}

TipoPromocion_Window::~TipoPromocion_Window() {
  mdiArray[kBandera] = 0;
  // FOX widgets don't own their targets or icons, so the window frees what its constructor
  // allocated.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

void TipoPromocion_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTipoPromociones();
  // Row i must stay Item(i), because onCmdTipoPromocion uses the row number as the cache position.
  // The format cuts only the text shown, to 30 bytes; the cached description stays whole.
  for (int i = 0; i < Catalogo::TipoPromociones.count; ++i)
    lista->appendItem(FXStringFormat("%.30s", Catalogo::TipoPromociones.Item(i).getDescripcion()));
  sinElegir(lista);
}

void TipoPromocion_Window::Clear() {
  identificador = 0;
  claveMovimiento = descripcion = FXString::null;
  fechaInicio->setText(FXString::null);
  fechaFinal->setText(FXString::null);
  condicion->setText(FXString::null);
  situa(movimiento, -1);
  situa(estatus, -1);
}

// A code the cached movement types don't hold shows the first one while the
// form keeps the stored code.
void TipoPromocion_Window::Read() {
  const cTipoPromocion& t = tipopromocion;
  identificador = t.getTipoPromocionID();
  // Update saves this code, not the row the combo shows, so an unmatched code survives a save
  // unless the user picks another movement type.
  claveMovimiento = t.getTipoMovimientoID();
  descripcion = t.getDescripcion();
  fechaInicio->setText(t.getFechaInicial().AsDMY());
  fechaFinal->setText(t.getFechaFinal().AsDMY());
  condicion->setText(t.getCondicion());
  situa(estatus, t.getEstatus());
  situa(movimiento, std::max(Catalogo::PosicionTipoMovimiento(t.getTipoMovimientoID()), 0));
}

// A description or condition longer than the record keeps is refused, never
// cut.
void TipoPromocion_Window::Update() {
  const FXString texto = condicion->getText();
  // Both lengths are checked before the first setter runs, so a refused text leaves the record as
  // it was.
  revisaCaptura(descripcion.text(), cTipoPromocion::kLargoDescripcion, "La descripción");
  revisaCaptura(texto.text(), cTipoPromocion::kLargoCondicion, "La condición");
  cTipoPromocion& t = tipopromocion;
  t.setTipoPromocionID(identificador);
  t.setTipoMovimientoID(claveMovimiento.text());
  t.setFechaInicial(fechaTecleada(fechaInicio->getText()));
  t.setFechaFinal(fechaTecleada(fechaFinal->getText()));
  t.setCondicion(texto.text());
  t.setDescripcion(descripcion.text());
  t.setEstatus(estatus->getCurrentItem());
}

// Makes the list show the type just chosen or saved, without telling the
// window.
void TipoPromocion_Window::muestraElegido() {
  // Searches by id, because a reload may have put the type on another row. With no match the list
  // stays as Load left it.
  for (int i = 0; i < Catalogo::TipoPromociones.count && i < lista->getNumItems(); ++i)
    if (Catalogo::TipoPromociones.Item(i).getTipoPromocionID() == tipopromocion.getTipoPromocionID()) {
      lista->setCurrentItem(i);
      return;
    }
}

long TipoPromocion_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tipopromocion.setIsNew(true);
  return 1;
}

long TipoPromocion_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The typed identifier decides what is deleted, not the selected row. Find brings that record
    // and Read shows it before the question, so the user sees what would go; answering no leaves
    // it on the form.
    tipopromocion.setTipoPromocionID(identificador);
    tipopromocion.Find();
    Read();
    // Still new after Find means that no stored type has this identifier, so there is nothing to
    // delete.
    if (tipopromocion.IsNew()) {
      Clear();
      return 1;
    }
    if (pregunta(this, MBOX_YES_NO, tipopromocion.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES)
      return 1;
    tipopromocion.Delete();
    Load();
    Clear();
    // The deleted type no longer exists on the server, so the next "&Aceptar" must insert and not
    // update.
    tipopromocion.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// After a registration the window edits the stored type (its id now on the
// form): a second "&Aceptar" saves changes to it and never inserts it again.
long TipoPromocion_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    // This comes after Update, whose setters bring the form's values into the record; with nothing
    // changed, it ends without a question.
    if (!tipopromocion.getDataChanged()) return 1;
    // Checked before the question, so the user is not asked to confirm a record that fails the
    // check.
    tipopromocion.Check();
    if (tipopromocion.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, tipopromocion.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      tipopromocion.AddNew();
      Load();
      muestraElegido();
      // The next Update copies this member back into the record. If the form still held 0 after a
      // registration that gave id 12, the second save would carry 0.
      identificador = tipopromocion.getTipoPromocionID();
      tipopromocion.setIsNew(false);
    } else {
      if (pregunta(this, MBOX_YES_NO, tipopromocion.clase(), "Guardar cambios realizados ?") !=
          MBOX_CLICKED_YES)
        return 1;
      tipopromocion.Update();
      Load();
      muestraElegido();
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoPromocion_Window::onCmdTipoPromocion(FXObject*, FXSelector, void*) {
  const int fila = lista->getCurrentItem();
  // With no current row FOX returns -1; the upper bound keeps the row inside the cache.
  if (fila < 0 || fila >= Catalogo::TipoPromociones.count) return 1;
  // A copy: edits change the record and not the cached item, which is renewed by the next Load.
  tipopromocion = Catalogo::TipoPromociones.Item(fila);
  Read();
  // Set after the copy, which brings the cached item's own flags along. From here the record
  // counts as stored and unchanged.
  tipopromocion.setDataChanged(false);
  tipopromocion.setIsNew(false);
  return 1;
}

long TipoPromocion_Window::onCmdTipoMovimiento(FXObject*, FXSelector, void*) {
  const cTipoMovimiento* tipo = elegido(Catalogo::TipoMovimiento, movimiento);
  // Only the form's code changes here; the record gets it in Update. Without a chosen type the
  // previous code stays.
  if (tipo) claveMovimiento = tipo->getTipoMovimientoID();
  return 1;
}

long TipoPromocion_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The message map sends the range from ID_CALINICIO to ID_CALFINAL here, and whatever is not
  // ID_CALINICIO fills the final date. An id inserted between the two would land on that field as
  // well.
  eligeFecha(this, FXSELID(sel) == ID_CALINICIO ? *fechaInicio : *fechaFinal);
  return 1;
}

long TipoPromocion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
