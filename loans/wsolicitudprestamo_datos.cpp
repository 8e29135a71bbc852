/*
 * Keeps the application form, the record `solicitud` and the server's figures in step. Finding
 * raises the record's new flag, loads by number and lets Read copy the record to the fields;
 * saving goes the other way, with the window's Update filling the record before it is checked and
 * stored. The keys of the loan type, purpose and guarantee live in window members beside their
 * combos, and those members are what is saved and previewed. The income and expense totals must be
 * in their fields before the payment capacity is asked for, because the query reads them from
 * there. The schedule preview works on a separate loan object filled from the form and leaves the
 * record alone.
 */
#include <cstdio>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "loans/catalogo_prestamos.h"
#include "loans/formaprestamo.h"
#include "loans/prestamos.h"
#include "loans/wamortizacion.h"
#include "loans/wsolicitudprestamo.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"

// The application window's form against its record: clearing aside, the
// copies both ways, finding and saving, the product lists, the dates and
// the schedule preview.

namespace {

// The characters are copied into a std::string while the FXString that getText returns is still
// alive, so the result can be kept.
std::string textoDe(FXText* nota) { return nota->getText().text(); }

// A note as stored: without the blanks typed after it.
std::string sinBlancosFinales(FXText* nota) {
  std::string texto = textoDe(nota);
  // For "ok" followed by a blank and a newline the last kept character is at 1, so everything from
  // 2 on is erased. A note of blanks alone gives npos, and npos + 1 wraps to 0, which erases the
  // whole text.
  texto.erase(texto.find_last_not_of(" \t\r\n") + 1);
  return texto;
}

// The caller chooses the precision: a stored rate of 18.5 shows as 18.50 with "%6.2f", and one
// brought by a loan type as 18.5000 with "%8.4f". Both formats pad short numbers with blanks on
// the left.
FXString tasa(const char* formato, double valor) { return FXStringFormat(formato, valor); }

}  // namespace

// The table is drawn from the list of guarantors in the record, so this has to run after whatever
// changes that list; the commands that add or edit a guarantor and Read call it last or nearly so.
void SolicitudPrestamo_Window::ResizeTabla() { muestraAvales(tblAvales, solicitud.Avales); }

// The members that decide on the amount asked, as many as the table holds.
void SolicitudPrestamo_Window::CmdMonto() {
  // Emptied before the query, so that an answer with fewer members than the previous one leaves no
  // old names below it.
  vaciaComite();
  std::puts("Buscar Comite");
  // Asked on `conn` with this session's branch `gsucid`, not on connEnUso() as the payment
  // capacity is.
  const Resultado filas = Engine::Busca(
      sqlf("select * from spscomite(%m,'%s');", montoCapturado(txtMonto->getText(), "Monto"), gsucid), conn);
  // Both limits are needed: with 7 rows returned and a table of 5 the last 2 are not shown, and
  // with 3 returned the other rows stay as vaciaComite left them.
  for (int r = 0; r < filas.filas() && r < tblComite->getNumRows(); ++r) {
    // The columns are taken by position, so the first three that spscomite returns must keep their
    // order.
    for (int c = 0; c < 3; ++c) tblComite->setItemText(r, c, PQgetvalue(filas.get(), r, c));
    tblComite->setItemJustify(r, 1, FXTableItem::LEFT);
    tblComite->setItemJustify(r, 2, FXTableItem::LEFT);
  }
}

// Writes both totals to their fields and not to the record. muestraCapacidad reads those fields,
// so it has to be called after this one, as the capacity command and Update do.
void SolicitudPrestamo_Window::sumaIngresos() {
  // Each field travels with its label, which montoCapturado receives along with the text. The sum
  // starts from a default Dinero, which is zero: 8000, 3000 and 500 give 11500.
  const auto suma = [](std::initializer_list<std::pair<const FXTextField*, const char*>> campos) {
    Dinero total;
    for (const auto& [campo, nombre] : campos) total += montoCapturado(campo->getText(), nombre);
    return total;
  };
  muestraReal(txtTotalIngresos, suma({{txtSueldo, "Sueldo"},
                                      {txtSueldoConyuge, "Sueldo Conyuge"},
                                      {txtOtrosIngresos, "Otros Ingresos"}}));
  muestraReal(txtTotalEgresos, suma({{txtGastosOrdinarios, "Gastos Ordinarios"},
                                     {txtOtrosGastos, "Otros Gastos"},
                                     {txtOtrosAbonos, "Otros Abonos"}}));
}

// Works from what the form shows, not from the record: the two totals, the amount asked and the
// number of payments must already be in their fields. The query goes to the connection in use,
// which for a member of a linked branch is that branch's.
void SolicitudPrestamo_Window::muestraCapacidad() {
  const Resultado fila =
      Engine::Busca(sqlf("select * from capacidadpago(%m,%m,%m,%i)",
                         montoCapturado(txtTotalIngresos->getText(), "Total Ingresos"),
                         montoCapturado(txtTotalEgresos->getText(), "Total Egresos"),
                         montoCapturado(txtMonto->getText(), "Monto"), enteroDe(txtAbonos)),
                    connEnUso());
  // Only the first row is read, by position: column 0 is the capacity as money and column 1 its
  // percentage as a plain number.
  const FilaResultado f(fila.get(), 0);
  muestraReal(txtCapacidadPago, f.monto(0));
  muestraReal(txtPorcentajeCapacidad, f.real(1));
}

// Expects a record already loaded, and replaces the whole form with it. The fields that later
// steps read back, such as the amount and the totals, are filled before the calls that query the
// server with them.
void SolicitudPrestamo_Window::Read() {
  txtNoSolicitud->setText(FXStringVal(static_cast<FXint>(solicitud.getNoSolicitud())));
  txtSocio->setText(solicitud.getClaveSocioInt());
  txtFecha->setText(textoFecha(solicitud.getFechaSolicitud()));
  // The loan reference is not taken from the record. This is why onCmdBusquedaPrestamo sets it
  // after reading the application again and not before.
  txtPrestamo->setText("");
  muestraSolicitante();
  txtGrupo->setText(solicitud.getGrupo());
  muestraEntero(txtContratoGrupo, solicitud.getContratoGrupo());

  txtEmpresa->setText(solicitud.getEmpresaTrabaja());
  trabajo->muestra(solicitud.DomicilioTrabajo);
  txtJefe->setText(solicitud.getJefeDirecto());
  chkVerificado->setCheck(solicitud.getVerificado() != 0);
  txtInvestigacion->setText(solicitud.getObsInvestigacion().c_str());
  txtObsIngresos->setText(solicitud.getObsIngresos().c_str());
  muestraReal(tabProcampo.hectareas, solicitud.getNohectareas());
  muestraReal(txtPagoMinimo, solicitud.getPorcentajepagominimo());
  // Money fields share one loop so they are all formatted alike. The hectares and the minimum
  // payment percentage are set apart above because they are not Dinero values. A new money column
  // needs its pair here and its setter in Update.
  const std::pair<FXTextField*, Dinero> dinero[] = {{txtSueldo, solicitud.getSueldo()},
                                                    {txtSueldoConyuge, solicitud.getSueldoConyuge()},
                                                    {txtOtrosIngresos, solicitud.getOtrosIngresos()},
                                                    {txtTotalIngresos, solicitud.getTotalIngresos()},
                                                    {txtGastosOrdinarios, solicitud.getGastosOrdinarios()},
                                                    {txtOtrosGastos, solicitud.getOtrosGastos()},
                                                    {txtOtrosAbonos, solicitud.getOtrosAbonos()},
                                                    {txtTotalEgresos, solicitud.getTotalEgresos()},
                                                    {txtCapacidadPago, solicitud.getCapacidadPago()},
                                                    {txtTotalDeudas, solicitud.getTotalDeudas()},
                                                    {txtValorPropiedades, solicitud.getValorPropiedades()},
                                                    {txtMonto, solicitud.getMontoSolicitado()},
                                                    {tabProcampo.credxhec, solicitud.getCredxhec()},
                                                    {tabProcampo.comxhec, solicitud.getComxhec()},
                                                    {tabProcampo.comxch, solicitud.getComxch()},
                                                    {tabProcampo.interes, solicitud.getInteres()},
                                                    {tabProcampo.entregado, solicitud.getMontoentregado()},
                                                    {tabProcampo.comasesor, solicitud.getComasesor()},
                                                    {tabProcampo.monto, solicitud.getMontoprocampo()},
                                                    {txtGastosCobranza, solicitud.getGastoscobranza()},
                                                    {txtLimite, solicitud.getLimitedecredito()}};
  for (const auto& [campo, valor] : dinero) muestraReal(campo, valor);
  txtFechaIngreso->setText(textoFecha(solicitud.getFechaAlta()));
  // The member's loan history is blanked here, not looked up: muestraEstadisticas fills it when a
  // member is picked, and values left from that search would belong to someone else.
  muestraEntero(txtPrestamosAnteriores, 0);
  txtUltimoPrestamo->setText("");
  situa(cmbCumplimiento, -1);
  txtNotaEstadistica->setText("");

  // A combo only knows its position, so the key is kept in a member and the position is looked up
  // from it. Update stores the member, which means that moving the combo without setting the
  // member changes nothing in the record. The purpose and the guarantee below follow the same
  // pattern.
  tipoPrestamoId = solicitud.getTipoPrestamoID();
  situa(cmbTipo, posicionDeClave(Catalogo::TipoPrestamo, tipoPrestamoId, &cTipoPrestamo::getTipoPrestamoID));
  claveFinalidad = solicitud.getClaveFinalidad();
  situa(cmbFinalidad,
        posicionDeClave(Catalogo::Finalidades, claveFinalidad, &cFinalidades::getClaveFinalidad));
  claveGarantia = solicitud.getClaveGarantia();
  situa(cmbGarantia,
        posicionDeClave(Catalogo::Tipo_Garantia, claveGarantia, &cTipo_Garantia::getClaveGarantia));
  periodoPagoId = solicitud.getPeriodoPagoID();
  muestraEntero(txtAbonos, solicitud.getAbonosPropuestos());
  txtTasaNormal->setText(tasa("%6.2f", solicitud.getTasaNormal()));
  txtTasaMoratorio->setText(tasa("%6.2f", solicitud.getTasaMoratorio()));
  // The first entry names its pair type so that the list's element type can be deduced from it;
  // the plain braces after it are converted to that type.
  for (const auto& [campo, fecha] :
       {std::pair<FXTextField*, date>{txtResultado, solicitud.getFechaResultado()},
        {txtPrimerPago, solicitud.getPrimerPago()},
        {txtEntrega, solicitud.getFechaEntrega()},
        {txtFechaComite, solicitud.getFechaComite()}})
    campo->setText(textoFecha(fecha));
  // The last due date is not part of the record; it appears once onCmdTablaAmor has computed a
  // schedule.
  txtUltimoPago->setText("");

  txtActa->setText(solicitud.getActaNo());
  situa(cmbResolucion, solicitud.getResolucionID());
  // Both buttons are off after a read, even for an application stored as authorised.
  // onCmdResolucion turns on the one that applies, according to the credit limit.
  btnGeneraPrestamo->disable();
  btnGeneraLinea->disable();
  txtObservaciones->setText(solicitud.getObservaciones().c_str());
  // The committee's officers are held in window members, not in fields of the form, until Update
  // writes them back to the record.
  presidente = solicitud.getPresidente();
  vicePresidente = solicitud.getVicePresidente();
  oficialCredito = solicitud.getOficialCredito();
  analistaCredito = solicitud.getAnalistaCredito();
  secretario = solicitud.getSecretario();
  // Must come after the totals, the amount and the number of payments are in their fields. Its
  // answer takes the place of the stored capacity shown further up.
  muestraCapacidad();

  muestraEntero(txtDias, solicitud.getDias_De_Cobro());
  muestraEntero(txtMeses, solicitud.getMeses_De_Cobro());
  muestraEntero(txtDiaCobro, solicitud.getDia_Mes_Cobro());
  muestraEntero(txtDependientes, solicitud.getDependientesEconomicos());
  // These three combos are stored by position and not by key, so the order of their entries is
  // part of the stored data: inserting one in the middle would change what older applications
  // mean.
  situa(cmbTiempoDomicilio, solicitud.getTiempoEnDomicilio());
  situa(cmbTiempoTrabajo, solicitud.getTiempoEnTrabajo());
  situa(cmbBuro, solicitud.getCalificacionBuro());
  tabProcampo.folio->setText(solicitud.getFolioprocampo());
  muestraEntero(txtDiaCorte, solicitud.getDiadecorte());
  muestraEntero(txtDiaPago, solicitud.getDiadepago());
  ResizeTabla();
  // Runs once txtMonto holds the stored amount, since the committee is looked up from that field.
  CmdMonto();
}

// Copies the form to the record without storing it; the callers do that afterwards. The refusals
// and the server's capacity come first, so a failure there leaves the record untouched.
void SolicitudPrestamo_Window::Update() {
  // Text longer than its column is refused before a number is drawn or
  // the record would cut it.
  revisaCaptura(txtEmpresa->getText().text(), 80, "La empresa donde trabaja");
  revisaCaptura(txtJefe->getText().text(), 50, "El jefe directo");
  revisaCaptura(txtActa->getText().text(), 31, "El número de acta");
  // The result is dropped: the call stands here with the other checks, and the value itself is
  // taken further down.
  tabProcampo.folioCapturado();
  // The totals and the capacity are worked out again from the current figures, because the setters
  // below read them from their fields. A total typed by hand is therefore replaced before it is
  // saved.
  sumaIngresos();
  muestraCapacidad();

  solicitud.setClaveSocioInt(txtSocio->getText().text());
  solicitud.setFechaSolicitud(fechaDe(txtFecha));
  // Only a new application draws a number; an existing one keeps its own. The draw happens before
  // onCmdAgregar asks for confirmation.
  if (solicitud.IsNew()) solicitud.setNoSolicitud(solicitud.NextSolicitudPrestamo());
  solicitud.setEmpresaTrabaja(txtEmpresa->getText().text());
  trabajo->recoge(solicitud.DomicilioTrabajo);
  trazaf("Asignando Ciudad Trabajo %i", solicitud.DomicilioTrabajo.getCiudadMexID());
  trazaf("TRABAJO La colonia es %li", solicitud.DomicilioTrabajo.getColoniaID());
  solicitud.setJefeDirecto(txtJefe->getText().text());
  solicitud.setVerificado(chkVerificado->getCheck() ? 1 : 0);

  // The investigation note and the general remarks lose their trailing blanks, while the income
  // note between them is stored exactly as typed.
  solicitud.setObsInvestigacion(sinBlancosFinales(txtInvestigacion).c_str());
  solicitud.setObsIngresos(textoDe(txtObsIngresos).c_str());
  solicitud.setObservaciones(sinBlancosFinales(txtObservaciones).c_str());
  solicitud.setSueldo(montoDe(txtSueldo, "Sueldo"));
  solicitud.setSueldoConyuge(montoDe(txtSueldoConyuge, "Sueldo Conyuge"));
  solicitud.setOtrosIngresos(montoDe(txtOtrosIngresos, "Otros Ingresos"));
  solicitud.setGastosOrdinarios(montoDe(txtGastosOrdinarios, "Gastos Ordinarios"));
  solicitud.setOtrosGastos(montoDe(txtOtrosGastos, "Otros Gastos"));
  solicitud.setOtrosAbonos(montoDe(txtOtrosAbonos, "Otros Abonos"));
  solicitud.setTotalIngresos(montoDe(txtTotalIngresos, "Total Ingresos"));
  solicitud.setTotalEgresos(montoDe(txtTotalEgresos, "Total Egresos"));
  solicitud.setCapacidadPago(montoDe(txtCapacidadPago, "Capacidad Pago"));
  solicitud.setTotalDeudas(montoDe(txtTotalDeudas, "Total Deudas"));
  solicitud.setValorPropiedades(montoDe(txtValorPropiedades, "Valor Propiedades"));
  solicitud.setTiempoEnDomicilio(cmbTiempoDomicilio->getCurrentItem());
  solicitud.setTiempoEnTrabajo(cmbTiempoTrabajo->getCurrentItem());
  solicitud.setCalificacionBuro(cmbBuro->getCurrentItem());
  solicitud.setDependientesEconomicos(enteroDe(txtDependientes));
  // The keys come from the members that Read and the combo commands maintain, not from the combos'
  // positions.
  solicitud.setTipoPrestamoID(tipoPrestamoId.c_str());
  solicitud.setClaveFinalidad(claveFinalidad.c_str());
  solicitud.setClaveGarantia(claveGarantia.c_str());
  solicitud.setMontoSolicitado(montoDe(txtMonto, "Monto"));
  solicitud.setAbonosPropuestos(enteroDe(txtAbonos));
  solicitud.setDias_De_Cobro(enteroDe(txtDias));
  solicitud.setMeses_De_Cobro(enteroDe(txtMeses));
  solicitud.setDia_Mes_Cobro(enteroDe(txtDiaCobro));
  solicitud.setTasaNormal(realDe(txtTasaNormal, "Tasa Normal"));
  solicitud.setTasaMoratorio(realDe(txtTasaMoratorio, "Moratorio"));
  solicitud.setFechaResultado(fechaDe(txtResultado));
  solicitud.setFechaEntrega(fechaDe(txtEntrega));
  solicitud.setPrimerPago(fechaDe(txtPrimerPago));
  solicitud.setGrupo(txtGrupo->getText().text());
  solicitud.setContratoGrupo(enteroDe(txtContratoGrupo));
  solicitud.setFolioprocampo(tabProcampo.folioCapturado().c_str());
  // The PROCAMPO figures are read from the tab once, so the eight setters that follow work from
  // the same set of values.
  const PestanaProcampo::Cifras procampo = tabProcampo.cifras();
  solicitud.setNohectareas(procampo.hectareas);
  solicitud.setCredxhec(procampo.credxhec);
  solicitud.setComxhec(procampo.comxhec);
  solicitud.setComxch(procampo.comxch);
  solicitud.setInteres(procampo.interes);
  solicitud.setMontoentregado(procampo.entregado);
  solicitud.setComasesor(procampo.comasesor);
  solicitud.setMontoprocampo(procampo.monto);
  solicitud.setDiadecorte(enteroDe(txtDiaCorte));
  solicitud.setPorcentajepagominimo(realDe(txtPagoMinimo, "Porcentaje pago minimo"));
  solicitud.setDiadepago(enteroDe(txtDiaPago));
  solicitud.setGastoscobranza(montoDe(txtGastosCobranza, "Gastos cobranza"));
  solicitud.setLimitedecredito(montoDe(txtLimite, "Limite de crédito"));
  solicitud.setActaNo(txtActa->getText().text());
  solicitud.setFechaComite(fechaDe(txtFechaComite));
  // The position itself is stored, and autorizada() takes position 2 as authorised; with nothing
  // chosen the combo gives -1.
  solicitud.setResolucionID(cmbResolucion->getCurrentItem());
  solicitud.setPresidente(presidente.c_str());
  solicitud.setVicePresidente(vicePresidente.c_str());
  solicitud.setOficialCredito(oficialCredito.c_str());
  solicitud.setAnalistaCredito(analistaCredito.c_str());
  solicitud.setSecretario(secretario.c_str());
  // Both user columns and the update date are set on every pass, for an existing application as
  // well as a new one.
  solicitud.setUsuarioID(glogin);
  solicitud.setLastUsuarioID(glogin);
  solicitud.setLastUpdate(today());
}

// Number 0, or text that is no number, is found nowhere.
long SolicitudPrestamo_Window::onCmdFind(FXObject*, FXSelector, void*) {
  const long numero = FXIntVal(txtNoSolicitud->getText(), 10);
  // The flag goes up before the search, because the test after it relies on it: unless Find lowers
  // it, the number counts as not found, even if another application was loaded before.
  solicitud.setIsNew(true);
  if (numero > 0) {
    solicitud.setNoSolicitud(numero);
    solicitud.Find();
  }
  if (numero > 0 && !solicitud.IsNew()) {
    std::puts("Read Solicitud");
    Read();
    return 1;
  }
  // Reached both when the number is unusable and when no application has it; the form is emptied
  // so that the previous one does not stay under a number that is not its own.
  mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Registro NO encontrado");
  Clear();
  return 1;
}

long SolicitudPrestamo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  // Without this, a save after clearing could take the branch that writes over the application
  // loaded before.
  solicitud.setIsNew(true);
  return 1;
}

// A new application asks first; an existing one is written even when
// nothing changed. A stored application closes the window.
long SolicitudPrestamo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // The order matters: the form fills the record, Check examines it, and only then is anything
  // asked or stored. An ErrorTexto at any step goes to the handler below, which leaves the window
  // open.
  try {
    Update();
    solicitud.Check();
    if (solicitud.IsNew()) {
      // Answering no leaves the window open with the form as it was, and nothing is added.
      if (pregunta(this, MBOX_YES_NO, solicitud.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      solicitud.AddNew();
      // The number is taken from the record after it has been added, not from the one typed in the
      // field.
      txtNoSolicitud->setText(FXStringVal(static_cast<FXint>(solicitud.NoSolicitud())));
    } else {
      solicitud.setDataChanged(true);
      // This is the record's own Update, which stores it; the window's Update called above only
      // fills it.
      solicitud.Update();
    }
    mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
    // Returning here skips the closing below, so the officer can correct the form and try again.
    return 1;
  }
  // The window goes: nothing of it may be touched after this.
  handle(this, FXSEL(SEL_COMMAND, ID_MDI_CLOSE), nullptr);
  return 1;
}

// A loan type brings its rates and its purpose; nothing else.
long SolicitudPrestamo_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  // With no entry chosen there is no type, and the rates, the purpose and the keys stay as they
  // were.
  const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbTipo);
  if (!tipo) return 1;
  tipoPrestamoId = tipo->getTipoPrestamoID();
  txtTasaNormal->setText(tasa("%8.4f", tipo->getTasa_Normal()));
  txtTasaMoratorio->setText(tasa("%8.4f", tipo->getTasa_Mora()));
  // The member is set together with the combo, so the purpose that is saved matches the one shown
  // without waiting for onCmdFinalidad.
  claveFinalidad = tipo->getClaveFinalidad();
  const int finalidad =
      posicionDeClave(Catalogo::Finalidades, claveFinalidad, &cFinalidades::getClaveFinalidad);
  std::printf("%i\n", finalidad);
  situa(cmbFinalidad, finalidad);
  return 1;
}

// Only the key is kept, for Update, the schedule preview and the loan generated later. Without a
// chosen entry the former key stays; onCmdFinalidad behaves the same way.
long SolicitudPrestamo_Window::onCmdTipo_Garantia(FXObject*, FXSelector, void*) {
  if (const cTipo_Garantia* garantia = elegido(Catalogo::Tipo_Garantia, cmbGarantia))
    claveGarantia = garantia->getClaveGarantia();
  return 1;
}

long SolicitudPrestamo_Window::onCmdFinalidad(FXObject*, FXSelector, void*) {
  if (const cFinalidades* finalidad = elegido(Catalogo::Finalidades, cmbFinalidad))
    claveFinalidad = finalidad->getClaveFinalidad();
  return 1;
}

// Each calendar button opens the picker on its field's date; the first
// payment does only when it has one, else it takes its default from the
// delivery date and the period.
long SolicitudPrestamo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The position in this list is the distance from ID_CAL_FECHA, so the list and the command ids
  // must keep the same order: the id three above it opens txtPrimerPago. A button added on one
  // side only would reach the wrong field or run past the end.
  cFecha* const campos[] = {txtFecha, txtNacimiento, txtResultado, txtPrimerPago, txtEntrega, txtFechaComite};
  cFecha* campo = campos[FXSELID(sel) - ID_CAL_FECHA];
  // A year of 0 or less is taken as a field without a date.
  if (campo == txtPrimerPago && fechaDeTexto(txtPrimerPago->getText()).year() <= 0) {
    const date primerPago =
        primerPagoPorOmision(fechaDeTexto(txtEntrega->getText()), enteroDe(txtDias), enteroDe(txtDiaCobro));
    // Day and month are padded to two digits, so day 5 of month 3 begins with 05/03. Once the
    // field holds a date, the next press opens the picker instead.
    txtPrimerPago->setText(
        FXStringFormat("%02d/%02d/%04d", primerPago.day(), primerPago.month(), primerPago.year()));
    return 1;
  }
  eligeFecha(this, *campo);
  return 1;
}

// The schedule of the terms on the form, computed by the server on a loan
// that is never saved; its last due date is shown, not stored.
long SolicitudPrestamo_Window::onCmdTablaAmor(FXObject*, FXSelector, void*) {
  try {
    const Dinero monto = montoCapturado(txtMonto->getText(), "Monto");
    // A schedule needs an amount above zero, at least one payment and a first payment date; an
    // amount of exactly 0 is refused too. The check comes before the loan is built, so nothing is
    // asked of the server for an incomplete form.
    if (monto <= Dinero() || enteroDe(txtAbonos) <= 0 || txtPrimerPago->getText().empty()) {
      mensajeError(this, MBOX_OK, "Error en Validación",
                   "Complete primeramente los datos para poder generar la tabla de amortizaciones");
      return 1;
    }
    // A local object that ends with this block. It is declared before the window that shows it and
    // so outlives it.
    cPrestamos prestamo;
    prestamo.setSocioID(solicitud.getSocioID());
    prestamo.setSolicitudPrestamoID(solicitud.getSolicitudPrestamoID());
    prestamo.setMontoPrestamo(monto);
    prestamo.setNumero_De_Amor(enteroDe(txtAbonos));
    prestamo.setFecha_Otorga(fechaDe(txtEntrega));
    // The type, guarantee and purpose are the keys held in the members, the same ones Update would
    // store, so the preview follows choices not yet saved.
    prestamo.setTipoPrestamoID(tipoPrestamoId.c_str());
    prestamo.setTasa_Normal(realDe(txtTasaNormal, "Tasa Normal"));
    prestamo.setTasa_Moratoria(realDe(txtTasaMoratorio, "Moratorio"));
    prestamo.setDias_De_Cobro(enteroDe(txtDias));
    prestamo.setMeses_De_Cobro(enteroDe(txtMeses));
    prestamo.setDia_Mes_Cobro(enteroDe(txtDiaCobro));
    prestamo.setFecha_1er_Pago(fechaDe(txtPrimerPago));
    prestamo.setClaveGarantia(claveGarantia.c_str());
    prestamo.setMonto_Garantia(Dinero());
    prestamo.setClaveEstadoCredito("001");
    prestamo.setUsuarioID(glogin);
    prestamo.setClaveFinalidad(claveFinalidad.c_str());
    prestamo.setCalculoNormalID(1);
    prestamo.setCalculoMoratorioID(2);
    // All the terms must be set before this call, and the due date is read after it, when the
    // schedule has been computed.
    prestamo.GeneraTabla();
    muestraFecha(txtUltimoPago, prestamo.getFecha_Vencimiento());
    Amortizacion_Window tabla(this, prestamo);
    ejecutaModal(tabla, PLACEMENT_SCREEN);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
