/*
 * Lists the contracts of one member and opens the detail dialog for a new or chosen one. The base
 * window drives the search and calls back through the overrides here, which all work on the global
 * `contrato`. The detail dialog is always given a local copy, and the list is changed only after
 * that dialog has closed.
 */
#include "savings/wcontrato.h"

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "savings/wcontratodetalle.h"

cContratos contrato;

FXIMPLEMENT(Contrato_Window, ListaDelSocio_Window, nullptr, 0)

Contrato_Window::Contrato_Window(FXWindow* owner)
    : ListaDelSocio_Window(owner, "Contratos", "Socio:", 10, 6) {
  clave->setText(gsucid);
  clave->setCursorPos(5);
  clave->setInitial(true);
  Clear();
}

// `contrato` outlives the window, so its list is emptied here rather than kept until the next use.
Contrato_Window::~Contrato_Window() { contrato.Contratos().RemoverTodos(); }

// The dialog works on the login branch; the key and member of the last use
// stay in `contrato` until a search replaces them.
void Contrato_Window::Clear() {
  bLocal = true;
  nombre->setText(FXString::null);
  contrato.Contratos().RemoverTodos();
  contrato.setIsNew(true);
  ResizeTabla();
}

// The key goes both to the collection and to the member inside it, so the two name the same
// person.
void Contrato_Window::setClaveSocio(const char* clave) {
  contrato.setClaveSocioInt(clave);
  contrato.Socio().setClaveSocioInt(clave);
}

void Contrato_Window::abreNuevo() {
  cContrato nuevo;
  nuevo.setSocioID(contrato.Socio().getSocioID());
  {
    ContratoDetalle_Window detalle(this, &nuevo, -1);
    ejecutaModal(detalle);
  }
  // An id still at 0 means nothing was stored, as after a cancel, and no row is added.
  if (nuevo.getContratoID() != 0) contrato.Contratos().Insertar(nuevo);
}

void Contrato_Window::abreProducto(int fila) {
  lista<cContrato>& contratos = contrato.Contratos();
  cContrato elegido = contratos.Item(fila);
  {
    ContratoDetalle_Window detalle(this, &elegido, fila);
    ejecutaModal(detalle);
  }
  // The copy goes back to its row however the dialog was closed.
  contratos.setItem(elegido, fila);
}

// One row a contract, then a separator row and an empty one.
void Contrato_Window::ResizeTabla() {
  lista<cContrato>& contratos = contrato.Contratos();
  tabla->setTableSize(contratos.count + 2, 6);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // The two indices are the parity of row and column, not one cell. Both column entries carry the
  // same colour, so the stripes run across whole rows.
  tabla->setCellColor(0, 0, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"Fecha", 90}, {"Tipo Contrato", 200}, {"NoContrato", 90},
                  {"Obs", 90},   {"Manejo", 90},         {"Estatus", 50}};
  for (int c = 0; c < 6; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
  for (int i = 0; i < contratos.count; ++i) {
    const cContrato c = contratos.Item(i);
    tabla->setItemText(i, 0, c.getFechaContrato().AsDMY());
    tabla->setItemText(i, 1, c.getTipoMovimientoID());
    // Padded with zeros to five digits: 42 shows as 00042, and a longer number is not cut.
    tabla->setItemText(i, 2, FXStringFormat("%05li", c.getNoContrato()));
    tabla->setItemJustify(i, 2, FXTableItem::RIGHT);
    tabla->setItemText(i, 3, c.getObs());
    tabla->setItemText(i, 4, cContrato::nombreManejo(c.getManejo()));
    tabla->setItemText(i, 5, FXStringVal(c.getEstatusContrato()));
    for (int col : {0, 1, 3, 4, 5}) tabla->setItemJustify(i, col, FXTableItem::LEFT);
  }
  for (int c = 0; c < 6; ++c) tabla->setItemStipple(contratos.count, c, STIPPLE_HORZ);
  tabla->setRowHeight(contratos.count, 5);
}
