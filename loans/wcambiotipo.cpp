/*
 * Runs the dialog that moves one loan to another type. A member is looked up, then a loan, which
 * is loaded into the shared `prestamo` and remembered by id and reference; a pick in the lower
 * list stores the new type's key in `tipoNuevo`. Accepting compares the remembered loan with
 * `prestamo` and with the reference on screen, asks for confirmation and then has `prestamo` make
 * the change.
 */
#include "loans/wcambiotipo.h"

#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamoactual.h"
#include "loans/wbusquedaprestamo.h"
#include "members/datosgenerales.h"

// clang-format off
FXDEFMAP(CambioTipo_Window) CambioTipo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CambioTipo_Window::ID_ACEPTAR,          CambioTipo_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, CambioTipo_Window::ID_BUSQUEDASOCIO,    CambioTipo_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, CambioTipo_Window::ID_TIPOPRESTAMO,     CambioTipo_Window::onCmdTipoPrestamo),
  FXMAPFUNC(SEL_COMMAND, CambioTipo_Window::ID_BUSQUEDAPRESTAMO, CambioTipo_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_CLOSE,   0,                                      CambioTipo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  CambioTipo_Window::ID_QUIT,             CambioTipo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CambioTipo_Window, FXDialogBox, CambioTipo_WindowMap, ARRAYNUMBER(CambioTipo_WindowMap))

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;

// Adds one row to the three-column grid. Items are appended in the catalog's order, so an item's
// index serves as a position in Catalogo::TipoPrestamo.
FXComboBox* listaDeTipos(FXComposite* grilla, const char* etiqueta, FXObject* destino, FXSelector id) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  auto* combo =
      new FXComboBox(grilla, 30, destino, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  combo->setNumVisible(8);
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) combo->appendItem(tipo.getDescTipoPrestamo());
  // FOX makes the first item appended to an empty list current, so the selection is dropped once
  // the list is filled; otherwise a type nobody chose would show.
  combo->setCurrentItem(-1);
  // Takes the third cell, where the rows above have a search button. Without it the next label
  // would land in this row.
  new FXFrame(grilla, FRAME_NONE, 0, 0, 0, 0, 0, 0, 0, 0);
  return combo;
}

}  // namespace

CambioTipo_Window::CambioTipo_Window(FXWindow* owner)
    : FXDialogBox(owner, "Cambio de Tipo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0,
                  4, 4) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoBuscar = new FXXPMIcon(getApp(), find_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL);
  auto* grupo = new FXGroupBox(izquierda, "", FRAME_GROOVE | LAYOUT_FILL);
  auto* g = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(g, "Del Socio:", nullptr, kEtiqueta);
  // ENTER_ONLY keeps the field from sending its message when it merely loses the focus. Field and
  // button share one id, so the handler is told which of them asked by the sender.
  txtSocio = new FXTextField(g, 24, this, ID_BUSQUEDASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(g, "", iconoBuscar, this, ID_BUSQUEDASOCIO, BUTTON_NORMAL);
  new FXLabel(g, "Ref.:", nullptr, kEtiqueta);
  txtReferencia = new FXTextField(g, 18, this, ID_BUSQUEDAPRESTAMO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(g, "", iconoBuscar, this, ID_BUSQUEDAPRESTAMO, BUTTON_NORMAL);
  // Without a target this list just displays the loaded loan's present type.
  cmbAnterior = listaDeTipos(g, "Tipo Anterior:", nullptr, 0);
  cmbAnterior->disable();
  cmbNuevo = listaDeTipos(g, "TIPO NUEVO :", this, ID_TIPOPRESTAMO);
  auto* derecha = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(derecha, "&Cerrar", iconoCerrar, this, ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(derecha, "&Aceptar", iconoAceptar, this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_INITIAL | BUTTON_NORMAL | LAYOUT_FILL_X);
}

// FOX buttons do not own their icons, so the dialog frees them; the child widgets go with the base
// class.
CambioTipo_Window::~CambioTipo_Window() {
  delete iconoAceptar;
  delete iconoCerrar;
  delete iconoBuscar;
}

long CambioTipo_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  try {
    cSocio socio;
    if (socioPedido(this, origen, txtSocio, socio)) txtSocio->setText(socio.getClaveSocioInt());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Keeps the key, not the list position. When `elegido` gives null, the key chosen before stays.
long CambioTipo_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  if (const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbNuevo))
    tipoNuevo = tipo->getTipoPrestamoID();
  return 1;
}

// The loan picked, or the reference typed and Enter, is loaded into
// `prestamo`; one that is not found loads nothing the dialog may change.
long CambioTipo_Window::onCmdBusquedaPrestamo(FXObject* origen, FXSelector, void*) {
  // Enter in the reference field searches for the typed text as it stands. The button goes through
  // the picker, which lists by member and so needs one.
  const bool tecleada = origen == txtReferencia;
  if (!tecleada && txtSocio->getText().empty()) {
    mensajeError(this, MBOX_OK, "Error", "Debe capturar primeramente el socio.");
    return 1;
  }
  try {
    // Forgotten before anything that can throw: after a failed or empty search onCmdAceptar finds
    // no loan loaded.
    prestamoCargado = 0;
    referenciaCargada = "";
    if (!tecleada) txtReferencia->setText(eligePrestamo(this, txtSocio->getText().text()));
    // Marked new before Find, so that the state left by an earlier loan cannot pass the IsNew test
    // below.
    prestamo.setIsNew(true);
    prestamo.setReferenciaPrestamo(txtReferencia->getText().text());
    prestamo.Find();
    if (prestamo.IsNew() || prestamo.getPrestamoID() < 1) return 1;
    prestamoCargado = prestamo.getPrestamoID();
    referenciaCargada = txtReferencia->getText();
    const int p = posicionEn(Catalogo::TipoPrestamo, [](const cTipoPrestamo& t) {
      return mismaClave(t.getTipoPrestamoID(), prestamo.getTipoPrestamoID());
    });
    situa(cmbAnterior, p < 0 ? 0 : p);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long CambioTipo_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // `prestamo` lives outside the dialog and the reference can be retyped after loading, so both
  // are compared again. With loan 57 loaded as "A-12", changing the text to "A-13" without Enter
  // makes the references differ, and accepting does nothing.
  const bool cargado = prestamoCargado >= 1 && prestamo.getPrestamoID() == prestamoCargado &&
                       txtReferencia->getText() == referenciaCargada;
  if (!cargado || tipoNuevo.empty()) return 1;
  if (pregunta(this, MBOX_YES_NO, prestamo.clase(), "Esta Usted seguro de cambiar el TIPO de prestamo.") !=
      MBOX_CLICKED_YES)
    return 1;
  try {
    // The wait cursor is ended on both paths before a message box opens, as each begin needs its
    // own end.
    getApp()->beginWaitCursor();
    prestamo.CambiaTipoPrestamo(tipoNuevo.c_str());
    getApp()->endWaitCursor();
    mensajeInformacion(this, MBOX_OK, prestamo.clase(), "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    getApp()->endWaitCursor();
    reportaFalla(this, falla);
  }
  return 1;
}

// Returning 1 marks the close message as handled, so FXDialogBox does not cancel on it. "&Cerrar"
// sends ID_CANCEL and closes by that way.
long CambioTipo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
