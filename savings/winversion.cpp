/*
 * Finds a member and lists that member's investments with their totals. The shared object
 * `inversion` is itself a member record and also carries the list; buscaSocio fills both parts and
 * redraws the table. Adding or editing runs the detail dialog on a local copy, which goes into the
 * list once the dialog has closed. ResizeTabla rebuilds the whole table from the list, so it has
 * to follow every change to the list.
 */
#include "savings/winversion.h"

#include <fxkeys.h>

#include <exception>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "members/datosgenerales.h"
#include "savings/inversion.h"
#include "savings/tipoinversion.h"
#include "savings/winversiondetalle.h"

namespace {

using W = Inversion_Window;

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// Day first with leading zeros: 5 March 2024 gives 05/03/2024.
FXString fechaTabla(const date& fecha) {
  return FXStringFormat("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

}  // namespace

// clang-format off
FXDEFMAP(Inversion_Window) Inversion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       W::ID_BUSCASOCIO, W::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       W::ID_FIND,       W::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       W::ID_NUEVO,      W::onCmdNuevaInversion),
  FXMAPFUNC(SEL_DOUBLECLICKED, W::ID_TABLA,      W::onCmdEditInversion),
  FXMAPFUNC(SEL_CLOSE,         0,                W::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Inversion_Window, FXDialogBox, Inversion_WindowMap, ARRAYNUMBER(Inversion_WindowMap))

Inversion_Window::Inversion_Window(FXWindow* owner)
    : FXDialogBox(owner, "Inversiones", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  iconos[0] = new FXXPMIcon(getApp(), find_icon);
  iconos[1] = new FXXPMIcon(getApp(), nuevo_icon);
  iconos[2] = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo =
      new FXGroupBox(izquierda, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* m = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS);
  new FXLabel(m, FXStringFormat("%s:", gclientesocio), nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  clave = new FXTextField(m, 15, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(m, FXString::null, iconos[0], this, ID_BUSCASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombre = new FXTextField(m, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombre->disable();
  auto* marcoTabla = new FXVerticalFrame(
      izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(marcoTabla, this, ID_TABLA,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(9);
  tabla->setVisibleColumns(8);
  new FXButton(izquierda, "&Nuevo", iconos[1], this, ID_NUEVO, ICON_BEFORE_TEXT | BUTTON_NORMAL);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[0], this, ID_FIND, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  // F3 sends the same command as the "&Buscar" button, so both run onCmdFind.
  getAccelTable()->addAccel(MKUINT(KEY_F3, 0), this, FXSEL(SEL_COMMAND, ID_FIND));
  Clear();
}

Inversion_Window::~Inversion_Window() {
  // `inversion` is not a member of this window and keeps its contents after it, so the list is
  // emptied here. The icons are deleted too, since FOX buttons do not own them.
  inversion.Inversiones.RemoverTodos();
  for (FXIcon* icono : iconos) delete icono;
}

// The dialog works on the login branch; the member of the last use stays in
// `inversion` until a search replaces it.
void Inversion_Window::Clear() {
  bLocal = true;
  clave->setText(FXString::null);
  nombre->setText(FXString::null);
  inversion.Inversiones.RemoverTodos();
  inversion.setIsNew(true);
  // The constructor calls Clear as its last step because this line needs the table to exist.
  ResizeTabla();
}

bool Inversion_Window::buscaSocio() {
  cSocio& socio = inversion;
  // The reference is to the member part of `inversion`, and the qualified name makes sure that the
  // member's own Clear runs, not one of the derived class. The key is then set through both types
  // before the search.
  socio.cSocio::Clear();
  inversion.setClaveSocioInt(clave->getText().text());
  socio.setClaveSocioInt(clave->getText().text());
  socio.Find();
  // An id of 0 after the search means that no member has this key. The caller decides whether to
  // say so.
  if (socio.getSocioID() == 0) return false;
  nombre->setText(FXStringFormat("%s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno()));
  // Runs after the member is known; it loads the investments that the table then shows.
  inversion.Find();
  ResizeTabla();
  return true;
}

long Inversion_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  try {
    cSocio elegido;
    // Cancelling the picker leaves the typed key in place, and the search below runs with that
    // key.
    if (eligeSocio(this, clave->getText(), elegido)) clave->setText(elegido.getClaveSocioInt());
    buscaSocio();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Inversion_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    trazaTexto("Buscando socio");
    if (!buscaSocio()) mensajeInformacion(this, MBOX_OK, "Socio", "Socio NO ENCONTRADO");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Inversion_Window::onCmdNuevaInversion(FXObject*, FXSelector, void*) {
  // Without a member there is nobody to own the investment, so the detail dialog is not opened at
  // all.
  if (inversion.getSocioID() < 1) {
    mensajeInformacion(this, MBOX_OK, "Error", "Debe seleccionarse primeramente el Socio.");
  } else {
    cInversion nueva;
    nueva.setSocioID(inversion.getSocioID());
    {
      InversionDetalle_Window detalle(this, &nueva, -1);
      ejecutaModal(detalle);
    }
    // The id is set only once the investment has been stored. A cancelled dialog leaves it at 0
    // and adds no row.
    if (nueva.getInversionID() != 0) {
      nueva.setIsNew(true);
      inversion.Inversiones.Insertar(nueva);
    }
  }
  ResizeTabla();
  return 1;
}

long Inversion_Window::onCmdEditInversion(FXObject*, FXSelector, void* ptr) {
  const FXTablePos* celda = static_cast<const FXTablePos*>(ptr);
  // A double click passes the cell that was hit; without one the table's current row is used.
  const int fila = celda ? celda->row : tabla->getCurrentRow();
  lista<cInversion>& inversiones = inversion.Inversiones;
  // The table has two rows more than the list. With 3 investments, rows 3 and 4 are the separator
  // and the totals, and a double click on them does nothing.
  if (fila >= 0 && fila < inversiones.count) {
    cInversion elegida = inversiones.Item(fila);
    if (elegida.Deleted()) {
      // An investment opens only while less has been withdrawn than deposited: 400 out of 1000
      // opens, 1000 out of 1000 gets the message below.
      mensajeError(this, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    } else if (elegida.getRetiroInversion() < elegida.getDepositoInversion()) {
      {
        InversionDetalle_Window detalle(this, &elegida, fila);
        ejecutaModal(detalle);
      }
      // Written back to the same row whether the dialog was accepted or cancelled.
      inversiones.setItem(elegida, fila);
    } else {
      mensajeError(this, MBOX_OK, "Error", "El socio ya retiro la Inversión");
    }
  }
  ResizeTabla();
  return 1;
}

// Swallows the title bar's close request; the way out is "&Cerrar", which sends ID_CANCEL.
long Inversion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// One row an investment, a thin separator, then the deposit and interest
// totals.
void Inversion_Window::ResizeTabla() {
  lista<cInversion>& inversiones = inversion.Inversiones;
  const int n = inversiones.count;
  // Two extra rows are kept even for an empty list, which then shows the separator and zero
  // totals.
  tabla->setTableSize(n + 2, 9);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // Indexed by the parity of row and column, which gives stripes by row and not four coloured
  // cells.
  tabla->setCellColor(0, 0, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));
  // The order here must match that of celdas below, because both are indexed by the same column
  // number.
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"InversionID", 70},  {"Fecha", 90},       {"Tipo Inversion", 200},
                  {"Deposito", 90},     {"Vencimiento", 90}, {"Dias Trans.", 50},
                  {"Interes Dev.", 90}, {"ISR", 90},         {"Plazo", 50}};
  for (int c = 0; c < 9; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
  double depositos = 0;
  double intereses = 0;
  const date hoy = today();
  for (int i = 0; i < n; ++i) {
    const cInversion inv = inversiones.Item(i);
    cTipoInversion tipo;
    tipo.setTipoInversionID(inv.getTipoInversionID());
    // The investment holds only the id of its type, so the type is looked up for its description.
    // This happens for each row on every redraw.
    tipo.Find();
    // A payment date still ahead counts as 0 days elapsed, so the column does not show a
    // difference taken backwards.
    const int dias = inv.getFechaPagoInversion() > hoy ? 0 : dif_dates(inv.getFechaPagoInversion(), hoy);
    // The last cell is the term, worked out from the investment and due dates rather than read
    // from a field.
    const FXString celdas[] = {FXStringVal(static_cast<FXlong>(inv.getInversionID())),
                               fechaTabla(inv.getFechaInversion()),
                               tipo.getDescTipoInversion(),
                               CurrencyField(inv.getDepositoInversion()),
                               fechaTabla(inv.getFechaVencimiento()),
                               FXStringVal(dias),
                               CurrencyField(inv.getInteresInversion()),
                               CurrencyField(inv.getISR()),
                               FXStringVal(dif_dates(inv.getFechaInversion(), inv.getFechaVencimiento()))};
    for (int c = 0; c < 9; ++c) {
      tabla->setItemText(i, c, celdas[c]);
      tabla->setItemJustify(i, c, c == 1 || c == 2 ? FXTableItem::LEFT : FXTableItem::RIGHT);
    }
    // Deleted investments stay in the list, marked by a pattern on the date and type cells.
    if (inv.Deleted())
      for (int c : {1, 2}) tabla->setItemStipple(i, c, STIPPLE_HORZ);
    depositos += inv.getDepositoInversion();
    intereses += inv.getInteresInversion();
  }
  for (int c = 0; c < 9; ++c) tabla->setItemStipple(n, c, STIPPLE_HORZ);
  tabla->setRowHeight(n, 5);
  // Columns 3 and 6 are the deposit and interest columns, so each total stands under the figures
  // it adds up. Moving a column means changing these indices too.
  tabla->setItemText(n + 1, 3, CurrencyField(depositos));
  tabla->setItemText(n + 1, 6, CurrencyField(intereses));
  for (int c : {3, 6}) tabla->setItemJustify(n + 1, c, FXTableItem::RIGHT);
}
