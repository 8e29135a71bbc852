/*
 * Carries a loan both ways between the window's fields and the shared `prestamo`, which also holds
 * the loan's member as its `cSocio` part. A search fills `prestamo` and Read shows it; saving goes
 * the other way, through Update, then the loan's own check, then an insert or an update. For type,
 * guarantee, status, purpose and formulas, the value to save lives in the window's key members,
 * not in the lists, so the pick handlers and Read keep both in step. `prestamoId` carries the
 * stored loan's id from Read or an insert to the next Update, and Clear sets it back to 0.
 */
#include <cstdio>
#include <cstring>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "loans/formacredito.h"
#include "loans/formaprestamo.h"
#include "loans/wbusquedaprestamo.h"
#include "loans/wprestamos.h"
#include "members/datosgenerales.h"

// The loan window's form against `prestamo`: clearing, reading, writing, and
// the commands that find, save and pick from its lists.

namespace {

// The credit status of a loan that can no longer be changed.
constexpr const char* kEstatusCerrado = "008";

// The position of the entry with that id in a catalog list; -1 when none.
template <class R, class Id>
int posicionDeId(lista<R>& entradas, int id, Id leeId) {
  // The first match wins if an id appears twice, and an empty list falls straight through to -1.
  for (int i = 0; i < entradas.count; ++i)
    if ((entradas.Item(i).*leeId)() == id) return i;
  return -1;
}

// The inverse of `posicionDeId`: from a list position to the id stored for it. The bounds are
// tested before the entry is read, so a list with nothing chosen gives -1. With three entries,
// positions 0 to 2 give their ids and 3 gives -1.
template <class R, class Id>
int idEnPosicion(lista<R>& entradas, int posicion, Id leeId) {
  return posicion >= 0 && posicion < entradas.count ? static_cast<int>((entradas.Item(posicion).*leeId)())
                                                    : -1;
}

// The formula with that id, else the first.
int posicionCalculo(long id) {
  // The fallback affects only what the list shows. Callers keep the id in `calculoNormalId` or
  // `calculoMoratorioId`, so showing the first formula does not change the id that Update writes.
  const int p = posicionEn(Catalogo::Calculos, [id](const cCalculo& c) { return c.getCalculoID() == id; });
  return p < 0 ? 0 : p;
}

// Day and month are padded to two digits: 5 March 2024 becomes "05/03/2024".
FXString hoyComoTexto() {
  const date hoy = today();
  return FXStringFormat("%02d/%02d/%04d", hoy.day(), hoy.month(), hoy.year());
}

}  // namespace

// Covers the amount and the fields that shape the schedule; rates, dates and lists stay editable.
// Read locks them for some loans and Clear unlocks them.
void Prestamos_Window::bloqueaCondiciones(bool bloquea) {
  for (FXTextField* campo : {txtMonto, txtAmortizaciones, txtMeses, txtDiasDeCobro, txtDiaDeCobro})
    bloquea ? campo->disable() : campo->enable();
}

// `prestamo` serves as the member here, so its member part must be loaded before this is called.
void Prestamos_Window::muestraNombre() { txtNombre->setText(nombreDe(prestamo)); }

// Resets the form first and then `prestamo`, leaving both as a new loan. It runs on the clear
// command, after a failed search by reference and at the start of a member search, which is why
// the member search saves the typed key beforehand.
void Prestamos_Window::Clear() {
  bLocal = true;
  txtSocio->setText(gsucid);
  txtSocio->setCursorPos(5);
  // A field takes the focus only once it is on screen.
  if (txtSocio->id()) txtSocio->setFocus();
  // Undoes the lock that Read may have left from the previous loan.
  bloqueaCondiciones(false);

  // Update copies this id into `prestamo`, so a value left over here would give the new loan the
  // id of the one shown before.
  prestamoId = 0;
  txtNombre->setText("");
  // The proposed reference is kept in the field, and Update copies it into `prestamo` from there.
  txtReferencia->setText(prestamo.NextPrestamo());
  // The casts give every element the same pointer type, without which the braced list could not be
  // deduced. The first payment is left blank on purpose of use: `onCmdCalendario` proposes a date
  // only while that field holds none.
  for (FXTextField* t : {txtReferenciaLinea, txtAutorizacionBuro, txtSujeto, tabProcampo.folio,
                         static_cast<FXTextField*>(txtPrimerPago), static_cast<FXTextField*>(txtVencimiento)})
    t->setText("");
  for (FXTextField* t : {txtMonto,
                         txtAmortizaciones,
                         txtTasaNormal,
                         txtTasaMoratoria,
                         txtDiasDeCobro,
                         txtMeses,
                         txtDiaDeCobro,
                         txtMontoGarantia,
                         txtComision,
                         txtAhorroCompromiso,
                         txtRenovaciones,
                         tabProcampo.hectareas,
                         tabProcampo.monto,
                         tabProcampo.comxhec,
                         tabProcampo.comxch,
                         tabProcampo.comasesor,
                         tabProcampo.interes,
                         tabProcampo.entregado,
                         txtDiaCorte,
                         txtPagoMinimo,
                         txtDiaPago,
                         txtGastosCobranza,
                         txtLimiteCredito})
    muestraReal(t, 0);
  // These three dates start as today, while first payment and maturity start blank; the maturity
  // is filled in when the schedule is built.
  for (FXTextField* t :
       {static_cast<FXTextField*>(txtFechaOtorga), static_cast<FXTextField*>(txtFechaRegistro),
        static_cast<FXTextField*>(txtFechaValuacion)})
    t->setText(hoyComoTexto());
  // Update reads these members and not their lists, so emptying only the lists would save the
  // previous loan's keys.
  tipoPrestamoId.clear();
  claveGarantia.clear();
  claveEstadoCredito.clear();
  claveFinalidad.clear();
  calculoNormalId = calculoMoratorioId = 0;
  // -1 stands for no item chosen. The last three lists have no key member behind them: Update
  // works out their value from the position alone.
  for (FXComboBox* c : {cmbTipo, cmbGarantia, cmbEstatus, cmbFinalidad, cmbFormula, cmbFormulaMora,
                        cmbCondicion, cmbTipoAcreditado, cmbClasificacion})
    situa(c, -1);
  chkInteresAnticipado->setCheck(FALSE);
  chkFormalizado->setCheck(FALSE);
  txtDescontado->setText("NO");

  // The plain call is the loan's own Clear; the qualified one reaches the member part of the same
  // object. Guarantors and instalments are emptied separately, and the new flag makes the next
  // save an insert.
  prestamo.Clear();
  prestamo.cSocio::Clear();
  prestamo.setIsNew(true);
  prestamo.Avales.RemoverTodos();
  prestamo.Amortizaciones.RemoverTodos();
  // Comes after the guarantors are removed, since it draws the table from that list.
  ResizeTabla();
  vaciaAvalados(tblAvalados);
  // Read disables both buttons for a closed loan, so a new one has to turn them on again.
  btnAceptar->enable();
  btnNuevoAval->enable();
  sReferenciaPrestamo[0] = '\0';
  tabProcampo.muestraCreditoPorHectarea();
}

// Shows what `prestamo` holds without changing it, so a Find has to come first. Besides the fields
// it refreshes `prestamoId` and the key members, which the next Update writes back.
void Prestamos_Window::Read() {
  txtSocio->setText(prestamo.getClaveSocioInt());
  muestraNombre();
  // Kept apart from `prestamo` because a later Find can replace the loan there; `onCmdCastigo`
  // compares the two ids to tell whether the loan found is the one that was shown.
  prestamoId = prestamo.getPrestamoID();
  txtReferencia->setText(prestamo.getReferenciaPrestamo());
  txtReferenciaLinea->setText(prestamo.getReferenciaLinea());
  muestraReal(txtMonto, prestamo.getMontoPrestamo());
  muestraEntero(txtAmortizaciones, prestamo.getNumero_De_Amor());
  muestraFecha(txtFechaOtorga, prestamo.getFecha_Otorga());
  muestraFecha(txtVencimiento, prestamo.getFecha_Vencimiento());
  // The key is stored before its position is looked up. A key the catalog lacks is therefore still
  // held here, and Update writes it back unchanged. Guarantee, status and purpose follow the same
  // pattern.
  tipoPrestamoId = prestamo.getTipoPrestamoID();
  situa(cmbTipo, posicionDeClave(Catalogo::TipoPrestamo, tipoPrestamoId, &cTipoPrestamo::getTipoPrestamoID));
  muestraReal(txtTasaNormal, prestamo.getTasa_Normal());
  muestraReal(txtTasaMoratoria, prestamo.getTasa_Moratoria());
  muestraEntero(txtDiasDeCobro, prestamo.getDias_De_Cobro());
  muestraEntero(txtMeses, prestamo.getMeses_De_Cobro());
  muestraEntero(txtDiaDeCobro, prestamo.getDia_Mes_Cobro());
  muestraFecha(txtPrimerPago, prestamo.getFecha_1er_Pago());
  muestraFecha(txtFechaRegistro, prestamo.getFechaRegistro());
  claveGarantia = prestamo.getClaveGarantia();
  situa(cmbGarantia,
        posicionDeClave(Catalogo::Tipo_Garantia, claveGarantia, &cTipo_Garantia::getClaveGarantia));
  muestraReal(txtMontoGarantia, prestamo.getMonto_Garantia());
  claveEstadoCredito = prestamo.getClaveEstadoCredito();
  situa(cmbEstatus, posicionDeClave(Catalogo::Estados_Credito, claveEstadoCredito,
                                    &cEstados_Credito::getClaveEstadoCredito));
  txtAutorizacionBuro->setText(prestamo.getAutorizacionBuro());
  claveFinalidad = prestamo.getClaveFinalidad();
  situa(cmbFinalidad,
        posicionDeClave(Catalogo::Finalidades, claveFinalidad, &cFinalidades::getClaveFinalidad));
  muestraReal(txtComision, prestamo.getComision());
  // The loan stores the list position itself, so reordering the items of this list would change
  // what stored loans mean. The same holds for `cmbCondicion` below.
  situa(cmbTipoCobro, prestamo.getTipoCobroComision());
  muestraReal(txtAhorroCompromiso, prestamo.getAhorroCompromiso());
  calculoNormalId = prestamo.getCalculoNormalID();
  calculoMoratorioId = prestamo.getCalculoMoratorioID();
  situa(cmbFormula, posicionCalculo(calculoNormalId));
  situa(cmbFormulaMora, posicionCalculo(calculoMoratorioId));
  chkInteresAnticipado->setCheck(prestamo.getInteresanticipado() != 0);
  // A closed loan can be neither saved from the form nor given new guarantors with the button.
  const bool cerrado = mismaClave(claveEstadoCredito.c_str(), kEstatusCerrado);
  cerrado ? btnAceptar->disable() : btnAceptar->enable();
  if (cerrado) btnNuevoAval->disable();

  std::puts("Datos complementarios");
  muestraEntero(txtRenovaciones, prestamo.getNoRenovaciones());
  chkFormalizado->setCheck(prestamo.getFormalizado() != 0);
  situa(cmbCondicion, prestamo.getCondicionID());
  // The person is loaded into a local object, so `prestamo` keeps only the id and its own member
  // is not disturbed. With no id there is nothing to look up.
  if (prestamo.getSujetoID() > 0) {
    cSujeto relacionado;
    relacionado.setSujetoID(prestamo.getSujetoID());
    relacionado.Find();
    txtSujeto->setText(FXStringFormat("%s %s %s", relacionado.getNombre(), relacionado.getPaterno(),
                                      relacionado.getMaterno()));
  }
  std::printf("%i\n", prestamo.getTipoAcreditadoID());
  // Unlike the condition, this list is matched by id: an entry with id 7 in third place is shown
  // at position 2, and `idEnPosicion` turns 2 back into 7 on saving.
  situa(cmbTipoAcreditado, posicionDeId(Catalogo::TipoAcreditadosR, prestamo.getTipoAcreditadoID(),
                                        &cTipoAcreditadoR::getTipoAcreditadoID));
  muestraFecha(txtFechaValuacion, prestamo.getFechaValuacionGarantia());
  txtDescontado->setText(prestamo.getPrestamoDescontado());
  std::printf("%i\n", prestamo.getClasificacionCreditoID());
  situa(cmbClasificacion, posicionDeId(Catalogo::ClasificacionCreditos, prestamo.getClasificacionCreditoID(),
                                       &cClasificacionCredito::getClasificacionCreditoID));

  std::puts("Datos Procampo");
  tabProcampo.folio->setText(prestamo.getFolioprocampo());
  muestraReal(tabProcampo.hectareas, prestamo.getNohectareas());
  muestraReal(txtPagoMinimo, prestamo.getPorcentajepagominimo());
  // Holds money amounts only, despite its name not just those of the PROCAMPO tab: the last two
  // belong to the window's own fields. Hectares and the minimum payment percentage are shown
  // singly above.
  const std::pair<FXTextField*, Dinero> procampo[] = {{tabProcampo.credxhec, prestamo.getCredxhec()},
                                                      {tabProcampo.monto, prestamo.getMontoprocampo()},
                                                      {tabProcampo.comxhec, prestamo.getComxhec()},
                                                      {tabProcampo.comxch, prestamo.getComxch()},
                                                      {tabProcampo.comasesor, prestamo.getComasesor()},
                                                      {tabProcampo.interes, prestamo.getInterespro()},
                                                      {tabProcampo.entregado, prestamo.getMontoentregado()},
                                                      {txtGastosCobranza, prestamo.getGastoscobranza()},
                                                      {txtLimiteCredito, prestamo.getLimitedecredito()}};
  for (const auto& [campo, valor] : procampo) muestraReal(campo, valor);
  muestraEntero(txtDiaCorte, prestamo.getDiadecorte());
  muestraEntero(txtDiaPago, prestamo.getDiadepago());

  ResizeTabla();
  llenaAvalados(tblAvalados, prestamo.getSocioID(), conn);
  // Locks the amount and periods only when the loan came with an application id and
  // `gModificarprestamo` is 0. With either condition unmet, this line leaves the fields as they
  // are.
  if (prestamo.getSolicitudPrestamoID() > 0 && gModificarprestamo == 0) bloqueaCondiciones(true);
  std::puts("termina lectura de prestamo");
}

// Looks up the member first, inside `prestamo` itself. When none is found the loan's fields are
// untouched, but the member part has already been replaced. An exception thrown midway leaves the
// setters before it applied; the commands that lead here catch `ErrorTexto`.
bool Prestamos_Window::Update() {
  std::puts("iniciando update forma");
  cSocio& socio = prestamo;
  socio.setClaveSocioInt(txtSocio->getText().text());
  // Drops what the previous member left. The typed key is set after this, so that Find searches
  // with it.
  socio.Clear();
  socio.setClaveSocioInt(txtSocio->getText().text());
  socio.Find();
  std::printf("El valor de socioid====%li\n", socio.getSocioID());
  if (socio.getSocioID() <= 0) {
    mensajeInformacion(this, MBOX_OK, "Prestamo", "Verifique la clave del socio, socio NO ENCONTRADO.");
    return false;
  }
  // These limits are checked before the first loan setter runs. The call's result is not used, so
  // a text that is too long can stop Update only through an exception.
  revisaCaptura(txtReferencia->getText().text(), 18, "La referencia del prestamo");
  revisaCaptura(txtReferenciaLinea->getText().text(), 18, "La referencia de la linea");
  revisaCaptura(txtAutorizacionBuro->getText().text(), 20, "La autorización del buró");
  revisaCaptura(txtDescontado->getText().text(), 3, "El redescuento con Fira");
  prestamo.setSocioID(socio.getSocioID());
  // 0 for a loan not yet stored. Whether a save inserts or updates is decided by `IsNew`, not by
  // this id.
  prestamo.setPrestamoID(prestamoId);
  prestamo.setReferenciaPrestamo(txtReferencia->getText().text());
  prestamo.setReferenciaLinea(txtReferenciaLinea->getText().text());
  prestamo.setMontoPrestamo(montoDe(txtMonto, "Monto"));
  prestamo.setNumero_De_Amor(enteroDe(txtAmortizaciones));
  prestamo.setFecha_Otorga(fechaDe(txtFechaOtorga));
  // An unreadable or blank maturity becomes a default date and does not stop the update, because
  // `revisaCalendario` shows the maturity again once the table has been generated. Grant and first
  // payment are stored as read and tested there for validity.
  const date vence = fechaDe(txtVencimiento);
  prestamo.setFecha_Vencimiento(vence.valid() ? vence : date());
  prestamo.setTipoPrestamoID(tipoPrestamoId.c_str());
  // Derived from the chosen type on each Update, not typed. A null column and a type with no row
  // both end as an empty text. `PQgetvalue` points into `res`, which must therefore outlive the
  // setter's call.
  const Resultado res =
      Engine::Busca(sqlf("select coalesce(tipoprestamores,'') from tipoprestamo where tipoprestamoid='%s';",
                         tipoPrestamoId),
                    connEnUso());
  prestamo.setTipoPrestamoRES(res.filas() ? PQgetvalue(res.get(), 0, 0) : "");
  prestamo.setTasa_Normal(realDe(txtTasaNormal, "Tasa Normal"));
  prestamo.setTasa_Moratoria(realDe(txtTasaMoratoria, "Tasa Morat."));
  prestamo.setDias_De_Cobro(enteroDe(txtDiasDeCobro));
  prestamo.setMeses_De_Cobro(enteroDe(txtMeses));
  prestamo.setDia_Mes_Cobro(enteroDe(txtDiaDeCobro));
  prestamo.setFecha_1er_Pago(fechaDe(txtPrimerPago));
  prestamo.setFechaRegistro(fechaDe(txtFechaRegistro));
  prestamo.setClaveGarantia(claveGarantia.c_str());
  prestamo.setMonto_Garantia(montoDe(txtMontoGarantia, "Monto de la garantia"));
  prestamo.setClaveEstadoCredito(claveEstadoCredito.c_str());
  prestamo.setUsuarioID(glogin);
  prestamo.setAutorizacionBuro(txtAutorizacionBuro->getText().text());
  prestamo.setClaveFinalidad(claveFinalidad.c_str());
  prestamo.setComision(realDe(txtComision, "% Comisión"));
  prestamo.setTipoCobroComision(cmbTipoCobro->getCurrentItem());
  prestamo.setAhorroCompromiso(montoDe(txtAhorroCompromiso, "Ahorro Compromiso"));
  prestamo.setCalculoNormalID(calculoNormalId);
  prestamo.setCalculoMoratorioID(calculoMoratorioId);
  prestamo.setInteresanticipado(chkInteresAnticipado->getCheck() ? 1 : 0);
  prestamo.setNoRenovaciones(enteroDe(txtRenovaciones));
  prestamo.setFormalizado(chkFormalizado->getCheck() ? 1 : 0);
  // The position is the stored value, as with `cmbTipoCobro`; the next two lists are translated to
  // ids instead.
  prestamo.setCondicionID(cmbCondicion->getCurrentItem());
  std::printf("%i\n", cmbCondicion->getCurrentItem());
  const int acreditado = idEnPosicion(Catalogo::TipoAcreditadosR, cmbTipoAcreditado->getCurrentItem(),
                                      &cTipoAcreditadoR::getTipoAcreditadoID);
  prestamo.setTipoAcreditadoID(acreditado);
  prestamo.setFechaValuacionGarantia(fechaDe(txtFechaValuacion));
  prestamo.setPrestamoDescontado(txtDescontado->getText().text());
  const int clasificacion = idEnPosicion(Catalogo::ClasificacionCreditos, cmbClasificacion->getCurrentItem(),
                                         &cClasificacionCredito::getClasificacionCreditoID);
  prestamo.setClasificacionCreditoID(clasificacion);
  std::printf("Clasificacion de credito %i\n", clasificacion);
  std::printf("Tipo Acreditado %i\n", acreditado);
  prestamo.setFolioprocampo(tabProcampo.folioCapturado().c_str());
  // The tab's figures are read together before any is set, so a failure while reading them leaves
  // all eight as they were in `prestamo`.
  const PestanaProcampo::Cifras procampo = tabProcampo.cifras();
  prestamo.setNohectareas(procampo.hectareas);
  prestamo.setCredxhec(procampo.credxhec);
  prestamo.setMontoprocampo(procampo.monto);
  prestamo.setComxhec(procampo.comxhec);
  prestamo.setComxch(procampo.comxch);
  prestamo.setComasesor(procampo.comasesor);
  prestamo.setInterespro(procampo.interes);
  prestamo.setMontoentregado(procampo.entregado);
  prestamo.setDiadecorte(enteroDe(txtDiaCorte));
  prestamo.setPorcentajepagominimo(realDe(txtPagoMinimo, "Porcentaje pago minimo"));
  prestamo.setDiadepago(enteroDe(txtDiaPago));
  prestamo.setGastoscobranza(montoDe(txtGastosCobranza, "Gastos cobranza"));
  prestamo.setLimitedecredito(montoDe(txtLimiteCredito, "Limite crédito"));
  return true;
}

// Redraws the guarantors' table from the list in `prestamo`, so it has to follow each change to
// that list.
void Prestamos_Window::ResizeTabla() { muestraAvales(tblAvales, prestamo.Avales); }

long Prestamos_Window::onCmdFind(FXObject*, FXSelector, void*) {
  // Marked as new before the search so that a flag of false afterwards means the loan was found.
  // Without this, a loan already loaded would make a failed search look successful.
  prestamo.setIsNew(true);
  prestamo.setReferenciaPrestamo(txtReferencia->getText().text());
  prestamo.Find();
  std::puts("Termina Find");
  if (!prestamo.IsNew()) {
    std::puts("Llamando Read()");
    Read();
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, "Prestamo", "Registro NO encontrado");
  // Leaves a blank new loan, and the reference that was not found gives way to a newly proposed
  // one.
  Clear();
  return 1;
}

// A new loan is inserted, a loaded one updated; either way the form keeps
// what was typed, and a new loan's id makes the next save an update.
long Prestamos_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The order matters: `Check` examines `prestamo`, which holds the typed values only after
    // Update has succeeded.
    if (!Update() || !prestamo.Check()) return 1;
    // Read once before saving, so the question asked and the branch taken agree.
    const bool nuevo = prestamo.IsNew();
    if (pregunta(this, MBOX_YES_NO, "Prestamo", nuevo ? "Registrar ?" : "Guardar cambios realizados ?") !=
        MBOX_CLICKED_YES)
      return 1;
    if (nuevo) {
      prestamo.setEsSobrePrestamo(0);
      prestamo.AddNew();
      // Without this the next Update would write 0 back over the id the loan has just received.
      prestamoId = prestamo.getPrestamoID();
    } else {
      // This is the loan's own Update, which saves it; the window's Update above only filled it
      // from the form.
      prestamo.Update();
    }
    mensajeInformacion(this, MBOX_OK, "Prestamo", "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  prestamo.setIsNew(true);
  return 1;
}

// A loan type brings its rates, formulas, purpose and period; nothing else.
long Prestamos_Window::onCmdTipo_Prestamo(FXObject*, FXSelector, void*) {
  // With no type chosen the form stays as it was.
  const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbTipo);
  if (!tipo) return 1;
  tipoPrestamoId = tipo->getTipoPrestamoID();
  muestraReal(txtTasaNormal, tipo->getTasa_Normal());
  muestraReal(txtTasaMoratoria, tipo->getTasa_Mora());
  // Update saves these members, so they are set together with the lists that show them. Rates
  // typed earlier are replaced by those of the type.
  calculoNormalId = static_cast<int>(tipo->getCalculoNormalID());
  calculoMoratorioId = static_cast<int>(tipo->getCalculoMoraID());
  claveFinalidad = tipo->getClaveFinalidad();
  situa(cmbFormula, posicionCalculo(calculoNormalId));
  situa(cmbFormulaMora, posicionCalculo(calculoMoratorioId));
  const int finalidad =
      posicionDeClave(Catalogo::Finalidades, claveFinalidad, &cFinalidades::getClaveFinalidad);
  std::printf("%i\n", finalidad);
  situa(cmbFinalidad, finalidad);
  // Only the days change; a number of months already typed stays, and the schedule check accepts
  // either one as the period.
  muestraEntero(txtDiasDeCobro, tipo->getPeriodoDiasDefault());
  return 1;
}

long Prestamos_Window::onCmdEstatusPrestamo(FXObject*, FXSelector, void*) {
  // When nothing is chosen the previous key stays, so the loan keeps its status.
  if (const cEstados_Credito* estado = elegido(Catalogo::Estados_Credito, cmbEstatus))
    claveEstadoCredito = estado->getClaveEstadoCredito();
  return 1;
}

long Prestamos_Window::onCmdFinalidad(FXObject*, FXSelector, void*) {
  // Replaces the purpose a loan type brought; choosing a type afterwards sets it again.
  if (const cFinalidades* finalidad = elegido(Catalogo::Finalidades, cmbFinalidad))
    claveFinalidad = finalidad->getClaveFinalidad();
  return 1;
}

long Prestamos_Window::onCmdCalculoNormal(FXObject*, FXSelector, void*) {
  // The position is turned into the formula's id here, as the id is what Update saves.
  if (const cCalculo* calculo = elegido(Catalogo::Calculos, cmbFormula))
    calculoNormalId = static_cast<int>(calculo->getCalculoID());
  return 1;
}

long Prestamos_Window::onCmdCalculoMoratorio(FXObject*, FXSelector, void*) {
  // Both formula lists draw on the same catalog, but each has its own id, so a choice here leaves
  // the normal interest formula alone.
  if (const cCalculo* calculo = elegido(Catalogo::Calculos, cmbFormulaMora))
    calculoMoratorioId = static_cast<int>(calculo->getCalculoID());
  return 1;
}
