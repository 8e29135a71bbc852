/*
 * Keeps a company record in memory and moves it to and from the empresa table. Find selects the
 * row for EmpresaID and Fill copies a result row into the fields by position; setters then change
 * fields and report it through DataChanged, and Update writes back when that flag is up and Check
 * finds nothing missing. AddNew and Delete go through database functions instead. The marks are
 * reset after a load, a clear and an update. Fill reads the shared res, which ties it to the query
 * run just before.
 */
#include "shell/empresa.h"

#include <cstdio>
#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// One instance shared by the program: a Find or a setter call on it changes what other users of
// the object see.
cEmpresa empresa;

cEmpresa::cEmpresa(int empresaid, int domicilioid, const char* cuentaid, const char* nombrecaja,
                   const char* rfccaja, const char* sucid, const char* historial, double interesminimo,
                   const char* formatocuenta, const char* aplicareciprocidad, const char* gerente,
                   const char* presidenteadmon, const char* contador, const char* direccioncaja,
                   const char* contadorsucursal, const char* niveloperaciones, int lineasiniciales,
                   date iniciadevengamiento, const char* generasocio, int calculaisrinversion,
                   double inversionexenta, double porcentajeisrinversion, const char* ccpresidente,
                   const char* ccvicepresidente, const char* ccoficial, const char* ccanalista,
                   const char* ccsecretario, int bonificaenpagopuntual, double porcentajebonifica,
                   int preguntaperiodo, int sabana, double iva, int reciboconquery, int altasucursales,
                   int cobradiainicial, int diasanualesprestamo, int diasanualesinversion, int diasanualesmov,
                   const char* nivelciti, const char* entidadciti, bool datachanged, bool isnew) {
  // Must come first: setIniciaDevengamiento compares with the old date before writing, so the
  // fields need known values before the setters run.
  Clear();
  setEmpresaID(empresaid);
  setDomicilioID(domicilioid);
  setCuentaID(cuentaid);
  setNombreCaja(nombrecaja);
  setRFCCaja(rfccaja);
  setSucID(sucid);
  setHistorial(historial);
  setInteresMinimo(interesminimo);
  setFormatoCuenta(formatocuenta);
  setAplicaReciprocidad(aplicareciprocidad);
  setGerente(gerente);
  setPresidenteAdmon(presidenteadmon);
  setContador(contador);
  setDireccionCaja(direccioncaja);
  setContadorSucursal(contadorsucursal);
  setNivelOperaciones(niveloperaciones);
  setLineasIniciales(lineasiniciales);
  setIniciaDevengamiento(iniciadevengamiento);
  setGeneraSocio(generasocio);
  setCalculaIsrInversion(calculaisrinversion);
  setInversionExenta(inversionexenta);
  setPorcentajeIsrInversion(porcentajeisrinversion);
  setCcPresidente(ccpresidente);
  setCcVicePresidente(ccvicepresidente);
  setCcOficial(ccoficial);
  setCcAnalista(ccanalista);
  setCcSecretario(ccsecretario);
  setBonificaEnPagoPuntual(bonificaenpagopuntual);
  setPorcentajeBonifica(porcentajebonifica);
  setPreguntaPeriodo(preguntaperiodo);
  setSabana(sabana);
  setIva(iva);
  setReciboConQuery(reciboconquery);
  setAltaSucursales(altasucursales);
  setCobraDiaInicial(cobradiainicial);
  setDiasAnualesPrestamo(diasanualesprestamo);
  setDiasAnualesInversion(diasanualesinversion);
  setDiasAnualesMov(diasanualesmov);
  setNivelCiti(nivelciti);
  setEntidadCiti(entidadciti);
  // Set after the setters because they can raise DataChanged themselves. With datachanged false
  // and a start date other than the cleared one, setIniciaDevengamiento turns the flag on and this
  // line turns it off again, so Update would write nothing.
  DataChanged = datachanged;
  EsNuevo = isnew;
}

// The setters hand DataChanged to the helper together with the field, so that a change can be
// recorded. Update tests that flag before anything else, so code that writes a field directly must
// raise the flag too or the new value will not be saved.
void cEmpresa::setEmpresaID(int valor) { asignaValor(EmpresaID, valor, DataChanged); }
void cEmpresa::setDomicilioID(int valor) { asignaValor(DomicilioID, valor, DataChanged); }
void cEmpresa::setCuentaID(const char* valor) { asignaTexto(CuentaID, valor, DataChanged); }
void cEmpresa::setNombreCaja(const char* valor) { asignaTexto(NombreCaja, valor, DataChanged); }
void cEmpresa::setRFCCaja(const char* valor) { asignaTexto(RFCCaja, valor, DataChanged); }
void cEmpresa::setSucID(const char* valor) { asignaTexto(SucID, valor, DataChanged); }
void cEmpresa::setHistorial(const char* valor) { asignaTexto(Historial, valor, DataChanged); }
void cEmpresa::setInteresMinimo(double valor) { asignaValor(InteresMinimo, valor, DataChanged); }
void cEmpresa::setFormatoCuenta(const char* valor) { asignaTexto(FormatoCuenta, valor, DataChanged); }
void cEmpresa::setAplicaReciprocidad(const char* valor) {
  asignaTexto(AplicaReciprocidad, valor, DataChanged);
}
void cEmpresa::setGerente(const char* valor) { asignaTexto(Gerente, valor, DataChanged); }
void cEmpresa::setPresidenteAdmon(const char* valor) { asignaTexto(PresidenteAdmon, valor, DataChanged); }
void cEmpresa::setContador(const char* valor) { asignaTexto(Contador, valor, DataChanged); }
void cEmpresa::setDireccionCaja(const char* valor) { asignaTexto(DireccionCaja, valor, DataChanged); }
void cEmpresa::setContadorSucursal(const char* valor) { asignaTexto(ContadorSucursal, valor, DataChanged); }
void cEmpresa::setNivelOperaciones(const char* valor) { asignaTexto(NivelOperaciones, valor, DataChanged); }
void cEmpresa::setLineasIniciales(int valor) { asignaValor(LineasIniciales, valor, DataChanged); }
// Compared part by part: a row without a date reads as 00/00/0000, which is
// no valid date but is still the same value when it comes back unchanged.
void cEmpresa::setIniciaDevengamiento(const date& valor) {
  // An equal date returns without touching DataChanged, so a change already recorded for another
  // field is kept. From 01/02/2020 to 02/02/2020 only the day differs, which is enough to store
  // the date and raise the flag.
  if (valor.day() == IniciaDevengamiento.day() && valor.month() == IniciaDevengamiento.month() &&
      valor.year() == IniciaDevengamiento.year())
    return;
  IniciaDevengamiento = valor;
  DataChanged = true;
}
void cEmpresa::setGeneraSocio(const char* valor) { asignaTexto(GeneraSocio, valor, DataChanged); }
void cEmpresa::setCalculaIsrInversion(int valor) { asignaValor(CalculaIsrInversion, valor, DataChanged); }
void cEmpresa::setPorcentajeIsrInversion(double valor) {
  asignaValor(PorcentajeIsrInversion, valor, DataChanged);
}
void cEmpresa::setCcPresidente(const char* valor) { asignaTexto(CcPresidente, valor, DataChanged); }
void cEmpresa::setCcVicePresidente(const char* valor) { asignaTexto(CcVicePresidente, valor, DataChanged); }
void cEmpresa::setCcOficial(const char* valor) { asignaTexto(CcOficial, valor, DataChanged); }
void cEmpresa::setCcAnalista(const char* valor) { asignaTexto(CcAnalista, valor, DataChanged); }
void cEmpresa::setCcSecretario(const char* valor) { asignaTexto(CcSecretario, valor, DataChanged); }
void cEmpresa::setBonificaEnPagoPuntual(int valor) { asignaValor(BonificaEnPagoPuntual, valor, DataChanged); }
void cEmpresa::setPorcentajeBonifica(double valor) { asignaValor(PorcentajeBonifica, valor, DataChanged); }
void cEmpresa::setPreguntaPeriodo(int valor) { asignaValor(PreguntaPeriodo, valor, DataChanged); }
void cEmpresa::setSabana(int valor) { asignaValor(Sabana, valor, DataChanged); }
void cEmpresa::setIva(double valor) { asignaValor(Iva, valor, DataChanged); }
void cEmpresa::setReciboConQuery(int valor) { asignaValor(ReciboConQuery, valor, DataChanged); }
void cEmpresa::setAltaSucursales(int valor) { asignaValor(AltaSucursales, valor, DataChanged); }
void cEmpresa::setCobraDiaInicial(int valor) { asignaValor(CobraDiaInicial, valor, DataChanged); }
void cEmpresa::setDiasAnualesPrestamo(int valor) { asignaValor(DiasAnualesPrestamo, valor, DataChanged); }
void cEmpresa::setDiasAnualesInversion(int valor) { asignaValor(DiasAnualesInversion, valor, DataChanged); }
void cEmpresa::setDiasAnualesMov(int valor) { asignaValor(DiasAnualesMov, valor, DataChanged); }
void cEmpresa::setNivelCiti(const char* valor) { asignaTexto(NivelCiti, valor, DataChanged); }
void cEmpresa::setEntidadCiti(const char* valor) { asignaTexto(EntidadCiti, valor, DataChanged); }

void cEmpresa::Clear() {
  EmpresaID = DomicilioID = LineasIniciales = CalculaIsrInversion = BonificaEnPagoPuntual = 0;
  PreguntaPeriodo = Sabana = ReciboConQuery = AltaSucursales = CobraDiaInicial = 0;
  DiasAnualesPrestamo = DiasAnualesInversion = DiasAnualesMov = 0;
  // Zero does not mean the same for all amounts. Check refuses InteresMinimo and
  // PorcentajeIsrInversion at 0 as not entered, but accepts Iva and PorcentajeBonifica at 0 and
  // refuses them only when negative.
  InteresMinimo = InversionExenta = PorcentajeIsrInversion = PorcentajeBonifica = Iva = 0.0;
  *CuentaID = *NombreCaja = *RFCCaja = *SucID = *Historial = *FormatoCuenta = *AplicaReciprocidad = *Gerente =
      *PresidenteAdmon = *Contador = *DireccionCaja = *ContadorSucursal = *NivelOperaciones = *GeneraSocio =
          *CcPresidente = *CcVicePresidente = *CcOficial = *CcAnalista = *CcSecretario = *NivelCiti =
              *EntidadCiti = '\0';
  IniciaDevengamiento = date();
  // Comes last, so that a cleared record does not count as one with changes to save.
  limpiaMarcas();
}

// The columns in the order of the fields.
void cEmpresa::Fill(int fila) {
  // Columns are matched by position from 0, not by name, so this list and the SELECT in Find must
  // change together. FormatoCuenta is column 8 and InversionExenta column 20; a column added
  // before them in just one list would shift the rest into the wrong fields. The row comes from
  // the shared res, so no other query may replace it before this call.
  leeColumnas(FilaResultado(res, fila), 0, EmpresaID, DomicilioID, CuentaID, NombreCaja, RFCCaja, SucID,
              Historial, InteresMinimo, FormatoCuenta, AplicaReciprocidad, Gerente, PresidenteAdmon, Contador,
              DireccionCaja, ContadorSucursal, NivelOperaciones, LineasIniciales, IniciaDevengamiento,
              GeneraSocio, CalculaIsrInversion, comoMonto(InversionExenta), PorcentajeIsrInversion,
              CcPresidente, CcVicePresidente, CcOficial, CcAnalista, CcSecretario, BonificaEnPagoPuntual,
              PorcentajeBonifica, PreguntaPeriodo, Sabana, Iva, ReciboConQuery, AltaSucursales,
              CobraDiaInicial, DiasAnualesPrestamo, DiasAnualesInversion, DiasAnualesMov, NivelCiti,
              EntidadCiti);
  // The fields were filled without the setters and now match the row, so an Update straight after
  // a load writes nothing.
  limpiaMarcas();
}

void cEmpresa::Find() {
  // Without a positive id there is no query, and the other fields keep their present values; they
  // are not cleared.
  if (EmpresaID <= 0) return;
  // The select list follows the order Fill reads. Names do not always match the fields: the column
  // for CobraDiaInicial is cobrardiainicial, with an extra r.
  buscaRegistro(*this,
                sqlf("SELECT empresaid,domicilioid,cuentaid,nombrecaja,rfccaja,"
                     "sucid,historial,interesminimo,formatocuenta,aplicareciprocidad,"
                     "gerente,presidenteadmon,contador,direccioncaja,contadorsucursal,"
                     "niveloperaciones,lineasiniciales,iniciadevengamiento,generasocio,"
                     "calculaisrinversion,inversionexenta,porcentajeisrinversion,"
                     "ccpresidente,ccvicepresidente,ccoficial,ccanalista,ccsecretario,"
                     "bonificaenpagopuntual,porcentajebonifica,preguntaperiodo,sabana,iva,"
                     "reciboconquery,altasucursales,cobrardiainicial,diasanualesprestamo,"
                     "diasanualesinversion,diasanualesmov,nivelciti,entidadciti"
                     " FROM empresa where empresaid=%i;",
                     EmpresaID),
                Traza::Si);
}

// Reports a missing value by throwing ErrorTexto, and otherwise returns true; it does not return
// false. Just the first failure in table order is told: with NombreCaja and Gerente both empty,
// the user hears about the name, and about the manager on the next try. Fields without a row here,
// such as Historial and NivelCiti, may be saved empty.
bool cEmpresa::Check() const {
  // The conditions are all evaluated while the array is built, before the loop looks at the first.
  // The order of the rows is therefore the order of the messages, not of the work. Counts of days
  // per year must be above 0, whereas settings such as Sabana may be 0.
  const struct {
    bool falta;
    const char* mensaje;
  } pruebas[] = {
      {!*NombreCaja, "Falta la capturar el nombre de la caja"},
      {!*RFCCaja, "Falta capturar el rfc de la caja"},
      {!*SucID, "No ha especificado"},
      {InteresMinimo <= 0, "No ha especificado el interes mimino "},
      // No test of the ledger account (CuentaID): the company window neither
      // shows nor writes it, and a row without one must still be saved.
      {!*FormatoCuenta, "No ha especificado el formato de la cuenta"},
      {!*AplicaReciprocidad, "No ha especificado si aplica reprocidad"},
      {!*Gerente, "No ha especificado el gerente"},
      {!*PresidenteAdmon, "No ha especificado el presidente de administracion"},
      {!*Contador, "No ha especificado el contador"},
      {!*DireccionCaja, "No ha especificado la direccion de la caja"},
      {!*ContadorSucursal, "No ha especificado el contador de la sucursal"},
      {!*NivelOperaciones, "No ha especificado el nivel de operaciones"},
      {LineasIniciales <= 0, "No ha especificado las lineas iniciales "},
      {getInversionExenta() < Dinero(), "No ha especificado la inversion exenta"},
      {PorcentajeIsrInversion <= 0, "No ha especificado el porcentaje del isr "},
      {!*CcPresidente, "Falta capturar el presidente"},
      {!*CcVicePresidente, "Falta capturar el vicepresidente"},
      {!*CcOficial, "Falta capturar el oficial"},
      {!*CcAnalista, "Falta capturar el analista"},
      {!*CcSecretario, "Falta capturar el secretario"},
      {BonificaEnPagoPuntual < 0, "No ha especificado si bonifica en pago puntual"},
      {PorcentajeBonifica < 0, "No ha especificado el porcentaje que bonifica"},
      {PreguntaPeriodo < 0, "No ha especificado si pregunta periodo"},
      {Sabana < 0, "No ha especificado la sabana"},
      {Iva < 0, "No ha especificado el iva"},
      {ReciboConQuery < 0, "No ha especificado si recibo con query"},
      {AltaSucursales < 0, "No ha especificado el alta de sucursales"},
      {CobraDiaInicial < 0, "No ha especificado si cobra el dia inicial"},
      {DiasAnualesPrestamo <= 0, "No ha especificado los dias anuales de prestamo"},
      {DiasAnualesInversion <= 0, "No ha especificado los dias anuales de inversion"},
      {DiasAnualesMov <= 0, "No ha especificado los dias anuales de movimiento"},
  };
  for (const auto& prueba : pruebas)
    if (prueba.falta) throw ErrorTexto(prueba.mensaje);
  return true;
}

namespace {

// A company row that is not there is a failure, not a save of nothing.
void exigeUnaFila(PGresult* resultado) {
  // PQcmdTuples gives the affected-row count as text, hence the comparison with "1". An EmpresaID
  // that has no row gives "0" and throws. PostgreSQL counts a matched row even when its values
  // stay the same, so the second statement of Update also gives "1".
  if (std::strcmp(PQcmdTuples(resultado), "1") != 0)
    throw ErrorTexto("No estan capturados los parametros de la empresa");
}

}  // namespace

// Both statements name the company row, so a table with other rows keeps
// them as they are.
void cEmpresa::Update() {
  // DataChanged is tested first, so an unchanged record is not checked and cannot throw here, even
  // when it has empty fields.
  if (!DataChanged || !Check()) return;
  // Opened after the early return, so a call with nothing to do starts no transaction. It covers
  // both statements, and an exception from either leaves before Confirma.
  Transaccion transaccion;
  // EmpresaID is passed twice, as the new value and in the condition, so the key itself cannot
  // change. DomicilioID and CuentaID are in neither statement, and the row keeps its stored values
  // for them. The date travels as text cut to ten characters, the length of 00/00/0000, and
  // textoafecha converts it in the database. The arguments must keep the order of the
  // placeholders.
  ejecutaEscritura(
      sqlf("update empresa set empresaid=%i,  nombrecaja='%s',  rfccaja='%s',  sucid='%s',  historial='%s',  "
           "interesminimo=%m,  formatocuenta='%s',  aplicareciprocidad='%s',  gerente='%s',  "
           "presidenteadmon='%s',  contador='%s',  direccioncaja='%s',  contadorsucursal='%s',  "
           "niveloperaciones='%s',  lineasiniciales=%i,  iniciadevengamiento=textoafecha('%.10s'),  "
           "generasocio='%s',  "
           "calculaisrinversion=%i,  inversionexenta=%m,  porcentajeisrinversion=%m,  ccpresidente='%s',  "
           "ccvicepresidente='%s',  ccoficial='%s',  ccanalista='%s',  ccsecretario='%s',  "
           "bonificaenpagopuntual=%i,  porcentajebonifica=%m,  preguntaperiodo=%i,  sabana=%i,  iva=%m,  "
           "nivelciti='%s',  entidadciti='%s' where empresaid=%i;",
           EmpresaID, NombreCaja, RFCCaja, SucID, Historial, InteresMinimo, FormatoCuenta, AplicaReciprocidad,
           Gerente, PresidenteAdmon, Contador, DireccionCaja, ContadorSucursal, NivelOperaciones,
           LineasIniciales, IniciaDevengamiento.AsChar(), GeneraSocio, CalculaIsrInversion,
           comoDinero(InversionExenta), PorcentajeIsrInversion, CcPresidente, CcVicePresidente, CcOficial,
           CcAnalista, CcSecretario, BonificaEnPagoPuntual, PorcentajeBonifica, PreguntaPeriodo, Sabana, Iva,
           NivelCiti, EntidadCiti, EmpresaID),
      conexionDe(*this), Traza::Si, exigeUnaFila);
  // The six columns from reciboconquery to diasanualesmov are written here and not by the first
  // statement, so a failure here must undo that one too.
  ejecutaEscritura(sqlf("update empresa set reciboconquery=%i,altasucursales=%i,cobrardiainicial=%i,"
                        "diasanualesprestamo=%i,diasanualesinversion=%i,diasanualesmov=%i,nivelciti='%s',"
                        "entidadciti='%s' where empresaid=%i;",
                        ReciboConQuery, AltaSucursales, CobraDiaInicial, DiasAnualesPrestamo,
                        DiasAnualesInversion, DiasAnualesMov, NivelCiti, EntidadCiti, EmpresaID),
                   conexionDe(*this), Traza::Si, exigeUnaFila);
  // The marks are reset only after the commit. If a statement or the commit throws, DataChanged
  // stays true and a new call to Update tries the whole save again.
  transaccion.Confirma();
  limpiaMarcas();
}

void cEmpresa::AddNew() {
  // One database call carries the values, so there is no pair of statements to hold together as in
  // Update. The arguments are positional and follow the field order used by Fill up to
  // DiasAnualesMov; two neighbours of the same type, such as CcOficial and CcAnalista, could be
  // swapped without an error. InversionExenta goes through comoDinero, as it does in Update.
  escribeRegistro(
      *this,
      sqlf("select spiempresa(%i,%i,'%s','%s','%s','%s','%s',%m,'%s','%s','%s','%s','%s','%s','%s','%s',%i,"
           "'%.10s','%s',%i,%m,%m,'%s','%s','%s','%s','%s',%i,%m,%i,%i,%m,%i,%i,%i,%i,%i,%i);",
           EmpresaID, DomicilioID, CuentaID, NombreCaja, RFCCaja, SucID, Historial, InteresMinimo,
           FormatoCuenta, AplicaReciprocidad, Gerente, PresidenteAdmon, Contador, DireccionCaja,
           ContadorSucursal, NivelOperaciones, LineasIniciales, IniciaDevengamiento.AsChar(), GeneraSocio,
           CalculaIsrInversion, comoDinero(InversionExenta), PorcentajeIsrInversion, CcPresidente,
           CcVicePresidente, CcOficial, CcAnalista, CcSecretario, BonificaEnPagoPuntual, PorcentajeBonifica,
           PreguntaPeriodo, Sabana, Iva, ReciboConQuery, AltaSucursales, CobraDiaInicial, DiasAnualesPrestamo,
           DiasAnualesInversion, DiasAnualesMov),
      Traza::Si);
}

void cEmpresa::Delete() {
  // Zero is the id Clear leaves, so deleting a cleared record does nothing.
  if (EmpresaID == 0) return;
  // exigeUnaFila is not passed: for a SELECT, PQcmdTuples counts the rows returned, not the rows
  // deleted. The fields in memory stay as they were after the call.
  ejecutaEscritura(sqlf("SELECT spdempresa(%i);", EmpresaID), conexionDe(*this), Traza::Si);
}
