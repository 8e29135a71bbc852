/*
 * Exercises the credit application cSolicitudPrestamo from its check in memory to the loan or
 * credit line it generates. The first tests need no database and work on a record alone. The rest
 * use a fixture that adds a city, a neighbourhood and an officer's rights to the loan database,
 * builds applications with nueva and guardada, and reads the tables through comoAdmin to see what
 * was really stored. Generation needs an order of steps: the application is stored with its
 * resolution first and then given the window's values in a DatosGeneracion. Later tests cover the
 * attached sheet, the printed texts and the searches, whose results travel through global
 * variables.
 */
#include "loans/solicitudprestamo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "foundation/conexiones.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamobd.h"
#include "loans/wbusquedasolicitud.h"
#include "members/catalogo_socios.h"
#include "support/captura.h"
#include "support/ventanas.h"

namespace {

// Runs the action and returns the text of the ErrorTexto it throws, or an empty string when it
// ends normally, so that passing and being refused can be compared in the same way. An exception
// of another type is not caught here.
std::string mensajeDe(const std::function<void()>& accion) {
  try {
    accion();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// An application whose check passes: a monthly calendar on day 10.
void llenaValida(cSolicitudPrestamo& s, long socioId = 1, long sujetoId = 1) {
  s.setSocioID(socioId);
  s.setSujetoID(sujetoId);
  s.setTipoPrestamoID("F");
  s.setClaveFinalidad("CON");
  s.setClaveGarantia("HIP");
  s.setAbonosPropuestos(12);
  // A calendar is either a day of the month with a number of months, or a number of days. This one
  // is of the first kind, so a case that wants the second must set both of these back to 0.
  s.setDia_Mes_Cobro(10);
  s.setMeses_De_Cobro(1);
}

// One row of the table below. cambia alters a record that llenaValida has just filled, so a
// message that appears comes from that change alone.
struct CasoCheck {
  const char* caso;
  std::function<void(cSolicitudPrestamo&)> cambia;
  const char* mensaje;  // empty: the check passes
};

// Each refusal is provoked from a valid record, so a rule that stopped working would show up as an
// empty message under its case's name.
TEST(CheckDeSolicitud, CadaReglaEnSuOrden) {
  const std::vector<CasoCheck> casos = {
      {"sin socio", [](cSolicitudPrestamo& s) { s.setSocioID(0); }, "No se seleccionado al Socio"},
      {"sin sujeto", [](cSolicitudPrestamo& s) { s.setSujetoID(0); }, "No ha seleccionado al Sujeto"},
      {"sin tipo", [](cSolicitudPrestamo& s) { s.setTipoPrestamoID(""); },
       "No se ha seleccionado el tipo de prestamo"},
      {"sin finalidad", [](cSolicitudPrestamo& s) { s.setClaveFinalidad(""); },
       "No se ha seleccionado la finalidad"},
      {"sin garantia", [](cSolicitudPrestamo& s) { s.setClaveGarantia(""); },
       "No se ha seleccionado la garantia"},
      {"sin abonos", [](cSolicitudPrestamo& s) { s.setAbonosPropuestos(0); },
       "No ha especificado el número de abonos"},
      {"meses sin dia",
       [](cSolicitudPrestamo& s) {
         // A period of two months without a day of the month does not say when a payment falls
         // due.
         s.setDia_Mes_Cobro(0);
         s.setMeses_De_Cobro(2);
       },
       "No ha especificado el dia de cobro"},
      {"dias y meses",
       [](cSolicitudPrestamo& s) {
         // Meses_De_Cobro keeps the 1 from llenaValida, so the 14 days collide with a period in
         // months. The collision is what gets reported, although the day is 0 as well.
         s.setDia_Mes_Cobro(0);
         s.setDias_De_Cobro(14);
       },
       "Debe especificar o periodo en dias o meses de cobro no ambos"},
      {"dia sin meses", [](cSolicitudPrestamo& s) { s.setMeses_De_Cobro(0); },
       "Debe especificar cada cuantos meses es el pago"},
      {"domicilio", [](cSolicitudPrestamo& s) { s.setTiempoEnDomicilio(-1); },
       "No ha especificado el Tiempo viviendo en el domicilio"},
      {"trabajo", [](cSolicitudPrestamo& s) { s.setTiempoEnTrabajo(-1); },
       "No ha especificado el Tiempo en el trabajo actual"},
      {"dependientes", [](cSolicitudPrestamo& s) { s.setDependientesEconomicos(-1); },
       "No ha especificado el no. de dependientes economicos"},
      {"buro", [](cSolicitudPrestamo& s) { s.setCalificacionBuro(-1); },
       "No ha especificado la calificación en el buro de crédito"},
      {"dia 10 cada mes", [](cSolicitudPrestamo&) {}, ""},
      {"ceros en 10 a 13",
       [](cSolicitudPrestamo& s) {
         // Zero is a valid answer in these four fields; the value that counts as not specified is
         // the -1 of the cases above.
         s.setTiempoEnDomicilio(0);
         s.setTiempoEnTrabajo(0);
         s.setDependientesEconomicos(0);
         s.setCalificacionBuro(0);
       },
       ""},
      {"cada 14 dias",
       [](cSolicitudPrestamo& s) {
         // With both month fields at 0 the 14 days stand alone, which is the other valid kind of
         // calendar.
         s.setDia_Mes_Cobro(0);
         s.setMeses_De_Cobro(0);
         s.setDias_De_Cobro(14);
       },
       ""},
  };
  for (const CasoCheck& caso : casos) {
    // A fresh record for each case, since one case's change would otherwise carry over into the
    // next.
    cSolicitudPrestamo s;
    llenaValida(s);
    caso.cambia(s);
    EXPECT_EQ(mensajeDe([&] { s.Check(); }), caso.mensaje) << caso.caso;
  }
  // Several faults at once: the first in order is the one reported.
  cSolicitudPrestamo vacia;
  EXPECT_EQ(mensajeDe([&] { vacia.Check(); }), "No se seleccionado al Socio");
}

TEST(CheckDeSolicitud, LasNotasNoMarcanCambioYUnaFechaVaciaSi) {
  cSolicitudPrestamo s;
  s.setObsIngresos("nota");
  s.setObservaciones("otra");
  EXPECT_FALSE(s.getDataChanged());
  // A new record already holds 0, so this set changes nothing.
  s.setMontoSolicitado(0);
  EXPECT_FALSE(s.getDataChanged());
  // The flag goes up for an empty date even though this record never held another one.
  s.setFechaComite(date(""));
  EXPECT_TRUE(s.getDataChanged());
}

// The loan fixture's type, member and a city with a neighbourhood for the
// work address; the program's connection logged in as an officer holding
// the application's module, and the generation right unless a test takes
// it away.
class SolicitudBD : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    // The city hangs from a state, and the neighbourhood below from the city and a settlement
    // type. Each statement inserts the parent in a WITH, uses its id for the child and returns the
    // child's id, so the city has to come first.
    ciudad = std::stoi(consulta(
        "with e as (insert into estadomex (claveestadomex, nombreestadomex) values ('OAX', 'Oaxaca') "
        "returning estadomexid) insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) "
        "select estadomexid, '067', 'Oaxaca' from e returning ciudadmexid"));
    colonia = std::stol(consulta(
        "with t as (insert into tipoasentamiento (asentamiento) values ('Colonia') returning "
        "tipoasentamientoid) insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) "
        "select " +
        std::to_string(ciudad) + ", 'Centro', 68000, tipoasentamientoid from t returning coloniaid"));
    // The person behind the member. Tests compare it with the application's SujetoID, which points
    // to another person once the application is stored.
    sujetoSocio = std::stol(valor("select sujetoid from socio where socioid = " + std::to_string(socioId)));
    // A loan officer holding the application and generation modules.
    oficial = creaUsuario("of");
    otorgaModulos(oficial, {"0310", "2972"});
    // The role changes last, when the rows and the rights are in place. From here on the program
    // works as the officer, and the tests look at the tables through comoAdmin.
    actuaComo(oficial);
  }

  // As the superuser, whatever the session's role.
  std::string comoAdmin(const std::string& sql) { return consulta(sql); }

  // What two statements answer when the second is sent, on a connection
  // of its own, while the first one's transaction is still open.
  std::pair<std::string, std::string> alMismoTiempo(const std::string& primera, const std::string& segunda) {
    // Two connections are needed because a single one cannot keep a transaction open and run
    // another statement outside it. They are new, so each must be pointed at the test's schema
    // before it can find the tables.
    ConexionPropia a = conecta(), b = conecta();
    const std::string ruta = std::string("set search_path to ") + esquema() + ", public";
    for (PGconn* c : {a.get(), b.get()}) PQclear(PQexec(c, ruta.c_str()));
    PQclear(PQexec(a.get(), "begin"));
    // Runs inside the open transaction, so the locks it takes are held until the commit below.
    PGresult* ra = PQexec(a.get(), primera.c_str());
    EXPECT_EQ(PQresultStatus(ra), PGRES_TUPLES_OK) << PQresultErrorMessage(ra);
    const std::string uno = PQntuples(ra) ? PQgetvalue(ra, 0, 0) : "";
    PQclear(ra);
    // Sent without waiting for the answer. If the second statement has to wait for a lock of the
    // first, a blocking PQexec here would never return, because the commit that frees the lock
    // comes after it.
    EXPECT_TRUE(PQsendQuery(b.get(), segunda.c_str()));
    PQclear(PQexec(a.get(), "commit"));
    // Blocks until the second statement answers. libpq wants results read until it returns null,
    // which is what the loop further down does.
    PGresult* rb = PQgetResult(b.get());
    EXPECT_EQ(PQresultStatus(rb), PGRES_TUPLES_OK) << PQresultErrorMessage(rb);
    const std::string dos = PQntuples(rb) ? PQgetvalue(rb, 0, 0) : "";
    PQclear(rb);
    while (PGresult* resto = PQgetResult(b.get())) PQclear(resto);
    return {uno, dos};
  }

  // Fills the work address with the fixture's own city and neighbourhood. A test that needs an
  // incomplete address clears a field afterwards.
  void domicilioCompleto(cSolicitudPrestamo& s) const {
    s.DomicilioTrabajo.setCiudadMexID(ciudad);
    s.DomicilioTrabajo.setColoniaID(colonia);
    s.DomicilioTrabajo.setColonia("Centro");
    s.DomicilioTrabajo.setCalle("Independencia");
    s.DomicilioTrabajo.setNumero_Ext("12");
    s.DomicilioTrabajo.setCodPostal(68000);
  }

  // A new application of the fixture's member, ready to store.
  void nueva(cSolicitudPrestamo& s) const {
    s.setIsNew(true);
    // The fixture's real ids replace the default 1 of llenaValida, which serves only for checks
    // that never reach the database.
    llenaValida(s, socioId, sujetoSocio);
    s.setMontoSolicitado(10000);
    s.setTasaNormal(24);
    s.setTasaMoratorio(36);
    s.setFechaSolicitud(date("2027-01-01"));
    s.setEmpresaTrabaja("Mezcales del Valle");
    domicilioCompleto(s);
  }

  // Builds a guarantor in memory; it reaches the database when the application whose list holds it
  // is saved. Number 1 is called Ana and any other Luis, so two of them can be told apart.
  cAval aval(int numero) const {
    cAval a;
    a.setIsNew(true);
    a.setNoAval(numero);
    a.setPorcentajeAvala(50);
    a.setRelacionConSocio("Hermano");
    a.setPaterno("Lopez");
    a.setNombre(numero == 1 ? "Ana" : "Luis");
    a.setCiudadMexID(ciudad);
    a.setColoniaID(colonia);
    a.setCalle("Hidalgo");
    a.setGenero(1);
    a.setEstadoCivil(0);
    a.setTipoVivienda(0);
    a.setTiempoEnTrabajo(1);
    a.setCalificacionBuro(0);
    return a;
  }

  // A stored application with the resolution given.
  void guardada(cSolicitudPrestamo& s, int resolucion, int avales = 0) {
    nueva(s);
    // The tests use 0 for pending, 1 for refused and 2 for authorised; only the last can lead to a
    // loan or a line.
    s.setResolucionID(resolucion);
    // The guarantors go into the list before AddNew, which stores them along with the application.
    for (int i = 1; i <= avales; ++i) s.Avales.Insertar(aval(i));
    s.AddNew();
  }

  // The window's values for the fixture's monthly loan of 10,000.00.
  DatosGeneracion datos(const char* referencia = "PR00000001") const {
    DatosGeneracion g;
    g.claveSocio = "0001";
    g.referencia = referencia;
    // In cents: 1,000,000 are 10,000.00, the amount that nueva asks for.
    g.monto = Dinero::deCentavos(1000000);
    g.abonos = 12;
    g.tipoPrestamo = "F";
    g.finalidad = "CON";
    g.garantia = "HIP";
    g.tasaNormal = 24;
    g.tasaMoratoria = 36;
    g.mesesDeCobro = 1;
    // Day 1, while the application itself says 10, so the stored loan shows that its calendar
    // comes from these values and not from the application.
    g.diaMesCobro = 1;
    g.entrega = date("2027-01-01");
    // The first of 12 monthly payments: the eleventh falls on 1 December 2027 and the twelfth on 1
    // January 2028, the due date expected of the generated loan.
    g.primerPago = date("2027-02-01");
    return g;
  }

  // Set by SetUp: the ids of the stored city, neighbourhood and member's person, and the officer's
  // user name.
  int ciudad = 0;
  long colonia = 0;
  long sujetoSocio = 0;
  std::string oficial;
};

// The money values all differ, so an amount written to or read from another amount's column would
// show. What was saved is read back through a second object.
TEST_F(SolicitudBD, GuardarYLeerDevuelveCadaColumna) {
  cSolicitudPrestamo s;
  nueva(s);
  s.setSueldo(1000.10);
  s.setSueldoConyuge(2000.20);
  s.setOtrosIngresos(300.30);
  // The totals agree with their parts: 1000.10 + 2000.20 + 300.30 = 3300.60 of income, 400.40 +
  // 50.50 + 60.60 = 511.50 of expenses, and 3300.60 - 511.50 = 2789.10 left to pay with.
  s.setTotalIngresos(3300.60);
  s.setGastosOrdinarios(400.40);
  s.setOtrosGastos(50.50);
  s.setOtrosAbonos(60.60);
  s.setTotalEgresos(511.50);
  s.setCapacidadPago(2789.10);
  s.setValorPropiedades(150000);
  s.setTotalDeudas(7000.70);
  s.setPeriodoPagoID(3);
  s.setFechaResultado(date("2027-01-05"));
  s.setFechaEntrega(date("2027-01-06"));
  s.setActaNo("ACTA-7");
  // An empty date must be stored as null, and it reads back as 0000-00-00.
  s.setFechaComite(date(""));
  s.setResolucionID(1);
  s.setEntregado(1);
  s.setUsuarioID("oficial");
  s.setPrimerPago(date("2027-02-10"));
  const std::string empresa = "Mezcales y Artesanias del Valle de Oaxaca, S.A. CV";  // 50 characters
  ASSERT_EQ(empresa.size(), 50u);
  s.setEmpresaTrabaja(empresa.c_str());
  s.setJefeDirecto("Ing. Ruiz");
  s.setVerificado(1);
  s.setObsInvestigacion("vive con sus padres");
  // The quote and the line break must come through the SQL text unchanged; the same goes for the
  // quotes in ObsIngresos.
  s.setObservaciones("D'Artagnan firmo\nen segunda linea");
  s.setPresidente("Presidente P");
  s.setVicePresidente("Vice V");
  s.setOficialCredito("Oficial O");
  s.setAnalistaCredito("Analista A");
  s.setSecretario("Secretario S");
  s.setObsIngresos("ingresos 'comprobados'");
  s.setTiempoEnDomicilio(5);
  s.setTiempoEnTrabajo(6);
  s.setDependientesEconomicos(2);
  s.setCalificacionBuro(640);
  s.setGrupo("Grupo Norte");
  s.setContratoGrupo(17);
  s.setFolioprocampo("FOLIO-9");
  s.setNohectareas(3.5);
  s.setCredxhec(1200.5);
  s.setComxhec(10.25);
  s.setComxch(5.75);
  s.setInteres(99.99);
  s.setMontoentregado(4100.1);
  s.setComasesor(12.34);
  s.setMontoprocampo(4500);
  s.setDiadecorte(5);
  s.setPorcentajepagominimo(7.5);
  s.setDiadepago(20);
  s.setGastoscobranza(45.67);
  s.setLimitedecredito(0);
  s.AddNew();
  ASSERT_GT(s.getSolicitudPrestamoID(), 0);
  EXPECT_FALSE(s.IsNew());
  EXPECT_FALSE(s.getDataChanged());
  EXPECT_EQ(comoAdmin("select fechacomite is null from solicitudprestamo"), "t");
  // The employer becomes a person row whose nombre holds the first 40 of the 50 characters. The
  // application itself must still give back all 50.
  EXPECT_EQ(comoAdmin("select nombre from sujeto where sujetoid = " + std::to_string(s.getSujetoID())),
            empresa.substr(0, 40));
  // After saving, SujetoID is the employer's person and no longer the member's, which nueva had
  // put there.
  EXPECT_NE(s.getSujetoID(), sujetoSocio);

  cSolicitudPrestamo l;
  // Find searches by application number. A separate object is used so that the values below come
  // from the database and not from what s still holds in memory.
  l.setNoSolicitud(s.getNoSolicitud());
  l.Find();
  ASSERT_FALSE(l.IsNew());
  EXPECT_EQ(l.getSolicitudPrestamoID(), s.getSolicitudPrestamoID());
  EXPECT_EQ(l.getSocioID(), socioId);
  EXPECT_EQ(l.getSujetoID(), s.getSujetoID());
  EXPECT_STREQ(l.getTipoPrestamoID(), "F");
  EXPECT_STREQ(l.getClaveFinalidad(), "CON");
  EXPECT_STREQ(l.getClaveGarantia(), "HIP");
  EXPECT_EQ(l.getDomicilioID(), s.getDomicilioID());
  EXPECT_EQ(l.getNoSolicitud(), s.getNoSolicitud());
  EXPECT_STREQ(l.getFechaSolicitud().AsChar(), "2027-01-01");
  const std::vector<std::pair<Dinero, const char*>> montos = {
      {l.getSueldo(), "1000.10"},
      {l.getSueldoConyuge(), "2000.20"},
      {l.getOtrosIngresos(), "300.30"},
      {l.getTotalIngresos(), "3300.60"},
      {l.getGastosOrdinarios(), "400.40"},
      {l.getOtrosGastos(), "50.50"},
      {l.getOtrosAbonos(), "60.60"},
      {l.getTotalEgresos(), "511.50"},
      {l.getCapacidadPago(), "2789.10"},
      {l.getValorPropiedades(), "150000.00"},
      {l.getTotalDeudas(), "7000.70"},
      {l.getMontoSolicitado(), "10000.00"},
      {l.getCredxhec(), "1200.50"},
      {l.getComxhec(), "10.25"},
      {l.getComxch(), "5.75"},
      {l.getInteres(), "99.99"},
      {l.getMontoentregado(), "4100.10"},
      {l.getComasesor(), "12.34"},
      {l.getMontoprocampo(), "4500.00"},
      {l.getGastoscobranza(), "45.67"},
      {l.getLimitedecredito(), "0.00"},
  };
  // The index is printed with a failure, since the rows of the table carry no names.
  for (size_t i = 0; i < montos.size(); ++i) EXPECT_EQ(montos[i].first.sql(), montos[i].second) << i;
  const std::vector<std::pair<double, double>> tasas = {
      {l.getTasaNormal(), 24},
      {l.getTasaMoratorio(), 36},
      {l.getNohectareas(), 3.5},
      {l.getPorcentajepagominimo(), 7.5},
  };
  for (size_t i = 0; i < tasas.size(); ++i) EXPECT_DOUBLE_EQ(tasas[i].first, tasas[i].second) << i;
  const std::vector<std::pair<int, int>> enteros = {
      {l.getAbonosPropuestos(), 12},  {l.getPeriodoPagoID(), 3},   {l.getResolucionID(), 1},
      {l.getEntregado(), 1},          {l.getVerificado(), 1},      {l.getDias_De_Cobro(), 0},
      {l.getMeses_De_Cobro(), 1},     {l.getDia_Mes_Cobro(), 10},  {l.getEstatus(), 0},
      {l.getTiempoEnDomicilio(), 5},  {l.getTiempoEnTrabajo(), 6}, {l.getDependientesEconomicos(), 2},
      {l.getCalificacionBuro(), 640}, {l.getContratoGrupo(), 17},  {l.getDiadecorte(), 5},
      {l.getDiadepago(), 20},
  };
  for (size_t i = 0; i < enteros.size(); ++i) EXPECT_EQ(enteros[i].first, enteros[i].second) << i;
  EXPECT_STREQ(l.getFechaResultado().AsChar(), "2027-01-05");
  EXPECT_STREQ(l.getFechaEntrega().AsChar(), "2027-01-06");
  EXPECT_STREQ(l.getFechaComite().AsChar(), "0000-00-00");
  EXPECT_STREQ(l.getPrimerPago().AsChar(), "2027-02-10");
  EXPECT_STREQ(l.getActaNo(), "ACTA-7");
  // Recorded as the session's user, whatever user the record sent.
  EXPECT_STREQ(l.getUsuarioID(), oficial.substr(0, 20).c_str());
  // Compared up to 20 characters, the most that is expected back of a user name; substr leaves a
  // shorter one whole.
  EXPECT_STREQ(l.getLastUsuarioID(), oficial.substr(0, 20).c_str());
  EXPECT_STREQ(l.getEmpresaTrabaja(), empresa.c_str());
  EXPECT_STREQ(l.getJefeDirecto(), "Ing. Ruiz");
  EXPECT_EQ(l.getObsInvestigacion(), "vive con sus padres");
  EXPECT_EQ(l.getObservaciones(), "D'Artagnan firmo\nen segunda linea");
  EXPECT_EQ(l.getObsIngresos(), "ingresos 'comprobados'");
  EXPECT_STREQ(l.getPresidente(), "Presidente P");
  EXPECT_STREQ(l.getVicePresidente(), "Vice V");
  EXPECT_STREQ(l.getOficialCredito(), "Oficial O");
  EXPECT_STREQ(l.getAnalistaCredito(), "Analista A");
  EXPECT_STREQ(l.getSecretario(), "Secretario S");
  EXPECT_STREQ(l.getGrupo(), "Grupo Norte");
  EXPECT_STREQ(l.getFolioprocampo(), "FOLIO-9");
  EXPECT_STREQ(l.DomicilioTrabajo.getCalle(), "Independencia");
  EXPECT_EQ(l.DomicilioTrabajo.getCiudadMexID(), ciudad);
  // The qualified call asks the base class, which shows that Find filled in the member's part of
  // the object too.
  EXPECT_EQ(l.cSocio::getSocioID(), socioId);
}

// A second save, and a save of an application never stored, each write
// one application and one employer, and never the applicant's person.
TEST_F(SolicitudBD, UnSegundoGuardadoActualizaSinInsertarDeNuevo) {
  cSolicitudPrestamo s;
  nueva(s);
  s.Avales.Insertar(aval(1));
  s.AddNew();
  // Counted after the first save, so the employer is already included and the later saves must add
  // nobody.
  const std::string personas = comoAdmin("select count(*) from sujeto");
  s.setMontoSolicitado(12000);
  s.setEmpresaTrabaja("Otra Empresa");
  // On an application already stored, AddNew updates its row: there is still one, now with
  // 12000.00.
  s.AddNew();
  s.Update();
  EXPECT_EQ(comoAdmin("select count(*) || ' ' || max(montosolicitado) from solicitudprestamo"), "1 12000.00");
  EXPECT_EQ(comoAdmin("select count(*) from avales"), "1");
  EXPECT_EQ(comoAdmin("select count(*) from sujeto"), personas);
  EXPECT_EQ(comoAdmin("select razonsocial from sujeto where sujetoid = " + std::to_string(s.getSujetoID())),
            "Otra Empresa");

  cSolicitudPrestamo nunca;
  nueva(nunca);
  // Update on an application never stored inserts it, which makes two rows in all.
  nunca.Update();
  EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo"), "2");
  // If the employer's name had been written over the applicant's person, this would no longer be
  // Juan.
  EXPECT_EQ(comoAdmin("select nombre from sujeto where sujetoid = " + std::to_string(sujetoSocio)), "Juan");
}

TEST_F(SolicitudBD, UnDomicilioSinCiudadNoDejaNadaYElReintentoGuardaUnaVez) {
  cSolicitudPrestamo s;
  nueva(s);
  // The address fails on its city while the rest of the application is complete, so whatever was
  // stored before the failure has to be undone.
  s.DomicilioTrabajo.setCiudadMexID(0);
  const std::string personas = comoAdmin("select count(*) from sujeto");
  EXPECT_EQ(mensajeDe([&] { s.AddNew(); }), "Trabajo: No se especifico la ciudad");
  EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo"), "0");
  EXPECT_EQ(comoAdmin("select count(*) from sujeto"), personas);
  // The object goes back as well: no id, the member's person again and the change still pending.
  // Otherwise the retry would take the application for one already stored.
  EXPECT_EQ(s.getSolicitudPrestamoID(), 0);
  EXPECT_EQ(s.getSujetoID(), sujetoSocio);
  EXPECT_TRUE(s.getDataChanged());

  s.DomicilioTrabajo.setCiudadMexID(ciudad);
  s.AddNew();
  EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo"), "1");
  // One person more than at the start, the employer of the successful save; the failed attempt
  // left none behind.
  EXPECT_EQ(comoAdmin("select count(*) from sujeto"), std::to_string(std::stol(personas) + 1));
  EXPECT_EQ(
      comoAdmin("select count(*) from domicilio where domicilioid = " + std::to_string(s.getDomicilioID())),
      "1");
}

TEST_F(SolicitudBD, LosNumerosSonDistintosYLaVistaPreviaNoCambiaNada) {
  cSolicitudPrestamo s;
  // Asking for the next number is a preview. Two calls both give 1 and the counter stays at 0,
  // because the number is taken when the application is inserted.
  EXPECT_EQ(s.NextSolicitudPrestamo(), 1);
  EXPECT_EQ(s.NextSolicitudPrestamo(), 1);
  EXPECT_EQ(comoAdmin("select ultimo from contadorsolicitudes"), "0");

  // Two officers insert at once: the second waits for the first's counter.
  const std::string alta = sqlf(
      "select "
      "spisolicitudprestamo(0,%li,%li,'F','CON','HIP',0,1,'2027-01-01',0,0,0,0,0,0,0,0,0,0,"
      "0,12,1000,0,24,36,'','','',NULL,0,0)",
      socioId, sujetoSocio);
  // The same insert goes out on both connections and each answers with an id, which nosolicitudp
  // turns into the application's number.
  const auto [primero, segundo] = alMismoTiempo(alta, alta);
  EXPECT_EQ(comoAdmin("select nosolicitudp(" + primero + ")"), "1");
  EXPECT_EQ(comoAdmin("select nosolicitudp(" + segundo + ")"), "2");
}

TEST_F(SolicitudBD, CancelarLaMarcaYYaNoSeGuarda) {
  cSolicitudPrestamo s;
  guardada(s, 2);
  s.Cancelar();
  EXPECT_EQ(s.getEstatus(), 2);
  EXPECT_EQ(comoAdmin("select estatus from solicitudprestamo"), "2");
  // The object knows that it is cancelled, so the refusal carries the exact short text. The table
  // below still shows 10000.00 and not this 1.
  s.setMontoSolicitado(1);
  EXPECT_EQ(mensajeDe([&] { s.Update(); }), "La solicitud esta cancelada");
  // Read again, it is refused by the server as well.
  cSolicitudPrestamo otra;
  otra.setNoSolicitud(s.getNoSolicitud());
  otra.Find();
  // Setting the status back to 0 in memory hides the cancellation from the object, so this refusal
  // has to come from the stored row.
  otra.setEstatus(0);
  EXPECT_NE(mensajeDe([&] { otra.Update(); }).find("esta cancelada"), std::string::npos);
  EXPECT_EQ(comoAdmin("select estatus || ' ' || montosolicitado from solicitudprestamo"), "2 10000.00");
}

// One reason for not generating a loan: the resolution to store, a step to run before the attempt,
// and a piece of text that the error must contain.
struct CasoGeneracion {
  const char* caso;
  int resolucion;
  // Given the window's values for another loan.
  std::function<void(cSolicitudPrestamo&, const DatosGeneracion&)> antes;
  const char* mensaje;
};

TEST_F(SolicitudBD, SoloUnaSolicitudAutorizadaVigenteGeneraUnPrestamo) {
  const std::vector<CasoGeneracion> casos = {
      {"pendiente", 0, [](cSolicitudPrestamo&, const DatosGeneracion&) {}, "no esta autorizada"},
      {"rechazada", 1, [](cSolicitudPrestamo&, const DatosGeneracion&) {}, "no esta autorizada"},
      {"cancelada", 2, [](cSolicitudPrestamo& s, const DatosGeneracion&) { s.Cancelar(); }, "esta cancelada"},
      {"ya generada", 2, [](cSolicitudPrestamo& s, const DatosGeneracion& otro) { s.GeneraPrestamo(otro); },
       "Ya se genero"},
      {"sin referencia", 2, [](cSolicitudPrestamo&, const DatosGeneracion&) {},
       "No se especifico la referencia"},
  };
  for (const CasoGeneracion& caso : casos) {
    cSolicitudPrestamo s;
    guardada(s, caso.resolucion);
    // The step works with another reference. In the case already generated the first loan takes
    // PR00000009, so the refusal that follows cannot be put down to a repeated PR00000001.
    caso.antes(s, datos("PR00000009"));
    // Counted after the step, because in one case the step itself stores a loan.
    const std::string prestamos = comoAdmin("select count(*) from prestamos");
    s.setObsIngresos("cambio pendiente");
    // A pending change that must not reach the table when generating is refused. The change flag
    // must also stay up, so that the edit is not taken for saved.
    s.setSueldo(777);
    // Compared as std::string, because == between two char pointers would compare addresses and
    // not text.
    const std::string mensaje = mensajeDe(
        [&] { s.GeneraPrestamo(datos(std::string(caso.caso) == "sin referencia" ? "" : "PR00000001")); });
    EXPECT_NE(mensaje.find(caso.mensaje), std::string::npos) << caso.caso << ": " << mensaje;
    EXPECT_EQ(comoAdmin("select count(*) from prestamos"), prestamos) << caso.caso;
    EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo where sueldo = 777"), "0") << caso.caso;
    EXPECT_TRUE(s.getDataChanged()) << caso.caso;
  }
}

TEST_F(SolicitudBD, UnaSolicitudAutorizadaDaExactamenteUnPrestamoConSusAvales) {
  cSolicitudPrestamo s;
  guardada(s, 2, 2);
  s.setNoSolicitud(s.getNoSolicitud());
  // Read again before editing, so that the guarantors in the list are the stored ones.
  s.Find();
  // Item gives a copy to work on here, so the mark takes effect only once setItem puts it back.
  // Positions start at 0, so 1 is the second guarantor.
  cAval borrado = s.Avales.Item(1);
  borrado.setDeleted(true);
  s.Avales.setItem(borrado, 1);
  // Marking the guarantor goes through the list and not through a setter of the application, so
  // the test raises the flag itself.
  s.setDataChanged(true);
  const long id = s.GeneraPrestamo(datos());
  ASSERT_GT(id, 0);
  EXPECT_EQ(comoAdmin("select count(*) from prestamos"), "1");
  EXPECT_EQ(
      comoAdmin("select referenciaprestamo || ' ' || montoprestamo || ' ' || numero_de_amor || ' ' || "
                "tasa_normal || ' ' || tasa_moratoria || ' ' || meses_de_cobro || ' ' || dia_mes_cobro || "
                "' ' || fecha_otorga || ' ' || fecharegistro || ' ' || fecha_1er_pago || ' ' || "
                "fecha_vencimiento || ' ' || (solicitudprestamoid = " +
                std::to_string(s.getSolicitudPrestamoID()) + ") from prestamos"),
      "PR00000001 10000.00 12 24.0000 36.0000 1 1 2027-01-01 2027-01-01 2027-02-01 2028-01-01 true");
  // One row for each of the 12 instalments.
  EXPECT_EQ(comoAdmin("select count(*) from amortizaciones"), "12");
  // The guarantor kept is linked once; the one marked deleted is gone.
  EXPECT_EQ(comoAdmin("select count(*) || ' ' || count(*) filter (where prestamoid = " + std::to_string(id) +
                      ") from avales"),
            "1 1");
  // A second press is refused and stores nothing.
  EXPECT_NE(mensajeDe([&] { s.GeneraPrestamo(datos("PR00000002")); }).find("Ya se genero"),
            std::string::npos);
  EXPECT_EQ(comoAdmin("select count(*) from prestamos"), "1");
}

// An application under a group contract gives a loan of that contract, so
// the contract shows the member's amount; while the applicant is outside
// the contract's group no loan is generated.
TEST_F(SolicitudBD, ElPrestamoDeUnaSolicitudGrupalEsDelContrato) {
  // The contract belongs to a group that has no members yet, which is why the first attempt below
  // is refused.
  comoAdmin(
      "insert into cargogrupo (cargogrupoid, descripcion) values (1, 'Integrante');"
      "insert into grupo (grupo) values ('LOS PINOS');"
      "select spicontratogrupo((select grupoid from grupo), 0, 1, 'F', 12, 0, 1, 1, '2027-01-01', "
      "'2028-01-01',"
      " 10000, 10000, '')");
  const std::string contrato = comoAdmin("select contratogrupo from contratogrupo");
  cSolicitudPrestamo s;
  nueva(s);
  s.setResolucionID(2);
  s.setGrupo("LOS PINOS");
  s.setContratoGrupo(std::stoi(contrato));
  s.AddNew();
  EXPECT_NE(mensajeDe([&] {
              s.GeneraPrestamo(datos());
            }).find("El socio no es integrante del grupo del contrato " + contrato),
            std::string::npos);
  EXPECT_EQ(comoAdmin("select count(*) from prestamos"), "0");
  // Once the member has joined the group, the same object and the same values succeed, so the
  // refusal left the application fit for another try.
  comoAdmin("select spiintegrantegrupo((select grupoid from grupo), " + std::to_string(socioId) + ", 1)");
  ASSERT_GT(s.GeneraPrestamo(datos()), 0);
  EXPECT_EQ(comoAdmin("select count(*) from prestamos p join contratogrupo c using (contratogrupoid)"
                      " where c.contratogrupo = " +
                      contrato),
            "1");
  EXPECT_EQ(comoAdmin("select montoprestamo from spscontratogrupo(" + contrato + ")"), "10000.00");
}

// What no member can have is refused by the server in Spanish and stores
// nothing: a negative salary, 100,000 instalments.
TEST_F(SolicitudBD, ElServidorRechazaSueldoNegativoYCienMilAbonos) {
  // Each case spoils one field of an application that could otherwise be stored. 100,000
  // instalments go beyond the 1200 that the message names.
  const std::vector<std::pair<std::function<void(cSolicitudPrestamo&)>, std::string>> casos = {
      {[](cSolicitudPrestamo& s) { s.setSueldo(-1); }, "El sueldo no puede ser negativo"},
      {[](cSolicitudPrestamo& s) { s.setAbonosPropuestos(100000); },
       "El numero de amortizaciones no puede exceder 1200"},
  };
  for (const auto& [cambio, esperado] : casos) {
    cSolicitudPrestamo s;
    nueva(s);
    cambio(s);
    EXPECT_NE(mensajeDe([&] { s.AddNew(); }).find(esperado), std::string::npos) << esperado;
    EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo"), "0") << esperado;
  }
}

TEST_F(SolicitudBD, SinElDerechoDeGenerarNoSeGuardaNada) {
  cSolicitudPrestamo s;
  // Stored while the officer still holds the generation right, so that the refusals below concern
  // generating and not saving.
  guardada(s, 2);
  // The delete is wrapped in a WITH so that the statement answers with a row, as a plain select
  // does.
  comoAdmin(
      "with quitado as (delete from permisomodulo where clavemodulo = '2972' returning 1) "
      "select count(*) from quitado");
  s.setSueldo(555);
  EXPECT_NE(mensajeDe([&] { s.GeneraPrestamo(datos()); }).find("Acceso NO AUTORIZADO"), std::string::npos);
  DatosGeneracion linea = datos();
  // 10,000 cents, a limit of 100.00.
  linea.limitedecredito = Dinero::deCentavos(10000);
  EXPECT_NE(mensajeDe([&] { s.GeneraLinea(linea); }).find("Acceso NO AUTORIZADO"), std::string::npos);
  EXPECT_EQ(comoAdmin("select count(*) from prestamos"), "0");
  EXPECT_EQ(comoAdmin("select count(*) from lineacredito"), "0");
  // The salary was changed just before generating, and a refused generation must not save it in
  // passing.
  EXPECT_EQ(comoAdmin("select count(*) from solicitudprestamo where sueldo = 555"), "0");
}

TEST_F(SolicitudBD, UnLimiteDaUnaLineaConElNumeroQueGuardoElServidor) {
  cSolicitudPrestamo s;
  guardada(s, 2);
  DatosGeneracion linea = datos();
  // One cent: the smallest amount above zero is enough of a limit for a line.
  linea.limitedecredito = Dinero::deCentavos(1);
  linea.referencia = s.NextLinea();
  EXPECT_EQ(linea.referencia, "LC00000001");
  // Moves the counter as if other lines had been made since the preview. The server then gives 4 +
  // 1, LC00000005, and GeneraLinea returns that number and not the LC00000001 still held in linea.
  comoAdmin("with movido as (update contadorlineas set ultimo = 4 returning 1) select count(*) from movido");
  const std::string referencia = s.GeneraLinea(linea);
  EXPECT_EQ(referencia, "LC00000005");
  EXPECT_EQ(comoAdmin("select referencialinea || ' ' || limitedecredito from lineacredito"),
            "LC00000005 0.01");
  EXPECT_NE(mensajeDe([&] { s.GeneraLinea(linea); }).find("Ya se genero"), std::string::npos);
  EXPECT_EQ(comoAdmin("select count(*) from lineacredito"), "1");
}

TEST_F(SolicitudBD, DosOficialesQueGeneranLineasAlMismoTiempoTomanNumerosDistintos) {
  // Two applications, since a single one gives no more than one line.
  cSolicitudPrestamo uno, dos;
  guardada(uno, 2);
  guardada(dos, 2);
  const auto linea = [&](long solicitud) {
    // Both calls propose LC00000001, as two officers would after seeing the same preview; the one
    // that has to wait receives the next number.
    return sqlf(
        "select spilineacredito('0001','F','001','CON',1,2,12,24,36,0,1,%li,1,null,1,'','2027-01-01',"
        "'2027-01-01',5000,'LC00000001')",
        solicitud);
  };
  const auto [primera, segunda] =
      alMismoTiempo(linea(uno.getSolicitudPrestamoID()), linea(dos.getSolicitudPrestamoID()));
  EXPECT_EQ(primera, "LC00000001");
  EXPECT_EQ(segunda, "LC00000002");
}

// Reads the whole file in binary mode, so that zero bytes and line ends arrive as they are. A file
// that cannot be opened gives an empty string.
std::string contenido(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST_F(SolicitudBD, LaHojaSeGuardaSustituyeYLeeByteAByte) {
  cSolicitudPrestamo s;
  // LoadHoja answers 0 both for an application not yet stored and, below, for a stored one without
  // a sheet.
  EXPECT_EQ(s.LoadHoja(), 0);
  guardada(s, 0);
  EXPECT_EQ(s.LoadHoja(), 0);
  // The length is given because the zero byte would otherwise end the text. The byte ff, the
  // quote, the backslash and the line break are there because escaping or conversion as text would
  // alter them.
  const std::string primera("PK\x03\x04\x00\xff'\\\n fin", 13);
  const std::string segunda("segunda hoja\x00\x01", 14);
  // mkstemp writes the final name over the X's, so this must be an array that can be modified. The
  // descriptor is closed at once, since the file is opened again by name.
  char plantilla[] = "/tmp/hoja-prueba-XXXXXX";
  const int fd = mkstemp(plantilla);
  ASSERT_GE(fd, 0);
  close(fd);
  const auto escribe = [&](const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before SaveHoja reads them.
    std::ofstream(plantilla, std::ios::binary | std::ios::trunc) << bytes;
  };
  escribe(primera);
  s.SaveHoja(plantilla);
  EXPECT_EQ(contenido(s.getRutaHoja()), primera);
  struct stat datosArchivo {};
  ASSERT_EQ(stat(s.getRutaHoja().c_str(), &datosArchivo), 0);
  // Only the owner may read or write the copy; the mask drops the bits that tell the type of file.
  EXPECT_EQ(datosArchivo.st_mode & 0777, 0600u);

  cSolicitudPrestamo otra;
  otra.setNoSolicitud(s.getNoSolicitud());
  otra.Find();
  EXPECT_EQ(otra.LoadHoja(), 1);
  EXPECT_EQ(contenido(otra.getRutaHoja()), primera);
  // Each object works on a file of its own, so loading in one does not overwrite the other's copy.
  EXPECT_NE(otra.getRutaHoja(), s.getRutaHoja());

  escribe(segunda);
  s.SaveHoja(plantilla);
  EXPECT_EQ(otra.LoadHoja(), 1);
  EXPECT_EQ(contenido(otra.getRutaHoja()), segunda);
  // The sheet is kept as a large object. One remains after the second save, so replacing the sheet
  // also removed the first one's object.
  EXPECT_EQ(comoAdmin("select count(*) from pg_largeobject_metadata"), "1");

  // A file that yields nothing replaces nothing.
  escribe("");
  EXPECT_NE(mensajeDe([&] { s.SaveHoja(plantilla); }).find("No se puede abrir archivo"), std::string::npos);
  EXPECT_NE(mensajeDe([&] { s.SaveHoja("/no/existe.xls"); }).find("No se puede abrir archivo"),
            std::string::npos);
  // Both failed saves came after the second sheet, which must still be the one stored.
  EXPECT_EQ(otra.LoadHoja(), 1);
  EXPECT_EQ(contenido(otra.getRutaHoja()), segunda);

  s.BorraHoja();
  EXPECT_EQ(s.LoadHoja(), 0);
  // Deleting the sheet must take its large object along, or the data would stay behind with
  // nothing pointing to it.
  EXPECT_EQ(comoAdmin("select count(*) from pg_largeobject_metadata"), "0");
  // The copies stay on disk after use, so the test removes both of them and its own template.
  std::remove(plantilla);
  std::remove(s.getRutaHoja().c_str());
  std::remove(otra.getRutaHoja().c_str());
}

TEST_F(SolicitudBD, LosPapelesTraenSuTexto) {
  cSolicitudPrestamo s;
  guardada(s, 2, 1);
  // The number chooses the paper: 1 gives the application with its number, and 2 one that shows
  // the resolution, here authorised.
  s.LoadFormatoSolicitud(1);
  EXPECT_NE(s.getFormatoSolicitud().find("SOLICITUD DE CREDITO No. 1"), std::string::npos);
  s.LoadFormatoSolicitud(2);
  EXPECT_NE(s.getFormatoSolicitud().find("AUTORIZADO"), std::string::npos);
  // The guarantor's papers and the pledge contract share getFormatoDocumento, so each text is
  // checked before the next one is loaded.
  s.LoadFormatoAval1();
  EXPECT_NE(s.getFormatoDocumento().find("1. Ana Lopez"), std::string::npos);
  s.LoadFormatoAval2();
  EXPECT_NE(s.getFormatoDocumento().find("me obligo como aval"), std::string::npos);
  s.LoadContratoPrenda();
  EXPECT_NE(s.getFormatoDocumento().find("CONTRATO DE PRENDA"), std::string::npos);
}

TEST_F(SolicitudBD, LaUltimaSolicitudDelSocioEsLaMasRecienteNoCancelada) {
  cSolicitudPrestamo vieja, reciente, cancelada;
  guardada(vieja, 0);
  nueva(reciente);
  reciente.setFechaSolicitud(date("2027-03-01"));
  reciente.setJefeDirecto("Jefe reciente");
  reciente.AddNew();
  nueva(cancelada);
  // The cancelled application has the latest date of the three, so a search by date alone would
  // return it instead of the one from March.
  cancelada.setFechaSolicitud(date("2027-05-01"));
  cancelada.AddNew();
  cancelada.Cancelar();
  cSolicitudPrestamo ultima;
  ultima.FindUltima(socioId);
  EXPECT_EQ(ultima.getNoSolicitud(), reciente.getNoSolicitud());
  EXPECT_STREQ(ultima.getJefeDirecto(), "Jefe reciente");
}

TEST_F(SolicitudBD, ElFiltroEncuentraPorNombreClaveONumeroYNadaSiNoCoincide) {
  cSolicitudPrestamo s;
  guardada(s, 0);
  // PÉREZ finds Juan Perez, so neither case nor accents count, and 00 is found inside the key
  // 0001. With juan lopez one word matches and the other does not, and that finds nothing.
  const std::vector<std::pair<const char*, size_t>> filtros = {
      {"", 1}, {"juan perez", 1}, {"PÉREZ", 1}, {"00", 1}, {"1", 1}, {"zzz", 0}, {"juan lopez", 0},
  };
  for (const auto& [filtro, filas] : filtros) {
    // Each load replaces the contents of the shared list, so its size is the count for this filter
    // alone.
    Catalogo::LoadSolicitudesF(filtro);
    EXPECT_EQ(Catalogo::SociosCaja.size(), filas) << filtro;
  }
  Catalogo::LoadSolicitudes();
  ASSERT_EQ(Catalogo::SociosCaja.size(), 1u);
  // In this list the SocioID field carries the application's number, not the member's id.
  EXPECT_EQ(Catalogo::SociosCaja.at(0).getSocioID(), s.getNoSolicitud());
  EXPECT_STREQ(Catalogo::SociosCaja.at(0).getClaveSocioInt(), "0001");
  EXPECT_STREQ(Catalogo::SociosCaja.at(0).getEstatus(), "PENDIENTE");
}

// A click takes the application's number, whole; "&Aceptar" with nothing
// clicked hands back the empty text, never the first row.
TEST_F(SolicitudBD, LaBusquedaDevuelveElNumeroCompletoYSinEleccionNada) {
  // The counter is set one below 1234567, so the new application gets a seven-digit number and a
  // cut one would be noticed.
  comoAdmin("with m as (update contadorsolicitudes set ultimo = 1234566 returning 1) select count(*) from m");
  cSolicitudPrestamo s;
  guardada(s, 2);
  ASSERT_EQ(s.getNoSolicitud(), 1234567);
  FXApp& app = aplicacionPruebas();
  // Hands the command straight to the dialog's handler, as a button or the list would, so no event
  // loop has to run.
  const auto manda = [](BusquedaPersonas_Window& d, FXSelector id) {
    d.handle(&d, FXSEL(SEL_COMMAND, id), nullptr);
  };
  {
    BusquedaSolicitud_Window dialogo(app.getRootWindow());
    dialogo.create();
    dialogo.campoFiltro()->setText("perez");
    manda(dialogo, BusquedaPersonas_Window::ID_FILTRO);
    ASSERT_EQ(dialogo.lista()->getNumItems(), 1);
    capturaVentana(dialogo, "busqueda-solicitudes.png");
    // The 19 characters are the number, the name and the spaces after each; what follows in the
    // row is not compared.
    EXPECT_EQ(std::string(dialogo.lista()->getItemText(0).text()).substr(0, 19), "1234567 Juan Perez ");
    // Called this way, setCurrentItem sends no message, so the click on the list is sent by hand
    // before accepting.
    dialogo.lista()->setCurrentItem(0);
    manda(dialogo, BusquedaPersonas_Window::ID_LISTA);
    manda(dialogo, BusquedaPersonas_Window::ID_ACEPTAR);
    EXPECT_STREQ(sbusquedasocio, "1234567");
  }
  {
    // sbusquedasocio still holds 1234567 from the first dialog, so the empty text at the end shows
    // that accepting without a choice clears it.
    BusquedaSolicitud_Window dialogo(app.getRootWindow());
    dialogo.create();
    dialogo.campoFiltro()->setText("zzz");
    manda(dialogo, BusquedaPersonas_Window::ID_FILTRO);
    EXPECT_EQ(dialogo.lista()->getNumItems(), 0);
    manda(dialogo, BusquedaPersonas_Window::ID_ACEPTAR);
    EXPECT_STREQ(sbusquedasocio, "");
  }
}

}  // namespace
