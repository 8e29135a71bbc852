/*
 * Shows the members enrolled in a chosen promotion type and lets one enrolment be added or edited
 * in a modal dialog. Choosing a type runs refresca, which reloads the table; "&Nuevo" and a double
 * click go through abreInscripcion, which opens the dialog and then reloads. The enrolment's id
 * travels in a table column of zero width, with 0 standing for a new one. In the dialog, Read
 * copies the record to the form, and onCmdAgregar copies it back through Update, checks it, asks
 * and stores it.
 */
#include "savings/wpromocion.h"

#include <exception>

#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/wcalendar.h"
#include "members/datosgenerales.h"
#include "members/socio.h"
#include "savings/catalogo_ahorro.h"

cPromocion promocion;

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;

// Any status other than 0 reads "Cancelado", even a value such as 2, for which the dialog's
// two-item list shows no selection.
const char* nombreEstatus(int estatus) { return estatus == 0 ? "Vigente" : "Cancelado"; }

// The promotion types' descriptions, in the catalog's order.
void llenaPromociones(FXComboBox* lista) {
  // The order must stay the catalog's, with nothing sorted or skipped, because elegida turns a
  // combo position straight back into a catalog index.
  for (int i = 0; i < Catalogo::TipoPromociones.count; ++i)
    lista->appendItem(Catalogo::TipoPromociones.Item(i).getDescripcion());
}

}  // namespace

// clang-format off
FXDEFMAP(Promocion_Window) Promocion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Promocion_Window::ID_NUEVO,     Promocion_Window::onCmdNuevo),
  FXMAPFUNC(SEL_DOUBLECLICKED, Promocion_Window::ID_TABLA,     Promocion_Window::onCmdEdit),
  FXMAPFUNC(SEL_COMMAND,       Promocion_Window::ID_PROMOCION, Promocion_Window::onCmdPromocion),
  FXMAPFUNC(SEL_CLOSE,         0,                              Promocion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Promocion_Window, FXMDIChild, Promocion_WindowMap, ARRAYNUMBER(Promocion_WindowMap))

Promocion_Window::Promocion_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Promociones", nullptr, menu, 0, 20, 20, 600, 400) {
  iconos[0] = new FXXPMIcon(getApp(), nuevo_icon);
  iconos[1] = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* renglon = new FXHorizontalFrame(izquierda, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(renglon, "Promocion", nullptr, kEtiqueta);
  promociones = new FXComboBox(renglon, 30, this, ID_PROMOCION,
                               COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  promociones->setNumVisible(10);
  auto* marcoTabla = new FXVerticalFrame(
      izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(marcoTabla, this, ID_TABLA, TABLE_COL_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(11);
  tabla->setVisibleColumns(4);
  new FXButton(izquierda, "&Nuevo", iconos[0], this, ID_NUEVO, ICON_BEFORE_TEXT | BUTTON_NORMAL);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);

  llenaPromociones(promociones);
  // Starts with no type chosen, so elegida gives 0 and "&Nuevo" opens no dialog until the user
  // picks one.
  promociones->setCurrentItem(-1);
  // These blank rows last until the first refresca, which sizes the table to the enrolments found.
  tabla->setTableSize(20, 5);
  titulos();
  promocion.setIsNew(true);
  // The native windows are made once all the widgets exist, and before setFocus, which needs them.
  create();
  setFocus();
  // Marks this window as open in the registry of work windows; the destructor sets the entry back
  // to 0.
  mdiArray[kBandera] = 1;
}

Promocion_Window::~Promocion_Window() {
  mdiArray[kBandera] = 0;
  // The buttons only borrow these icons, so they are deleted here.
  for (FXIcon* icono : iconos) delete icono;
}

// Runs after each setTableSize, since resizing the table rebuilds its column headers. The "ID"
// column has width 0: out of sight, yet its text is what onCmdEdit reads to know which enrolment
// to open.
void Promocion_Window::titulos() {
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"Socio", 100}, {"Nombre", 210}, {"Fecha Alta", 80}, {"Estatus", 86}, {"ID", 0}};
  for (int c = 0; c < 5; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
}

// The promotion is the combo's position in the catalog's list.
int Promocion_Window::elegida() const {
  // Position 0 gives the first catalog type's id, whatever that id is. Position -1, when nothing
  // is chosen, or one past the catalog's end gives 0, which abreInscripcion takes as no promotion.
  const int posicion = promociones->getCurrentItem();
  if (posicion < 0 || posicion >= Catalogo::TipoPromociones.count) return 0;
  return Catalogo::TipoPromociones.Item(posicion).getTipoPromocionID();
}

// Reloads the enrolments of the chosen type and resizes the table to fit them, so a type with 3
// enrolments leaves exactly 3 rows. The headers are set last, on success and on failure alike,
// because both paths resize the table.
void Promocion_Window::refresca() {
  try {
    const std::vector<InscritoPromocion> inscritos = cPromocion::Inscritos(elegida());
    tabla->setTableSize(static_cast<FXint>(inscritos.size()), 5);
    for (size_t i = 0; i < inscritos.size(); ++i) {
      const InscritoPromocion& fila = inscritos[i];
      const FXint r = static_cast<FXint>(i);
      tabla->setItemText(r, 0, fila.socio.c_str());
      tabla->setItemText(r, 1, fila.nombre.c_str());
      tabla->setItemText(r, 2, fila.fechaAlta.AsDMY());
      tabla->setItemText(r, 3, nombreEstatus(fila.estatus));
      // Kept as text in the zero-width column; onCmdEdit turns it back into a number.
      tabla->setItemText(r, 4, FXStringVal(fila.promocionId));
      for (FXint c : {0, 1, 3}) tabla->setItemJustify(r, c, FXTableItem::LEFT);
    }
  } catch (const std::exception& falla) {
    // Clears the table so that rows of the type shown before, or a half-filled list, are not taken
    // for this type's enrolments.
    tabla->setTableSize(0, 5);
    reportaFalla(this, falla);
  }
  titulos();
}

// Takes 0 for a new enrolment or the id of a stored one. Without a chosen type no dialog opens,
// but the list is still reloaded; it is also reloaded whether the dialog was saved or closed.
void Promocion_Window::abreInscripcion(long promocionId) {
  const int tipo = elegida();
  if (tipo != 0) {
    PromocionSocio_Window dialogo(this, promocionId, tipo);
    ejecutaModal(dialogo);
  }
  refresca();
}

long Promocion_Window::onCmdNuevo(FXObject*, FXSelector, void*) {
  abreInscripcion(0);
  return 1;
}

long Promocion_Window::onCmdEdit(FXObject*, FXSelector, void* ptr) {
  const FXTablePos* celda = static_cast<const FXTablePos*>(ptr);
  const FXint fila = celda ? celda->row : tabla->getCurrentRow();
  // A row outside the table, such as -1 when there is no current cell, has no id to read, so the
  // list is just reloaded.
  if (fila < 0 || fila >= tabla->getNumRows()) {
    refresca();
    return 1;
  }
  abreInscripcion(FXLongVal(tabla->getItemText(fila, 4)));
  return 1;
}

long Promocion_Window::onCmdPromocion(FXObject*, FXSelector, void*) {
  refresca();
  return 1;
}

// Answers SEL_CLOSE as handled and does nothing else; "&Cerrar" uses ID_MDI_CLOSE instead.
long Promocion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// clang-format off
FXDEFMAP(PromocionSocio_Window) PromocionSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, PromocionSocio_Window::ID_AGREGAR,    PromocionSocio_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, PromocionSocio_Window::ID_CALENDARIO, PromocionSocio_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, PromocionSocio_Window::ID_BUSCASOCIO, PromocionSocio_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_CLOSE,   0,                                    PromocionSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(PromocionSocio_Window, FXDialogBox, PromocionSocio_WindowMap,
            ARRAYNUMBER(PromocionSocio_WindowMap))

PromocionSocio_Window::PromocionSocio_Window(FXWindow* owner, long promocionId, int tipoPromocionId)
    : FXDialogBox(owner, "Promoción", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE),
      tipoPromocion(tipoPromocionId) {
  iconos[0] = new FXXPMIcon(getApp(), find_icon);
  iconos[1] = new FXXPMIcon(getApp(), calendario);
  iconos[2] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[3] = new FXXPMIcon(getApp(), ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* m = new FXMatrix(marco, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(m, "Socio:", nullptr, kEtiqueta);
  auto* celdaSocio = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Enter here and the magnifier beside it send the same ID_BUSCASOCIO; the handler passes the
  // sender on to tell them apart.
  clave = new FXTextField(celdaSocio, 15, this, ID_BUSCASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(celdaSocio, FXString::null, iconos[0], this, ID_BUSCASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(m, "Promocion:", nullptr, kEtiqueta);
  promociones = new FXComboBox(m, 30, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  promociones->setNumVisible(10);
  new FXLabel(m, "Fecha Alta:", nullptr, kEtiqueta);
  auto* celdaFecha = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fecha = new cFecha(this, celdaFecha, 10, nullptr, 0, kCampo);
  new FXButton(celdaFecha, FXString::null, iconos[1], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(m, "Estatus:", nullptr, kEtiqueta);
  estatus = new FXComboBox(m, 12, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  estatus->setNumVisible(3);
  // The items' order is the stored status: position 0 is "Vigente" and 1 is "Cancelado". Read and
  // Update use the position as the value, so a new status has to be appended at the position equal
  // to its number.
  estatus->appendItem("Vigente");
  estatus->appendItem("Cancelado");
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // Bottom-side widgets are packed from the bottom upwards, so "&Cerrar", made first, sits below
  // "&Ok".
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Ok", iconos[3], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);

  llenaPromociones(promociones);
  // Finds the combo position of the opener's type: with catalog ids 4, 7 and 9, a type of 7 gives
  // position 1. The combo is for display, as Update stores tipoPromocion and never reads it.
  int actual = 0;
  for (int i = 0; i < Catalogo::TipoPromociones.count; ++i)
    if (Catalogo::TipoPromociones.Item(i).getTipoPromocionID() == tipoPromocion) actual = i;
  // With an empty catalog there is no item 0 to make current.
  if (promociones->getNumItems() > 0) promociones->setCurrentItem(actual);
  promociones->disable();
  if (promocionId != 0) {
    // The id has to be set before Find, which uses it to load the stored enrolment.
    inscripcion.setPromocionID(promocionId);
    try {
      inscripcion.Find();
    } catch (const std::exception& falla) {
      reportaFalla(this, falla);
    }
    Read();
  } else {
    Clear();
    // This mark is what later makes onCmdAgregar call AddNew rather than Update.
    inscripcion.setIsNew(true);
  }
}

PromocionSocio_Window::~PromocionSocio_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

// Empties the fields but touches neither the record nor the promotion combo, which keeps the
// opener's type.
void PromocionSocio_Window::Clear() {
  clave->setText(FXString::null);
  fecha->setText(FXString::null);
  estatus->setCurrentItem(-1);
}

// A status the list has no name for shows none.
void PromocionSocio_Window::Read() {
  // The enrolment holds the member's id while the form shows the member's key, so the member is
  // read by id here; Update goes the other way, from key to id.
  cSocio socio;
  socio.setSocioID(inscripcion.getSocioID());
  socio.FindID();
  clave->setText(socio.getClaveSocioInt());
  fecha->setText(inscripcion.getFechaAlta().AsDMY());
  const int valor = inscripcion.getEstatus();
  // The range test keeps an unlisted status away from setCurrentItem: with two items, 0 and 1 are
  // selected, while 2 becomes -1, no selection.
  estatus->setCurrentItem(valor >= 0 && valor < estatus->getNumItems() ? valor : -1);
}

// The promotion is the opener's; the leaving date is never set here.
void PromocionSocio_Window::Update() {
  // The member is looked up again from the key as it now stands, so a key typed without pressing
  // Enter counts too.
  cSocio socio;
  socio.setClaveSocioInt(clave->getText().text());
  socio.Find();
  inscripcion.setSocioID(socio.getSocioID());
  inscripcion.setTipoPromocionID(tipoPromocion);
  inscripcion.setFechaAlta(fechaTecleada(fecha->getText()));
  // With nothing selected this passes on -1, before onCmdAgregar calls Check.
  inscripcion.setEstatus(estatus->getCurrentItem());
}

// The form must reach the record before getDataChanged and Check can judge it. An exception at any
// step is reported and skips ID_ACCEPT, so the dialog stays open with what was typed.
long PromocionSocio_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    // With nothing changed there is nothing to store: no question is asked and the dialog stays
    // open.
    if (!inscripcion.getDataChanged()) return 1;
    inscripcion.Check();
    // Read once, before storing, so the question asked and the call made agree on whether the
    // enrolment is new.
    const bool nueva = inscripcion.IsNew();
    if (pregunta(this, MBOX_YES_NO, inscripcion.clase(),
                 nueva ? "Registrar ?" : "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return 1;
    if (nueva)
      inscripcion.AddNew();
    else
      inscripcion.Update();
    // Ends the modal run with 1, and is reached only once the store call has returned without
    // throwing.
    handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long PromocionSocio_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha);
  return 1;
}

// Serves both the key field and the magnifier; origen tells socioPedido which one asked. The field
// is rewritten with the found member's key only when socioPedido returns true, otherwise the typed
// text stays.
long PromocionSocio_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  cSocio socio;
  try {
    if (socioPedido(this, origen, clave, socio)) clave->setText(socio.getClaveSocioInt());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Swallows the title bar's close request, so the dialog ends through "&Ok" or "&Cerrar".
long PromocionSocio_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
