// The member look-up: a typed, picked or card-read key, the branch link for
// a member of another branch, and what the window shows of the member.

#include "cashdesk/buscasocio.h"
#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "cashdesk/wmovicaja.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "loans/prestamoactual.h"

namespace {}  // namespace

long MoviCaja_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  trazaTexto("Realizando Busqueda de Socio");
  txtClave->setText(eligeClaveSocio(this, txtClave->getText()));
  return onCmdConsulta(this, 0, nullptr);
}

long MoviCaja_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  iDepretiro = 0;
  lblMoratorio->setText("Moratorio");
  // In memory mode the receipt captured so far is kept for the posting; a
  // receipt without lines would only draw a folio.
  if (bMemoria && movcaja.Movimientos.count > 0) Memoria[++iMemoria] = movcaja;
  limpiaPago(false);
  movcaja.Clear();
  static_cast<cSocio&>(movcaja).Clear();
  prestamo.Clear();
  ResizeTablePrestamo(4);
  ResizeTableSaldo(4);
  ResizeTableMoviCaja(4);
  refresca();
  if (!bMemoria)
    for (FXTextField* c : {txtDepositos, txtRetiros, txtTotal}) c->setText("");
  txtNombre->setText("");
  claveConsultada = FXString::null;
  try {
    if (!consultaSocio()) return 1;
  } catch (const ErrorTexto& e) {
    // The look-up stops on the login branch, whatever step failed.
    bLocal = true;
    mensajeError(this, MBOX_OK, "Error en Validación", e.what());
    return 1;
  }
  trazaTexto("Buscando socio");
  movcaja.setClaveSocioInt(txtClave->getText().text());
  movcaja.cSocio::Find();
  if (movcaja.getSocioID() == 0) {
    Clear();
    txtNombre->setText("Socio NO ENCONTRADO");
    trazaTexto("Salimos de Buscando socio");
    return 1;
  }
  claveConsultada = txtClave->getText();
  muestraSocio();
  return 1;
}

// The key from the card when one was swiped, and the branch that holds the
// member. False when the look-up cannot go on (the link has said why).
bool MoviCaja_Window::consultaSocio() {
  const FXString pista = txtTarjeta->getText();
  if (pista.length() > 0 && pista[0] == '%') {
    txtClave->setText(claveDeTarjeta(pista.text()).c_str());
    trazaTexto("Detecte Lector");
  }
  const FXString clave = txtClave->getText();
  // Kept receipts are posted on the login branch.
  if (bMemoria && !esClaveLocal(clave)) {
    mensajeError(this, MBOX_OK, "Error en Validación",
                 "En memoria solo se atienden socios de esta sucursal: apague primero la memoria");
    return false;
  }
  return enlazaSucursalDeSocio(this, clave);
}

void MoviCaja_Window::muestraSocio() {
  txtNombre->setText(nombreDeSocio(movcaja));
  movcaja.Find();
  trazaTexto("Salimos de Buscando socio");
  const int prestamos = movcaja.Prestamos.count;
  if (prestamos > 4) ResizeTablePrestamo(prestamos);
  for (int r = 0; r < prestamos; ++r) {
    const cPrestamos p = movcaja.Prestamos.Item(r);
    const date otorgado = p.getFecha_Otorga();
    tblPrestamos->setItemText(r, 0, p.getReferenciaPrestamo());
    tblPrestamos->setItemText(
        r, 1, FXStringFormat("%02d/%02d/%4d", otorgado.day(), otorgado.month(), otorgado.year()));
    tblPrestamos->setItemText(r, 2, dinero(p.getMontoPrestamo()));
    tblPrestamos->setItemJustify(r, 0, FXTableItem::LEFT);
    tblPrestamos->setItemJustify(r, 1, FXTableItem::LEFT);
    tblPrestamos->setItemJustify(r, 2, FXTableItem::RIGHT);
  }
  const int saldos = movcaja.Saldos.count;
  ResizeTableSaldo(saldos);
  for (int r = 0; r < saldos; ++r) {
    const cSaldoMov s = movcaja.Saldos.Item(r);
    tblSaldos->setItemText(r, 0, s.getDescTipoMovimiento());
    tblSaldos->setItemText(r, 1, dinero(s.getSaldo()));
    tblSaldos->setItemJustify(r, 0, FXTableItem::LEFT);
    tblSaldos->setItemJustify(r, 1, FXTableItem::RIGHT);
  }
  muestraTablon(this, movcaja.getSocioID());
  txtDepositosMes->setText(dinero(depositosDelMes(movcaja.getSocioID())));
}
