/*
 * Captures one deposit or withdrawal and turns it into lines of the shared receipt movcaja. The
 * teller types a movement code, onCmdConcepto opens the fields that code needs, and onCmdAgregar
 * fills movicaja from the screen, prices it, checks it and inserts it. A loan choice travels in
 * the global prestamo and a credit line's reference in sReferencialinea, so an RM or L0 line
 * relies on its concept step having run first. An ErrorTexto is shown and leaves the dialog open;
 * success ends it through ID_ACCEPT.
 */
#include "cashdesk/wmovcajad.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "loans/prestamoactual.h"
#include "loans/tipoprestamo.h"
#include "savings/catalogo_ahorro.h"

// clang-format off
FXDEFMAP(MovCajaD_Window) MovCajaD_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, MovCajaD_Window::ID_CAPTURA,  MovCajaD_Window::onCmdCaptura),
  FXMAPFUNC(SEL_COMMAND, MovCajaD_Window::ID_CONCEPTO, MovCajaD_Window::onCmdConcepto),
  FXMAPFUNC(SEL_COMMAND, MovCajaD_Window::ID_PRESTAMO, MovCajaD_Window::onCmdPrestamo),
  FXMAPFUNC(SEL_COMMAND, MovCajaD_Window::ID_AGREGAR,  MovCajaD_Window::onCmdAgregar),
  FXMAPFUNC(SEL_CLOSE,   0,                            MovCajaD_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(MovCajaD_Window, FXDialogBox, MovCajaD_WindowMap, ARRAYNUMBER(MovCajaD_WindowMap))

namespace {

// The member's credit line as the last query found it: it stays from one
// dialog to the next, so a failed query leaves the one found before.
std::string sReferencialinea;
double fMontoLinea = 0;

const char* kTituloError = "Error en Validación";

// Contract 42 with the text Casa reads "00042 Casa". eligeContrato finds the chosen contract by
// building this text again, so list and comparison must share this function.
FXString textoContrato(const cContrato& contrato) {
  return FXStringFormat("%.05li %s", contrato.getNoContrato(), contrato.getObs());
}

// Trims copies, so a stored "AB " equals a typed "AB" and neither argument changes.
bool mismoTipo(const char* a, const FXString& b) { return FXString(a).trim() == FXString(b).trim(); }

}  // namespace

// FOX deletes the widgets with their parents, but the two icons are no children and stay this
// object's to delete.
MovCajaD_Window::MovCajaD_Window(FXWindow* owner, bool esDeposito)
    : FXDialogBox(owner, "Movimiento de Caja", DECOR_TITLE | DECOR_BORDER), deposito(esDeposito) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL);
  auto* rejilla = new FXMatrix(izquierda, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(rejilla, "Tipo Movimiento:");
  auto* tipoFila = new FXHorizontalFrame(rejilla, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  txtTipo = new FXTextField(tipoFila, 2, this, ID_CAPTURA, TEXTFIELD_NORMAL);
  txtDescripcion = new FXTextField(tipoFila, 30, nullptr, 0, TEXTFIELD_NORMAL);
  txtDescripcion->disable();
  new FXLabel(rejilla, deposito ? "Deposito:" : "Retiro:");
  // Enter on the amount accepts the line, as "&Aceptar" does.
  txtImporte = new FXTextField(rejilla, 20, this, ID_AGREGAR,
                               TEXTFIELD_REAL | JUSTIFY_RIGHT | TEXTFIELD_NORMAL | TEXTFIELD_ENTER_ONLY);

  grupoConcepto = new FXGroupBox(izquierda, "", FRAME_GROOVE | LAYOUT_FILL);
  auto* rejillaConcepto = new FXMatrix(grupoConcepto, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  lblConcepto = new FXLabel(rejillaConcepto, "Concepto:");
  marcoConcepto = new FXHorizontalFrame(rejillaConcepto, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  txtConcepto = new FXText(marcoConcepto, nullptr, 0, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  txtConcepto->setVisibleRows(3);
  txtConcepto->setVisibleColumns(25);
  lblPrestamo = new FXLabel(rejillaConcepto, "Prestamo:");
  cmbPrestamo =
      new FXComboBox(rejillaConcepto, 20, this, ID_PRESTAMO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cmbPrestamo->setNumVisible(8);
  new FXLabel(rejillaConcepto, "Cuenta Contrato:");
  cmbContrato = new FXComboBox(rejillaConcepto, 20, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cmbContrato->setNumVisible(8);
  grupoConcepto->hide();

  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  btnConcepto =
      new FXButton(botones, "Concepto >>", nullptr, this, ID_CONCEPTO, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_AGREGAR,
               BUTTON_DEFAULT | BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  movicaja.Clear();
}

// Focus needs windows that exist on the display, so it is set after the base class creates them.
void MovCajaD_Window::create() {
  FXDialogBox::create();
  if (deposito) txtImporte->selectAll();
  txtTipo->setFocus();
}

MovCajaD_Window::~MovCajaD_Window() {
  delete iconoAceptar;
  delete iconoCerrar;
}

Dinero MovCajaD_Window::importe() const {
  return montoCapturado(txtImporte->getText(), deposito ? "Deposito" : "Retiro");
}

// Gives a blank description when the code is empty or not in the catalogue, and rejects nothing.
// onCmdConcepto and onCmdAgregar call it directly, so they work on what the field holds now even
// if its own command has not fired.
long MovCajaD_Window::onCmdCaptura(FXObject*, FXSelector, void*) {
  tipo = txtTipo->getText();
  const int posicion = tipo.empty() ? -1 : Catalogo::PosicionTipoMovimiento(tipo.text());
  txtDescripcion->setText(posicion < 0 ? "" : Catalogo::TipoMovimiento.at(posicion).getDescTipoMovimiento());
  return 1;
}

// Disables the button and does not enable it again, so a dialog opens its concept group once.
void MovCajaD_Window::muestraGrupo(bool concepto, bool prestamo, bool contrato, int alto) {
  btnConcepto->disable();
  concepto ? marcoConcepto->show() : marcoConcepto->hide();
  concepto ? lblConcepto->show() : lblConcepto->hide();
  prestamo ? lblPrestamo->show() : lblPrestamo->hide();
  prestamo ? cmbPrestamo->show() : cmbPrestamo->hide();
  contrato ? cmbContrato->show() : cmbContrato->hide();
  grupoConcepto->show();
  // Asked after the show and hide calls, since the default size depends on which children are
  // visible. A default of 350 by 180 with alto 120 gives 400 by 180.
  resize(std::max(getDefaultWidth(), 400), std::max(getDefaultHeight(), alto));
}

long MovCajaD_Window::onCmdConcepto(FXObject*, FXSelector, void*) {
  onCmdCaptura(nullptr, 0, nullptr);
  if (tipo.empty()) {
    mensajeError(this, MBOX_OK, kTituloError,
                 "Debe seleccionar primeramente el tipo de movimiento a realizar");
    return 1;
  }
  if (tipo == "L0") {
    conceptoLinea();
  } else if (tipo == "RM") {
    conceptoDesembolso();
  } else {
    conceptoContrato();
  }
  return 1;
}

// Proposes the whole available amount. After a failed query the group still opens, with the amount
// as it was.
void MovCajaD_Window::conceptoLinea() {
  try {
    const LineaDisponible linea = lineaDisponible(movcaja.getSocioID());
    sReferencialinea = linea.referencia;
    fMontoLinea = linea.disponible.aReal();
    txtImporte->setText(dinero(linea.disponible));
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, kTituloError, e.what());
  }
  muestraGrupo(false, false, false, 120);
}

// Only a loan not paid out yet (its balance still its whole amount) can be.
void MovCajaD_Window::conceptoDesembolso() {
  cmbPrestamo->clearItems();
  for (int i = 0; i < movcaja.Prestamos.count; ++i) {
    const cPrestamos p = movcaja.Prestamos.Item(i);
    // A loan of 10,000 that still owes 10,000 is listed; one down to 8,000 is not.
    if (p.getMontoPrestamo() == p.getSaldoPrestamo()) cmbPrestamo->appendItem(p.getReferenciaPrestamo());
  }
  cmbPrestamo->setCurrentItem(-1);
  muestraGrupo(false, true, true, 120);
}

// A savings type offers the member's contracts of that type; the last of
// them that has earned interest not yet paid brings its interest line.
void MovCajaD_Window::conceptoContrato() {
  muestraGrupo(true, false, true, 200);
  if (txtConcepto->id()) txtConcepto->setFocus();
  cmbContrato->clearItems();
  trazaTexto("Contratos del Socio " + std::to_string(movcaja.Contratos.count));
  long ultimo = 0;
  for (int i = 0; i < movcaja.Contratos.count; ++i) {
    const cContrato contrato = movcaja.Contratos.Item(i);
    if (!mismoTipo(contrato.getTipoMovimientoID(), tipo)) continue;
    cmbContrato->appendItem(textoContrato(contrato));
    // Keeps the last match in list order, not the highest: contracts 31 and 12 leave 12.
    ultimo = contrato.getContratoID();
  }
  cmbContrato->setCurrentItem(-1);
  try {
    cfAhorro = interesContrato(ultimo);
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, kTituloError, e.what());
    return;
  }
  if (cfAhorro.asDinero() <= Dinero()) return;
  // Interest enters as a line of its own, on the Haber side as withdrawals do. It is inserted as
  // the group opens; the Concepto button is disabled by then, so pressing it again cannot add a
  // second.
  cMoviCaja interes;
  interes.setSocioID(movcaja.getSocioID());
  interes.setTipoMovimientoID("IA");
  interes.setSerieCaja(serie_user);
  interes.setEstatusMoviCaja("A");
  interes.setContratoID(ultimo);
  interes.setHaber(cfAhorro.asDinero());
  movcaja.Movimientos.Insertar(interes);
}

// Makes the chosen loan the global prestamo, which retencionesDesembolso reads when the line is
// accepted.
long MovCajaD_Window::onCmdPrestamo(FXObject*, FXSelector, void*) {
  trazaTexto("combo prestamos");
  if (cmbPrestamo->getCurrentItem() < 0) return 1;
  const FXString referencia = cmbPrestamo->getItemText(cmbPrestamo->getCurrentItem());
  for (int i = 0; i < movcaja.Prestamos.count; ++i) {
    prestamo = movcaja.Prestamos.Item(i);
    if (referencia == prestamo.getReferenciaPrestamo()) break;
  }
  movicaja.setReferenciaPrestamo(prestamo.getReferenciaPrestamo());
  movicaja.setPrestamoID(prestamo.getPrestamoID());
  txtConcepto->setText(prestamo.getReferenciaPrestamo());
  txtImporte->setText(dinero(prestamo.getMontoPrestamo()));
  trazaf("Referencia del prestamo--->%s", prestamo.getReferenciaPrestamo());
  return 1;
}

// With nothing chosen the text is empty; no contract matches it, since textoContrato yields at
// least the number, and movicaja keeps the contract it had.
void MovCajaD_Window::eligeContrato() {
  const FXString elegido =
      cmbContrato->getCurrentItem() < 0 ? "" : cmbContrato->getItemText(cmbContrato->getCurrentItem());
  for (int i = 0; i < movcaja.Contratos.count; ++i) {
    const cContrato contrato = movcaja.Contratos.Item(i);
    if (mismoTipo(contrato.getTipoMovimientoID(), tipo) && textoContrato(contrato) == elegido)
      movicaja.setContratoID(contrato.getContratoID());
  }
}

// The inserts stand after the try, so an ErrorTexto raised inside it adds nothing here and the
// dialog stays open.
long MovCajaD_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  onCmdCaptura(nullptr, 0, nullptr);
  FXString concepto = txtConcepto->getText();
  concepto.trimEnd();
  std::vector<cMoviCaja> retenciones;
  try {
    revisaCaptura(concepto.text(), 255, "El concepto");
    movicaja.setSocioID(movcaja.getSocioID());
    movicaja.setTipoMovimientoID(tipo.text());
    movicaja.setSerieCaja(serie_user);
    movicaja.setEstatusMoviCaja("A");
    movicaja.setConcepto(concepto.text());
    Dinero monto = importe();
    // A disbursement skips this, since its charges come as separate lines from
    // retencionesDesembolso. For a withdrawal the commission is asked with a zero amount, so it
    // does not vary with the sum taken out.
    if (tipo != "RM") {
      const Cargo comision = comisionMovimiento(tipo.text(), deposito ? monto : Dinero());
      cfMontoComision = comision.monto;
      cfIvaMontoComision = comision.iva;
      movicaja.setComisiones(comision.monto);
      movicaja.setIvaComisiones(comision.iva);
      // A deposit adds its charge: 500 with a commission of 10 and IVA of 1.60 puts 511.60 in
      // Debe. A withdrawal keeps its amount and carries the charge just in Comisiones and
      // IvaComisiones.
      if (deposito) {
        monto += comision.monto + comision.iva;
        txtImporte->setText(dinero(monto));
      }
      if (tipo == "L0") {
        movicaja.setReferenciaPrestamo(sReferencialinea.c_str());
        movicaja.setConcepto(sReferencialinea.c_str());
      }
    }
    // Both sides are set, one to zero, because movicaja is a member and keeps its values from one
    // attempt to the next.
    movicaja.setDebe(deposito ? monto : Dinero());
    movicaja.setHaber(deposito ? Dinero() : monto);
    trazaf("Comision mov:%s", cfMontoComision.get());
    eligeContrato();
    movicaja.Check();
    if (tipo == "RM") retenciones = retencionesDesembolso(concepto);
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, kTituloError, e.what());
    return 1;
  }
  if (movicaja.IsNew()) movcaja.Movimientos.Insertar(movicaja);
  for (const cMoviCaja& linea : retenciones) movcaja.Movimientos.Insertar(linea);
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// What the loan paid out withholds: its opening commission, its opening
// insurance, its opening contributions and its guarantee savings, each a
// line the member pays in. All
// are asked for before any is added, so a failed query adds none.
std::vector<cMoviCaja> MovCajaD_Window::retencionesDesembolso(const FXString& concepto) {
  // debe comes with the IVA already added; iva is also stored apart in IvaComisiones.
  const auto linea = [&](const char* tipoLinea, Dinero debe, Dinero iva) {
    cMoviCaja l;
    l.setSocioID(movcaja.getSocioID());
    l.setSerieCaja(serie_user);
    l.setEstatusMoviCaja("A");
    l.setPrestamoID(prestamo.getPrestamoID());
    l.setConcepto(concepto.text());
    l.setTipoPrestamoID(prestamo.getTipoPrestamoID());
    l.setTipoMovimientoID(tipoLinea);
    l.setDebe(debe);
    l.setIvaComisiones(iva);
    return l;
  };
  trazaf("El valor de PrestamoID en abono parcial ==%li", prestamo.getPrestamoID());
  std::vector<cMoviCaja> lineas;
  const Cargo comision = comisionApertura(prestamo.getPrestamoID());
  // A zero charge makes no line and leaves the shared figures as they were. A commission of 200
  // with IVA of 32 gives a "0B" line with 232 in Debe.
  if (comision.monto > Dinero()) {
    cfMontoComision = comision.monto;
    cfIvaMontoComision = comision.iva;
    lineas.push_back(linea("0B", comision.monto + comision.iva, comision.iva));
  }
  const Cargo seguro = seguroApertura(prestamo.getPrestamoID());
  if (seguro.monto > Dinero()) {
    cfSeguro = seguro.monto;
    cfIvaSeguro = seguro.iva;
    lineas.push_back(linea("0C", seguro.monto + seguro.iva, seguro.iva));
  }
  for (const auto& [tipoCargo, tipoLinea] : {std::pair{3, "0D"}, std::pair{4, "0E"}}) {
    const Cargo aportacion = aportacionApertura(prestamo.getPrestamoID(), tipoCargo);
    if (aportacion.monto > Dinero())
      lineas.push_back(linea(tipoLinea, aportacion.monto + aportacion.iva, aportacion.iva));
  }
  cfAhorro = ahorroApertura(prestamo.getPrestamoID());
  cTipoPrestamo tipoPrestamo;
  // The guarantee savings have no fixed movement code: it comes from the loan type, so the
  // identifier goes in before Find and the code is read after it.
  tipoPrestamo.setTipoPrestamoID(prestamo.getTipoPrestamoID());
  tipoPrestamo.Find();
  if (cfAhorro.asDinero() > Dinero())
    lineas.push_back(linea(tipoPrestamo.getClaveMoviGarantia(), cfAhorro.asDinero(), Dinero()));
  return lineas;
}

// Returning 1 marks the close request as handled, so the title bar does not close the dialog; it
// ends through ID_CANCEL or ID_ACCEPT.
long MovCajaD_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
