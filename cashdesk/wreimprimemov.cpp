/*
 * Looks up a receipt by series, folio and date, then prints it, prints a run of folios or moves it
 * to a new folio. `onCmdReimprimeMov` does the lookup into the shared `movcaja` and picks one path
 * by the check boxes; the path's answer decides whether `cierra` clears `movcaja` and ends the
 * dialog. Printing goes either to a server document, when `gfoliopdf` is set, or through
 * "reporte.txt", which the receipt, the run and the cheque all overwrite in turn. The choice about
 * balances is shared through `gImprimeSaldos`.
 */
#include "cashdesk/wreimprimemov.h"

#include <optional>
#include <string>

#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "cashdesk/marcofolio.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(ReimprimeMov_Window) ReimprimeMov_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ReimprimeMov_Window::ID_REIMPRIMEMOV, ReimprimeMov_Window::onCmdReimprimeMov),
  FXMAPFUNC(SEL_COMMAND, ReimprimeMov_Window::ID_CALENDARIO,   ReimprimeMov_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                    ReimprimeMov_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ReimprimeMov_Window, FXDialogBox, ReimprimeMov_WindowMap, ARRAYNUMBER(ReimprimeMov_WindowMap))

namespace {

const char* const kArchivo = "reporte.txt";
const char* const kTitulo = "Error en Impresión";

// A document page of the server, traced before it opens.
void abreDocumento(FXWindow* owner, const FXString& ruta) {
  const FXString url = direccionDocumento(ruta);
  trazaTexto(url.text());
  muestraDocumento(owner, url);
}

}  // namespace

ReimprimeMov_Window::ReimprimeMov_Window(FXWindow* owner, bool)
    : FXDialogBox(owner, "REIMPRESION de Movimiento", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  gImprimeSaldos = 0;
  // The icons must exist before `marcoDeFolio`, which takes two of them for the frame it builds.
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoCalendario = new FXXPMIcon(getApp(), calendario);
  FXMatrix* rejilla = marcoDeFolio(this, ID_REIMPRIMEMOV, iconoCerrar, iconoAceptar);
  new FXLabel(rejilla, "Serie:");
  txtSerie = new FXTextField(rejilla, 2, nullptr, 0, TEXTFIELD_LIMITED | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "*Folio inicial:");
  txtFolioInicial =
      new FXTextField(rejilla, 10, nullptr, 0, TEXTFIELD_INTEGER | JUSTIFY_RIGHT | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "*Folio final:");
  txtFolioFinal =
      new FXTextField(rejilla, 10, nullptr, 0, TEXTFIELD_INTEGER | JUSTIFY_RIGHT | TEXTFIELD_NORMAL);
  new FXLabel(rejilla, "Fecha:");
  auto* fila = new FXHorizontalFrame(rejilla, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  txtFecha = new cFecha(this, fila, 10);
  new FXButton(fila, "", iconoCalendario, this, ID_CALENDARIO, BUTTON_NORMAL);
  chkReasigna = casilla(rejilla, "Re-Asignar Serie");
  chkSaldos = casilla(rejilla, "Imprime Saldos");
  chkAgrupa = casilla(rejilla, "Agrupar Folios");
  // Fills one cell of the matrix so that the note lands in the next.
  new FXFrame(rejilla, FRAME_NONE);
  new FXLabel(rejilla, "* Solo para Agrupar Folios");

  txtSerie->setText(serie_user);
  // Zero is below the first folio accepted, so confirming without typing one is refused.
  txtFolioInicial->setText("0");
  txtFolioFinal->setText("0");
  txtFecha->setText(today().AsDMY());
}

ReimprimeMov_Window::~ReimprimeMov_Window() {
  delete iconoAceptar;
  delete iconoCerrar;
  delete iconoCalendario;
}

void ReimprimeMov_Window::create() {
  FXDialogBox::create();
  txtSerie->setFocus();
}

FXTextField* ReimprimeMov_Window::campoFecha() const { return txtFecha; }

FXCheckButton* ReimprimeMov_Window::casilla(FXComposite* rejilla, const char* titulo) {
  // The button has no caption of its own; the text goes in a separate label, in the next cell of
  // the matrix.
  auto* caja = new FXCheckButton(rejilla, "");
  new FXLabel(rejilla, titulo);
  caja->setCheck(false);
  return caja;
}

long ReimprimeMov_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *txtFecha, "%d/%d/%d");
  return 1;
}

// Ends through ID_ACCEPT after a finished job and after a refusal alike, so the modal result does
// not tell them apart.
void ReimprimeMov_Window::cierra() {
  movcaja.Clear();
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
}

long ReimprimeMov_Window::onCmdReimprimeMov(FXObject*, FXSelector, void*) {
  const FXString serie = txtSerie->getText().trim();
  const long desde = FXLongVal(txtFolioInicial->getText());
  const std::optional<date> fecha = fechaCompleta(txtFecha->getText());
  try {
    movcaja.setFolio(desde);
    // Cleared before the search, so that `Found` speaks of this search and not of a receipt loaded
    // earlier.
    movcaja.setFound(false);
    // Without a complete date there is nothing to search by; the test below then refuses the
    // request with the same message as an unknown folio.
    if (fecha) movcaja.Load(serie.text(), desde, fecha->AsChar());
    if (serie.empty() || desde < 1 || !fecha || !movcaja.Found()) {
      mensajeError(this, MBOX_OK, kTitulo, "Estas intentando imprimir un folio que no existe.");
      cierra();
      return 1;
    }
    bool cerrar = false;
    // The order of the tests matters: with both boxes ticked the run is printed and nothing is
    // reassigned. The teller's own series is required only when neither is ticked. With "A" as
    // `serie_user`, a receipt of "B" is refused here, yet can be reassigned or printed as a run.
    if (chkAgrupa->getCheck()) {
      cerrar = imprimeGrupo(serie, desde, FXLongVal(txtFolioFinal->getText()));
    } else if (chkReasigna->getCheck()) {
      cerrar = reasignaFolio(serie, desde, *fecha);
    } else if (serie != serie_user) {
      mensajeError(this, MBOX_OK, kTitulo, "Estas intentando imprimir un folio que no es de tu serie.");
      cerrar = true;
    } else {
      cerrar = imprimeFolio(desde);
    }
    if (cerrar) cierra();
  } catch (const std::exception& e) {
    // An exception skips `cierra`, so the dialog stays open for another try and `movcaja` is not
    // cleared.
    reportaFalla(this, e);
  }
  return 1;
}

// The run is printed from the series typed, whatever the teller's.
bool ReimprimeMov_Window::imprimeGrupo(const FXString& serie, long desde, long hasta) {
  gImprimeSaldos = chkSaldos->getCheck() ? 1 : 0;
  // Both ways of printing answer false, which keeps the dialog open for another run. The caller
  // has looked up only the first folio; the last one arrives as typed.
  if (gfoliopdf != 0) {
    abreDocumento(this, FXStringFormat("/imprimirfolio/imprimiragrupafolioc/%i/%li/%li/", gImprimeSaldos,
                                       desde, hasta) +
                            codificaParte(serie));
    return false;
  }
  escribeArchivo(kArchivo, textoFolios(desde, hasta, serie.text(), gImprimeSaldos == 1));
  imprimeReporte(this, "lpr reporte.txt");
  return false;
}

bool ReimprimeMov_Window::reasignaFolio(const FXString& serie, long folio, const date& fecha) {
  if (pregunta(this, MBOX_YES_NO, "Re-Asignación", "¿ Estas seguro que quieres reasignar el FOLIO ?") !=
      MBOX_CLICKED_YES)
    return false;
  // The transaction opens after the question, so it is not held while the teller decides. If
  // `reasignaRecibo` throws, `Confirma` is never reached.
  Transaccion transaccion;
  const long nuevo = reasignaRecibo(serie.text(), folio, fecha);
  transaccion.Confirma();
  // Shown only after the confirmation, so the folio the teller reads is one already committed.
  txtFolioInicial->setText(FXStringVal(nuevo));
  mensajeInformacion(this, MBOX_OK, "Folio", FXStringVal(nuevo));
  return true;
}

// Prints from `serie_user` rather than the typed series; the caller has already checked that they
// are equal.
bool ReimprimeMov_Window::imprimeFolio(long folio) {
  gImprimeSaldos = chkSaldos->getCheck() ? 1 : 0;
  if (gfoliopdf != 0) {
    abreDocumento(this, FXStringFormat("/imprimirfolio/imprimirfolioc/%i/%li/", gImprimeSaldos, folio) +
                            codificaParte(serie_user));
    // The document path ends here: the cheque is looked up only when printing through the text
    // file.
    return true;
  }
  escribeArchivo(kArchivo, textoRecibo(folio, serie_user, gImprimeSaldos == 1));
  // The cheque's text takes the file next: the spooler reads it first.
  if (!imprimeReporte(this, "lpr reporte.txt")) return false;
  // Zero or less means that the receipt has no cheque to offer.
  const long cheque = chequeDelRecibo(folio, serie_user);
  if (cheque > 0) {
    // Written before the question, so a "no" still leaves the cheque's text in the file in place
    // of the receipt's. Either answer closes the dialog, since the receipt itself has been
    // printed.
    escribeArchivo(kArchivo, textoCheque(cheque));
    if (pregunta(this, MBOX_YES_NO, "MovCaja", "Desea imprimir el Cheque?") == MBOX_CLICKED_YES)
      imprimeReporte(this, "lpr -l reporte.txt");
  }
  return true;
}

// Answers the window manager's close request as handled, which keeps the dialog open.
long ReimprimeMov_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
