/*
 * Builds the member and loan rows of a dialog and keeps their fields in step with what is searched
 * or shown. The searches send the two ids to the dialog, which is expected to call buscaSocio or
 * buscaPrestamo in answer. The fields belong to their FOX parents; this class only keeps pointers
 * to them.
 */
#include "collections/prestamodetalle.h"

#include "collections/detallecobranza.h"
#include "foundation/dialogos.h"
#include "loans/wbusquedaprestamo.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

PrestamoDetalle::PrestamoDetalle(FXMatrix* grid, FXIcon* buscar, FXObject* destino, FXSelector idSocio,
                                 FXSelector idPrestamo) {
  FXHorizontalFrame* fila = filaDetalle(grid, "Cliente:");
  txtClave = campoClaveSocio(fila, buscar, destino, idSocio);
  txtNombre = new FXTextField(filaDetalle(grid, "Nombre:"), 50, nullptr, 0,
                              TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  fila = filaDetalle(grid, "Ref.:");
  txtReferencia = new FXTextField(fila, 18, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  botonDeFila(fila, buscar, destino, idPrestamo);
}

void PrestamoDetalle::muestra(long prestamoId) {
  if (prestamoId <= 0) return;
  // The id must be set first, as FindID takes no argument and works on the record itself.
  prestamo.setPrestamoID(prestamoId);
  prestamo.FindID();
  txtClave->setText(prestamo.getClaveSocioInt());
  txtNombre->setText(nombreDe(prestamo));
  txtReferencia->setText(prestamo.getReferenciaPrestamo());
}

void PrestamoDetalle::buscaSocio(FXWindow* owner, const FXObject* origen) {
  cSocio socio;
  if (!socioPedido(owner, origen, txtClave, socio)) return;
  txtClave->setText(socio.getClaveSocioInt());
  txtNombre->setText(socio.getNombre());
}

std::optional<long> PrestamoDetalle::buscaPrestamo(FXWindow* owner) {
  if (txtClave->getText().empty()) {
    mensajeError(owner, MBOX_OK, "Error", "Debe capturar primeramente el cliente.");
    return std::nullopt;
  }
  txtReferencia->setText(eligePrestamo(owner, txtClave->getText().text()));
  // A separate record is used for the lookup, so the loan held in prestamo stays as it was and the
  // caller decides what to do with the id returned.
  cPrestamos elegido;
  elegido.setReferenciaPrestamo(txtReferencia->getText().text());
  elegido.Find();
  return elegido.getPrestamoID();
}
