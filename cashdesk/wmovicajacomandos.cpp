// The teller's commands that fill the receipt and show what it does to the
// member, and the side commands that open statements and other dialogs.

#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "cashdesk/detalleconsulta.h"
#include "cashdesk/movimientossocio.h"
#include "cashdesk/wabonoparcial.h"
#include "cashdesk/wcancelamovimiento.h"
#include "cashdesk/wfechacal.h"
#include "cashdesk/wmovcajad.h"
#include "cashdesk/wmovicaja.h"
#include "cashdesk/wmovsocio.h"
#include "cashdesk/wreimprimemov.h"
#include "cashdesk/wsimulainversion.h"
#include "catalog/autoriza.h"
#include "collections/convenio.h"
#include "collections/detallecobranza.h"
#include "foundation/conexiones.h"
#include "foundation/cursorespera.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "loans/consultasabono.h"
#include "loans/prestamoactual.h"
#include "loans/wamortizacion.h"
#include "loans/wbusquedaprestamo.h"

namespace {

// The row a click or double click in a table names, -1 for none.
int filaDe(void* dato) { return dato ? static_cast<FXTablePos*>(dato)->row : -1; }

// A line of the selected loan's payment.
cMoviCaja lineaDelPrestamo(const char* tipo, long socioId, Dinero debe) {
  // The line is built from the global prestamo, so the loan must already be chosen and read when
  // this is called; the member and the type of movement come from the caller.
  cMoviCaja l;
  l.setSocioID(socioId);
  l.setTipoMovimientoID(tipo);
  l.setSerieCaja(serie_user);
  l.setEstatusMoviCaja("A");
  l.setPrestamoID(prestamo.getPrestamoID());
  l.setTipoPrestamoID(prestamo.getTipoPrestamoID());
  l.setDebe(debe);
  // A payment line carries its money in Debe alone; Haber is set to an explicit zero because
  // refresca prints both columns.
  l.setHaber(Dinero());
  return l;
}

}  // namespace

// One handler serves several commands and tells them apart by the selector's id. Deposit and
// withdrawal open the capture dialog, registering goes to registraPago, and any other id, such as
// the ID_ABONO that onCmdAbonoPrestamo passes, only counts the movement and redraws the receipt.
long MoviCaja_Window::onCmdDepositoRetiro(FXObject*, FXSelector sel, void*) {
  // Only the member shown takes lines: a key typed but not looked up is not.
  if (movcaja.getSocioID() == 0 || txtClave->getText() != claveConsultada) {
    mensajeError(this, MBOX_OK, "Error en Validación", "Debe primeramente especificar el socio");
    return 0;
  }
  // The count goes up before any dialog opens, whatever is then captured, and returns to zero in
  // onCmdConsulta. In memory mode the first command after a look-up makes it 1 and goes on; the
  // second makes it 2 and is refused.
  ++iDepretiro;
  if (iDepretiro > 1 && bMemoria) {
    mensajeInformacion(this, MBOX_OK, "ERROR",
                       "En memoria solo se acepta 1 movimiento por socio por consulta ");
    return 0;
  }
  const FXSelector id = FXSELID(sel);
  if (id == ID_DEPOSITO || id == ID_RETIRO) {
    MovCajaD_Window captura(this, id == ID_DEPOSITO);
    ejecutaModal(captura, PLACEMENT_SCREEN);
    // The dialog is modal, so these fields are read only after it has closed.
    txtComisiones->setText(dinero(cfMontoComision));
    txtIvaGastos->setText(dinero(cfIvaMontoComision));
  } else if (id == ID_REGISTRAR) {
    registraPago();
  }
  // Every accepted command ends here, because the branches above add lines without drawing them.
  refresca();
  return 1;
}

// The selected loan's payment as the window shows it due, with a line for
// each charge due with it.
void MoviCaja_Window::registraPago() {
  // Without a selected loan nothing is added and no message appears.
  if (prestamo.getPrestamoID() == 0) return;
  // This keeps a loan from being paid twice in the same receipt, as the key may be pressed again
  // while its lines are still on screen.
  if (movcaja.Pagado(prestamo.getPrestamoID())) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "Ya realizo el pago para el prestamo ...");
    return;
  }
  // The charge lines below are decided by the text of each box but take their amounts from the
  // fields behind them, so the commission box is first brought into step with its field.
  txtComisiones->setText(dinero(cfMontoComision));
  const long socio = prestamo.getSocioID();
  cMoviCaja pago = lineaDelPrestamo("00", socio, Dinero());
  const Dinero capital = prestamo.getCapital();
  pago.setCapital(capital);
  pago.setBonificacion(Dinero());
  // When pagoPuntual gives a value, its interest and tax replace the loan's own and no late
  // interest is taken. The discount is recorded but not subtracted from Debe: capital 1000,
  // interest 50 and tax 8 give 1058 whatever the discount is.
  if (const std::optional<PagoPuntual> puntual = pagoPuntual(prestamo)) {
    const PagoPuntual& p = *puntual;
    pago.setIntNormal(p.interes);
    pago.setIntMoratorio(Dinero());
    pago.setIva(p.iva);
    pago.setBonificacion(p.bonificacion);
    pago.setDebe(capital + p.interes + p.iva);
    pago.setEsPagoParcial(true);
  } else {
    const Dinero interes = prestamo.getInteres();
    const Dinero moratorio = prestamo.getMoratorio();
    const Dinero iva = prestamo.getIva();
    pago.setIntNormal(interes);
    pago.setIntMoratorio(moratorio);
    pago.setIva(iva);
    // The ordinary payment adds all four parts: capital 1000, interest 80, late interest 20 and
    // tax 16 make 1116.
    pago.setDebe(capital + interes + moratorio + iva);
  }
  // The charges and savings are noted on the payment line but stay out of its Debe. Their money
  // enters through the separate lines inserted below, so adding them here too would count it
  // twice.
  pago.setCobranza(cfMontoCobranza.asDinero());
  pago.setIvaCobranza(cfIvaMontoCobranza.asDinero());
  pago.setComisiones(cfMontoComision.asDinero());
  pago.setIvaComisiones(cfIvaMontoComision.asDinero());
  pago.setSeguro(cfSeguro.asDinero());
  pago.setIvaSeguro(cfIvaSeguro.asDinero());
  pago.setAhorro(cfAhorro.asDinero());
  movcaja.Movimientos.Insertar(pago);

  // Builds one charge line whose Debe includes the tax, which is also kept apart in IvaComisiones
  // whichever charge it is. A charge of 100 with tax 16 gives Debe 116 and IvaComisiones 16. A box
  // at zero or less gives no line.
  const auto cargo = [&](const FXTextField* campo, const char* nombre, const char* tipo,
                         const CurrencyField& monto, const CurrencyField& iva) {
    if (montoCapturado(campo->getText(), nombre) <= Dinero()) return;
    cMoviCaja l = lineaDelPrestamo(tipo, socio, monto.asDinero() + iva.asDinero());
    l.setIvaComisiones(iva.asDinero());
    movcaja.Movimientos.Insertar(l);
  };
  cargo(txtCobranza, "Gastos Cobranza", "0A", cfMontoCobranza, cfIvaMontoCobranza);
  cargo(txtComisiones, "Comisiones", "0B", cfMontoComision, cfIvaMontoComision);
  cargo(txtSeguro, "Seguro", "0C", cfSeguro, cfIvaSeguro);
  // Savings have no fixed movement type: it is read from the loan's type, which must be found by
  // its id first. The line goes to the member shown and has no tax.
  if (montoCapturado(txtAhorro->getText(), "Ahorro") > Dinero()) {
    cTipoPrestamo tipo;
    tipo.setTipoPrestamoID(prestamo.getTipoPrestamoID());
    tipo.Find();
    movcaja.Movimientos.Insertar(
        lineaDelPrestamo(tipo.getClaveMoviGarantia(), movcaja.getSocioID(), cfAhorro.asDinero()));
  }
  // Only capital lowers the loan's balance: 5000 owed less 1000 of capital shows 4000. With no
  // capital due the box keeps what it had.
  if (capital > Dinero()) txtSaldoNuevo->setText(dinero(prestamo.getSaldoPrestamo() - capital));
}

// The lines table, the totals and the projected balances after a movement.
void MoviCaja_Window::refresca() {
  const int lineas = movcaja.Movimientos.count;
  // The table has at least four rows and always one blank row under the lines: three lines give 4
  // rows, four lines give 5.
  ResizeTableMoviCaja(lineas > 3 ? lineas + 1 : 4);
  // One projection feeds both the totals and the balances table, so the two agree with the lines
  // just listed.
  const ProyeccionRecibo recibo = proyecta(movcaja);
  for (int r = 0; r < lineas; ++r) {
    const cMoviCaja l = movcaja.Movimientos.Item(r);
    tblMovimientos->setItemText(r, 0, l.getTipoMovimientoID());
    tblMovimientos->setItemText(r, 1, l.tipoMovimiento().getDescTipoMovimiento());
    tblMovimientos->setItemText(r, 2, dinero(l.getDebe()));
    tblMovimientos->setItemText(r, 3, dinero(l.getHaber()));
    tblMovimientos->setItemJustify(r, 0, FXTableItem::LEFT);
    tblMovimientos->setItemJustify(r, 1, FXTableItem::LEFT);
    tblMovimientos->setItemJustify(r, 2, FXTableItem::RIGHT);
    tblMovimientos->setItemJustify(r, 3, FXTableItem::RIGHT);
  }
  muestraTotales(recibo);
  const int saldos = static_cast<int>(recibo.saldos.size());
  // Short lists are padded to four rows; only the rows that have a balance are written below.
  ResizeTableSaldo(saldos > 4 ? saldos : 4);
  for (int r = 0; r < saldos; ++r) {
    tblSaldos->setItemText(r, 0, recibo.saldos[r].descripcion.c_str());
    tblSaldos->setItemText(r, 1, dinero(recibo.saldos[r].saldo));
    tblSaldos->setItemJustify(r, 0, FXTableItem::LEFT);
    tblSaldos->setItemJustify(r, 1, FXTableItem::RIGHT);
  }
}

// In memory mode the totals are those of every receipt kept and the one
// being captured.
void MoviCaja_Window::muestraTotales(const ProyeccionRecibo& recibo) {
  // Starts from the receipt on screen and, in memory mode, adds a fresh projection of each kept
  // one. Deposits of 100 here and 300 and 200 kept, with one withdrawal of 50, show 600, 50 and a
  // total of 550. A negative total means more is paid out than taken in.
  Dinero depositos = recibo.depositos, retiros = recibo.retiros;
  if (bMemoria) {
    for (auto& [clave, guardado] : Memoria) {
      const ProyeccionRecibo p = proyecta(guardado);
      depositos += p.depositos;
      retiros += p.retiros;
    }
  }
  txtDepositos->setText(dinero(depositos));
  txtRetiros->setText(dinero(retiros));
  txtTotal->setText(dinero(depositos - retiros));
}

long MoviCaja_Window::onCmdPrestamo(FXObject*, FXSelector, void* dato) {
  const int fila = filaDe(dato);
  // The loans table is padded with blank rows, so a click can name a row past the last loan. That,
  // or no row at all, empties the payment boxes and restores their labels.
  if (fila < 0 || fila >= movcaja.Prestamos.count) {
    limpiaPago(true);
    lblAmortizacion->setText("Vencidas");
    lblMoratorio->setText("Moratorio");
    return 1;
  }
  const CursorDeEspera ocupado(getApp());
  // The list entry becomes the global prestamo that the payment, statement and amortization
  // commands all work on, and Find then reads it again before its dues are shown.
  prestamo = movcaja.Prestamos.Item(fila);
  prestamo.Find();
  muestraPrestamo();
  return 1;
}

// What is due on the selected loan, with its charges, and its agreement.
void MoviCaja_Window::muestraPrestamo() {
  txtAmortizacion->setText(FXStringVal(prestamo.getAmortizacion()));
  txtVencido->setText(dinero(prestamo.getVencidas()));
  txtDiasInt->setText(FXStringVal(prestamo.getDiasInt()));
  txtCapital->setText(dinero(prestamo.getCapital()));
  txtInteres->setText(dinero(prestamo.getInteres()));
  txtMoratorio->setText(dinero(prestamo.getMoratorio()));
  txtIvaInteres->setText(dinero(prestamo.getIva()));
  txtTotalPrestamo->setText(dinero(prestamo.getTotal()));
  // Charges are written further down only when above zero, so the boxes are blanked first;
  // otherwise the previous loan's charges would remain and registraPago, which reads these boxes,
  // would act on them.
  for (FXTextField* c : {txtCobranza, txtComisiones, txtSeguro, txtAhorro, txtIvaGastos}) c->setText("");
  lblMoratorio->setText("Moratorio");
  txtSaldoPrestamo->setText(dinero(prestamo.getSaldoPrestamo()));
  txtTasa->setText(dinero(prestamo.TasaReciprocidad()));
  // For a punctual payment the late interest box is reused for the discount, under a changed
  // label. onCmdConsulta and onCmdPrestamo put the usual label back.
  if (const std::optional<PagoPuntual> puntual = pagoPuntual(prestamo)) {
    const PagoPuntual& p = *puntual;
    txtInteres->setText(p.interes.texto().c_str());
    lblMoratorio->setText("Bonificación");
    txtMoratorio->setText(p.bonificacion.texto().c_str());
    txtIvaInteres->setText(p.iva.texto().c_str());
    txtTotalPrestamo->setText((prestamo.getCapital() + p.interes + p.iva).texto().c_str());
  }

  // The charges are read once per display and kept in the window's fields, from which registraPago
  // and the partial payment dialog later take them.
  const CargosAbono cargos = cargosDelPrestamo(prestamo.getPrestamoID());
  cfMontoCobranza = cargos.Cobranza;
  cfIvaMontoCobranza = cargos.IvaCobranza;
  cfMontoComision = cargos.Comision;
  cfIvaMontoComision = cargos.IvaComision;
  cfSeguro = cargos.Seguro;
  cfIvaSeguro = cargos.IvaSeguro;
  cfAhorro = cargos.Ahorro;
  const std::pair<Dinero, Dinero> cargosConIva[] = {{cargos.Cobranza, cargos.IvaCobranza},
                                                    {cargos.Comision, cargos.IvaComision},
                                                    {cargos.Seguro, cargos.IvaSeguro}};
  FXTextField* const camposCargo[] = {txtCobranza, txtComisiones, txtSeguro};
  Dinero total = prestamo.getCapital() + prestamo.getInteres() + prestamo.getMoratorio() + prestamo.getIva();
  // Charges and boxes are paired by position, so both arrays must keep the same order.
  for (int i = 0; i < 3; ++i) {
    const auto& [cargo, iva] = cargosConIva[i];
    total += cargo + iva;
    if (cargo > Dinero()) camposCargo[i]->setText(dinero(cargo));
  }
  // One box shows the tax of the three charges together: 16, 8 and 4 read 28. Savings add nothing
  // to it.
  txtIvaGastos->setText(dinero(cargos.IvaCobranza + cargos.IvaComision + cargos.IvaSeguro));
  total += cargos.Ahorro;
  if (cargos.Ahorro > Dinero()) txtAhorro->setText(dinero(cargos.Ahorro));
  if (cargos.Cobranza > Dinero() || cargos.Comision > Dinero() || cargos.Seguro > Dinero() ||
      cargos.Ahorro > Dinero())
    txtTotalPrestamo->setText(dinero(total));

  // Agreements live with the login branch's loans.
  if (!bLocal) return;
  cConvenio convenio;
  convenio.setPrestamoID(prestamo.getPrestamoID());
  // The agreement is looked up by loan, and an id above zero afterwards means one was found.
  convenio.FindPrestamoID();
  if (convenio.getConvenioID() > 0)
    mensajeInformacion(this, MBOX_OK, "Socio con CONVENIO", textoDe(convenio.getTextoConvenio()));
}

long MoviCaja_Window::onCmdAbonoPrestamo(FXObject*, FXSelector, void*) {
  if (prestamo.getPrestamoID() == 0) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "No ha seleccionado el prestamo ...");
    return 1;
  }
  if (movcaja.Pagado(prestamo.getPrestamoID())) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "Ya realizo el pago para el prestamo ...");
    return 1;
  }
  // The loan is read again so that the dialog starts from its present figures.
  prestamo.Find();
  abreAbonoParcial();
  // The handler is called directly with an id that has no branch of its own: it counts the
  // movement and redraws the lines the dialog may have added.
  onCmdDepositoRetiro(this, FXSEL(SEL_COMMAND, ID_ABONO), nullptr);
  // The new balance is the one abreAbonoParcial copied back from the dialog, so it can be shown
  // only after that call.
  txtSaldoNuevo->setText(dinero(cfsaldonuevo));
  return 1;
}

long MoviCaja_Window::onCmdConsultaMov(FXObject*, FXSelector, void*) {
  if (txtClave->getText().empty()) return 1;
  trazaTexto("Entrando a consulta de mov.");
  // Asking for all types makes the statement leave its balance column blank.
  abreEstadoCuenta(kTodosLosTipos);
  return 1;
}

long MoviCaja_Window::onCmdConsultaMovimiento(FXObject*, FXSelector, void* dato) {
  const int fila = filaDe(dato);
  // Padding rows hold no balance, and a statement needs a key, so either case is passed over
  // silently.
  if (fila < 0 || fila >= movcaja.Saldos.count || txtClave->getText().empty()) return 1;
  abreEstadoCuenta(movcaja.Saldos.Item(fila).getTipoMovimientoID());
  return 1;
}

// A loan with no instalments owes its whole amount in the first. A click
// on a row that holds no loan shows nothing.
long MoviCaja_Window::onCmdConsultaAmor(FXObject*, FXSelector, void* dato) {
  // A missing row, -1, gets past the first test on purpose of order: the warning about no selected
  // loan comes before it is dropped, while a click on a padding row stays silent.
  const int fila = filaDe(dato);
  if (fila >= movcaja.Prestamos.count) return 1;
  if (prestamo.getPrestamoID() == 0) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "No ha seleccionado el prestamo ...");
    return 1;
  }
  if (fila < 0) return 1;
  prestamo = movcaja.Prestamos.Item(fila);
  prestamo.Find();
  const Dinero monto = prestamo.getMontoPrestamo();
  const ImportesIniciales importes =
      importesIniciales(monto, prestamo.getNumero_De_Amor()).value_or(ImportesIniciales{monto, Dinero()});
  mensajeInformacion(this, MBOX_OK, "Consulta",
                     "Importe 1er Amort. = " + dinero(importes.primera) +
                         "\n\nImporte 2da Amort. = " + dinero(importes.siguientes));
  if (txtClave->getText().empty()) return 1;
  trazaTexto("Entrando a consulta de mov.");
  // The reference travels through the shared sReferenciaPrestamo, not as an argument. It must be
  // set before the statement opens, because the window reads it while it is being built.
  copiaCampo(sReferenciaPrestamo, prestamo.getReferenciaPrestamo());
  abreEstadoCuenta(kTipoPrestamo);
  return 1;
}

long MoviCaja_Window::onCmdTablaAmor(FXObject*, FXSelector, void*) {
  if (prestamo.getPrestamoID() < 1) return 1;
  Amortizacion_Window tabla(this, prestamo);
  ejecutaModal(tabla, PLACEMENT_SCREEN);
  return 1;
}

long MoviCaja_Window::onCmdReimpresion(FXObject*, FXSelector, void*) {
  if (!autoriza(this, "REIMPRE")) return 1;
  abreReimpresion();
  // The whole window is cleared once the reprint dialog closes, so any receipt being captured goes
  // with it; a refused authorization returns earlier and leaves it alone.
  Clear();
  return 1;
}

long MoviCaja_Window::onCmdCancelaMovimiento(FXObject*, FXSelector, void*) {
  if (autoriza(this, "CANCMOV")) abreCancelacion();
  return 1;
}

long MoviCaja_Window::onCmdSimulaInversion(FXObject*, FXSelector, void*) {
  SimulaInversion_Window simulador(this);
  ejecutaModal(simulador, PLACEMENT_SCREEN);
  return 1;
}

long MoviCaja_Window::onCmdRepresentante(FXObject*, FXSelector, void*) {
  const std::string texto = representante(txtClave->getText().text());
  if (!texto.empty()) mensajeInformacion(this, MBOX_OK, "Representante", texto.c_str());
  return 1;
}

// The document server of the branch that serves the member.
FXString MoviCaja_Window::direccion(const FXString& ruta) const {
  // Host and port are encoded here but ruta is appended as it comes, so callers must encode the
  // variable parts of their path themselves and begin it with a slash.
  return "http://" + codificaParte(bLocal ? gHost : pghostr) + ":" + codificaParte(gPort) + ruta;
}

long MoviCaja_Window::onCmdFotoFirma(FXObject*, FXSelector, void*) {
  if (txtClave->getText().empty()) return 1;
  trazaTexto("Entrando a Imprimir foto.");
  muestraDocumento(
      this, direccion("/imprimirfotoyfirma/imprimirfotoyfirmac/" + codificaParte(txtClave->getText())));
  return 1;
}

// The dues shown are the server's at the user's calculation date: a loan
// shown at another one is read again, so they are what F8 would charge.
long MoviCaja_Window::onCmdFechaCal(FXObject*, FXSelector, void*) {
  const FXString antes = txtFecha->getText();
  txtFecha->setText(cambiaFechaCalculo(this, antes));
  // An unchanged date, or no loan on display, needs no new reading.
  if (txtFecha->getText() == antes || prestamo.getPrestamoID() == 0) return 1;
  try {
    prestamo.Find();
    muestraPrestamo();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void MoviCaja_Window::abreEstadoCuenta(const char* tipo) { abreMovSocio(this, txtClave->getText(), tipo); }

void MoviCaja_Window::abreReimpresion() {
  ReimprimeMov_Window reimpresion(this, false);
  ejecutaModal(reimpresion, PLACEMENT_SCREEN);
}

void MoviCaja_Window::abreCancelacion() {
  CancelaMovimiento_Window cancelacion(this, false);
  ejecutaModal(cancelacion, PLACEMENT_SCREEN);
}

void MoviCaja_Window::abreAbonoParcial() {
  // The amounts are passed by position, so this order must match MontosCaja. The dialog works on
  // this copy, and each amount is copied back afterwards; a field added to one list must be added
  // to the other. Collection charges are not part of it.
  MontosCaja montos{cfMontoComision, cfIvaMontoComision, cfSeguro, cfIvaSeguro, cfAhorro, cfsaldonuevo};
  AbonoParcial_Window::abre(this, prestamo, movcaja, montos);
  cfMontoComision = montos.MontoComision;
  cfIvaMontoComision = montos.IvaMontoComision;
  cfSeguro = montos.Seguro;
  cfIvaSeguro = montos.IvaSeguro;
  cfAhorro = montos.Ahorro;
  cfsaldonuevo = montos.SaldoNuevo;
}
