/*
 * Lists a member's investments in a table and opens a modal dialog on a new or an existing one.
 * The work goes through `inversion`: its key is set, Find loads it, and ResizeTabla draws the rows
 * from its list. A list index doubles as the table row and as the position edited, so both must
 * keep the same order. The dialog edits a local copy, and the list is changed after it returns.
 */
#include "cashdesk/winversion.h"

#include "cashdesk/winversiondetalle.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "savings/inversion.h"
#include "savings/tipoinversion.h"

namespace {

FXString fechaTabla(const date& fecha) {
  return FXStringFormat("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

}  // namespace

FXIMPLEMENT(Inversion_Window, ListaDelSocio_Window, nullptr, 0)

Inversion_Window::Inversion_Window(FXWindow* owner)
    : ListaDelSocio_Window(owner, "Inversiones", FXStringFormat("%s:", gclientesocio), 9, 8) {
  Clear();
}

Inversion_Window::~Inversion_Window() { inversion.Inversiones.RemoverTodos(); }

// The dialog works on the login branch; the member of the last use stays in
// `inversion` until a search replaces it.
void Inversion_Window::Clear() {
  bLocal = true;
  // The key starts with the login branch's code, as the teller types it.
  clave->setText(gsucid);
  clave->setCursorPos(5);
  nombre->setText(FXString::null);
  inversion.Inversiones.RemoverTodos();
  inversion.setIsNew(true);
  // The list was emptied first, so this draws two rows: the separator at 0 and zero totals at 1.
  ResizeTabla();
}

cSocio& Inversion_Window::socio() { return inversion; }

void Inversion_Window::setClaveSocio(const char* clave) {
  // The key is set through both types, because a setter that is not virtual is picked by the type
  // it is called through.
  cSocio& elSocio = inversion;
  inversion.setClaveSocioInt(clave);
  elSocio.setClaveSocioInt(clave);
}

void Inversion_Window::cargaLista() { inversion.Find(); }

int Inversion_Window::cuentaProductos() { return inversion.Inversiones.count; }

void Inversion_Window::abreNuevo() {
  cInversion nueva;
  // Set before the dialog opens: its constructor reads the member, clears the record and puts the
  // member back.
  nueva.setSocioID(inversion.getSocioID());
  {
    InversionDetalle_Window detalle(this, &nueva, -1);
    ejecutaModal(detalle);
  }
  // An ID still at 0 means nothing was stored, and the list stays as it was.
  if (nueva.getInversionID() != 0) {
    nueva.setIsNew(true);
    inversion.Inversiones.Insertar(nueva);
  }
}

// `fila` must be a list index; the separator and totals rows have no item. With 1000 deposited and
// 0 withdrawn the dialog opens. A cancelled investment has 0 in both, and 0 < 0 sends it to the
// last message.
void Inversion_Window::abreProducto(int fila) {
  lista<cInversion>& inversiones = inversion.Inversiones;
  cInversion elegida = inversiones.Item(fila);
  if (elegida.Deleted()) {
    mensajeError(this, MBOX_OK, "Error", "El registro ya se encuentra borrado");
  } else if (elegida.getRetiroInversion() < elegida.getDepositoInversion()) {
    {
      InversionDetalle_Window detalle(this, &elegida, fila);
      ejecutaModal(detalle);
    }
    // Written back however the dialog was closed, since it reloads the record and edits it through
    // the pointer.
    inversiones.setItem(elegida, fila);
  } else {
    mensajeError(this, MBOX_OK, "Error", "El socio ya retiro la Inversión");
  }
}

// One row an investment, a thin separator, then the deposit and interest
// totals.
void Inversion_Window::ResizeTabla() {
  lista<cInversion>& inversiones = inversion.Inversiones;
  const int n = inversiones.count;
  tabla->setTableSize(n + 2, 9);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // FOX takes these by even or odd row and column; equal colors across both columns give bands by
  // row.
  tabla->setCellColor(0, 0, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"InversionID", 85},  {"Fecha", 90},       {"Tipo Inversion", 200},
                  {"Deposito", 90},     {"Vencimiento", 90}, {"Dias Trans.", 80},
                  {"Interes Dev.", 90}, {"ISR", 90},         {"Plazo", 50}};
  for (int c = 0; c < 9; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
  Dinero depositos;
  Dinero intereses;
  const date hoy = today();
  for (int i = 0; i < n; ++i) {
    const cInversion inv = inversiones.Item(i);
    cTipoInversion tipo;
    tipo.setTipoInversionID(inv.getTipoInversionID());
    tipo.Find();
    // Days since the last interest payment: from the 1st to the 11th gives 10, and a later payment
    // date gives 0.
    const int dias = inv.getFechaPagoInversion() > hoy ? 0 : dif_dates(inv.getFechaPagoInversion(), hoy);
    // Same order as `columnas`; the totals below rely on deposit at 3 and interest at 6.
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
    if (inv.Deleted())
      for (int c : {1, 2}) tabla->setItemStipple(i, c, STIPPLE_HORZ);
    depositos += inv.getDepositoInversion();
    intereses += inv.getInteresInversion();
  }
  for (int c = 0; c < 9; ++c) tabla->setItemStipple(n, c, STIPPLE_HORZ);
  tabla->setRowHeight(n, 5);
  tabla->setItemText(n + 1, 3, dinero(depositos));
  tabla->setItemText(n + 1, 6, dinero(intereses));
  for (int c : {3, 6}) tabla->setItemJustify(n + 1, c, FXTableItem::RIGHT);
}
