/*
 * Gives the dialogs that list a member's products their shared layout and lookup, leaving to a
 * derived class which member is kept, how the list loads and what opens. A typed key goes through
 * onCmdFind, a member picked in the search through onCmdBusquedaSocio, and both end in buscaSocio.
 * That links to the member's branch, finds the member, then has cargaLista load the products and
 * ResizeTabla show them, in that order. The member held by socio() is the shared state: onCmdNuevo
 * opens nothing until its id is at least 1.
 */
#include "savings/wlistasocio.h"

#include <fxkeys.h>

#include <exception>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/enlace.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

}  // namespace

// clang-format off
FXDEFMAP(ListaDelSocio_Window) ListaDelSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       ListaDelSocio_Window::ID_BUSCASOCIO, ListaDelSocio_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       ListaDelSocio_Window::ID_FIND,       ListaDelSocio_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       ListaDelSocio_Window::ID_NUEVO,      ListaDelSocio_Window::onCmdNuevo),
  FXMAPFUNC(SEL_DOUBLECLICKED, ListaDelSocio_Window::ID_TABLA,      ListaDelSocio_Window::onCmdEdit),
  FXMAPFUNC(SEL_CLOSE,         0,                                   ListaDelSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(ListaDelSocio_Window, FXDialogBox, ListaDelSocio_WindowMap,
                     ARRAYNUMBER(ListaDelSocio_WindowMap))

ListaDelSocio_Window::ListaDelSocio_Window(FXWindow* owner, const FXString& titulo,
                                           const FXString& etiquetaSocio, int filasVisibles,
                                           int columnasVisibles)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  iconos[0] = new FXXPMIcon(getApp(), find_icon);
  iconos[1] = new FXXPMIcon(getApp(), nuevo_icon);
  iconos[2] = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo =
      new FXGroupBox(izquierda, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* m = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS);
  new FXLabel(m, etiquetaSocio, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // Enter on a member key shows the member's list, as the magnifier does.
  clave = new FXTextField(m, 15, this, ID_FIND,
                          TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  // The magnifier opens the member search, while Enter in the key field, "&Buscar" and F3 send
  // ID_FIND and look up the typed key directly.
  new FXButton(m, FXString::null, iconos[0], this, ID_BUSCASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombre = new FXTextField(m, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombre->disable();
  auto* marcoTabla = new FXVerticalFrame(
      izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // Cells are read-only; a double click reaches onCmdEdit through ID_TABLA and opens the row's
  // product instead.
  tabla = new FXTable(marcoTabla, this, ID_TABLA,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(filasVisibles);
  tabla->setVisibleColumns(columnasVisibles);
  new FXButton(izquierda, "&Nuevo", iconos[1], this, ID_NUEVO, ICON_BEFORE_TEXT | BUTTON_NORMAL);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[0], this, ID_FIND, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  getAccelTable()->addAccel(MKUINT(KEY_F3, 0), this, FXSEL(SEL_COMMAND, ID_FIND));
}

// The next window starts on the login branch.
ListaDelSocio_Window::~ListaDelSocio_Window() {
  bLocal = true;
  // FOX buttons do not own their icons, so the dialog that made them deletes them.
  for (FXIcon* icono : iconos) delete icono;
}

// A member of a linked branch is read, with its products, on that branch.
bool ListaDelSocio_Window::buscaSocio() {
  cSocio& elSocio = socio();
  elSocio.Clear();
  // The link comes before Find, which must read on the member's own branch. A failed link returns
  // true so that onCmdFind does not add "NO ENCONTRADO" to the reason already given.
  if (!enlazaSucursalDeSocio(this, clave->getText())) return true;
  setClaveSocio(clave->getText().text());
  elSocio.Find();
  trazaTexto("SocioID==" + std::to_string(elSocio.getSocioID()));
  // An id still 0 after Find means that no member has the key; the list is then not loaded.
  if (elSocio.getSocioID() == 0) return false;
  nombre->setText(
      FXStringFormat("%s %s %s", elSocio.getNombre(), elSocio.getPaterno(), elSocio.getMaterno()));
  cargaLista();
  ResizeTabla();
  return true;
}

// The lookup runs on whatever key the field holds, also when the search was left without a choice,
// and its result is not reported here.
long ListaDelSocio_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  try {
    cSocio elegido;
    if (eligeSocio(this, clave->getText(), elegido)) clave->setText(elegido.getClaveSocioInt());
    buscaSocio();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ListaDelSocio_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    if (!buscaSocio()) mensajeInformacion(this, MBOX_OK, "Socio", "Socio NO ENCONTRADO");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ListaDelSocio_Window::onCmdNuevo(FXObject*, FXSelector, void*) {
  if (socio().getSocioID() < 1)
    mensajeInformacion(this, MBOX_OK, "Error", "Debe seleccionarse primeramente el Socio.");
  else
    abreNuevo();
  ResizeTabla();
  return 1;
}

// FOX passes the clicked cell in ptr; without one the current row counts. The row is checked
// against the number of products, not of table rows: with 3 products, rows 0 to 2 open and row 3
// or -1 opens nothing.
long ListaDelSocio_Window::onCmdEdit(FXObject*, FXSelector, void* ptr) {
  const FXTablePos* celda = static_cast<const FXTablePos*>(ptr);
  const int fila = celda ? celda->row : tabla->getCurrentRow();
  if (fila >= 0 && fila < cuentaProductos()) abreProducto(fila);
  ResizeTabla();
  return 1;
}

// Returning 1 marks SEL_CLOSE as handled, so the title bar's close button does nothing and
// "&Cerrar" ends the dialog through ID_CANCEL.
long ListaDelSocio_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
