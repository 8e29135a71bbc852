/*
 * Cancels one cash receipt from a small dialog. The command passed to marcoDeFolio reaches
 * onCmdCancelarMov, which has muestraRecibo look the receipt up and fill the member and total
 * boxes, quotes those boxes in a question, and on a yes cancels inside a transaction. Success
 * closes the dialog as accepted; an unknown folio, a no or an exception leaves it open with what
 * was typed.
 */
#include "cashdesk/wcancelamovimiento.h"

#include "cashdesk/marcofolio.h"
#include "cashdesk/movcaja.h"
#include "cashdesk/movicaja.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"

// clang-format off
FXDEFMAP(CancelaMovimiento_Window) CancelaMovimiento_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CancelaMovimiento_Window::ID_CANCELARMOV, CancelaMovimiento_Window::onCmdCancelarMov),
  FXMAPFUNC(SEL_CLOSE,   0,                                        CancelaMovimiento_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CancelaMovimiento_Window, FXDialogBox, CancelaMovimiento_WindowMap,
            ARRAYNUMBER(CancelaMovimiento_WindowMap))

CancelaMovimiento_Window::CancelaMovimiento_Window(FXWindow* owner, bool)
    : FXDialogBox(owner, "Cancelación de Movimiento", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // Both icons must exist before marcoDeFolio, which takes them as arguments.
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  FXMatrix* rejilla = marcoDeFolio(this, ID_CANCELARMOV, iconoCerrar, iconoAceptar);
  new FXLabel(rejilla, "Serie:");
  txtSerie = new FXTextField(rejilla, 2, nullptr, 0, TEXTFIELD_LIMITED | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "Folio :");
  txtFolio = new FXTextField(rejilla, 10, nullptr, 0, TEXTFIELD_INTEGER | JUSTIFY_RIGHT | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "Socio:");
  txtSocio = new FXTextField(rejilla, 15, nullptr, 0, TEXTFIELD_READONLY | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "Total:");
  txtTotal = new FXTextField(rejilla, 15, nullptr, 0, TEXTFIELD_READONLY | JUSTIFY_RIGHT | TEXTFIELD_NORMAL);
  txtSerie->setText(serie_user);
  txtFolio->setText("0");
}

CancelaMovimiento_Window::~CancelaMovimiento_Window() {
  // FOX widgets do not own the icons they show, so the window that made these deletes them.
  delete iconoAceptar;
  delete iconoCerrar;
}

void CancelaMovimiento_Window::create() {
  // The base create makes the server-side windows first; the focus is then given to a field that
  // exists.
  FXDialogBox::create();
  txtSerie->setFocus();
}

// A line of paid capital and interest already holds them in its debit, so
// the total is what the receipt's lines took in less what they paid out.
bool CancelaMovimiento_Window::muestraRecibo(const FXString& serie, long folio) {
  cMoviCaja linea;
  linea.setSerieCaja(serie.text());
  linea.setReferenciaCaja(folio);
  linea.FindXX(serie.text(), folio, today(), gcuentacaja);
  // Leaving here keeps the member and total boxes as they were, so nothing of the unknown folio is
  // shown.
  if (linea.getMoviCajaID() <= 0) return false;
  cMovCaja recibo;
  recibo.Load(serie.text(), folio, today().AsChar());
  Dinero total;
  for (int i = 0; i < recibo.Movimientos.count; ++i) {
    const cMoviCaja l = recibo.Movimientos.Item(i);
    // Lines taking in 500 and 100 and one paying out 120 add up to 480.
    total += l.getDebe() - l.getHaber();
  }
  txtSocio->setText(recibo.getClaveSocioInt());
  txtTotal->setText(dinero(total));
  return true;
}

long CancelaMovimiento_Window::onCmdCancelarMov(FXObject*, FXSelector, void*) {
  const FXString serie = txtSerie->getText().trim();
  // A folio left empty reads as 0 and goes through the same lookup as a typed one.
  const long folio = FXLongVal(txtFolio->getText());
  try {
    if (!muestraRecibo(serie, folio)) {
      mensajeError(this, MBOX_OK, "Error en Validación", "No se encontro el folio especificado !!!");
      return 1;
    }
    // The question names whose receipt and how much: the fields behind it
    // are not painted yet when it opens.
    if (pregunta(this, MBOX_YES_NO, "MoviCaja",
                 "Registrar la Cancelación del Movimiento\n\nSocio: " + txtSocio->getText() +
                     "\nTotal: " + txtTotal->getText()) != MBOX_CLICKED_YES)
      return 1;
    // The line muestraRecibo searched with was local to it, so a new one carries the series and
    // folio to the cancellation.
    cMoviCaja linea;
    linea.setSerieCaja(serie.text());
    linea.setReferenciaCaja(folio);
    Transaccion transaccion;
    linea.CancelaMovimiento();
    // Reached only when CancelaMovimiento did not throw; an exception skips the confirmation and
    // goes to the handler below.
    transaccion.Confirma();
  } catch (const std::exception& e) {
    reportaFalla(this, e);
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, "MoviCaja", "Transacción exitosa");
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 marks the close request as handled, so the base dialog's own closing does not run.
long CancelaMovimiento_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
