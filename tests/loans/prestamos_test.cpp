/*
 * Tests the loan record from its checks to its storage. Check is driven through mensajeDeCheck,
 * which turns its result or exception into text, and the loans come from llena, which leaves the
 * amortization table for the test to build. The saving tests then follow AddNew, Update and Find
 * with the table and the guarantors, counting rows to see that a failed save leaves nothing
 * behind. The loan types sit in a catalog shared by the whole process, so a test that loads it
 * must empty it again, or later tests would not see their own changes to tipoprestamo.
 */
#include "loans/prestamos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamobd.h"
#include "support/traza.h"

namespace {

// An empty string means that the loan passed. A Check that returns false without throwing gives
// "false", so a refusal without a message can't be mistaken for a pass.
std::string mensajeDeCheck(cPrestamos& p) {
  try {
    return p.Check() ? "" : "false";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// One amortization row carrying the whole capital given.
void tablaDeCapitales(cPrestamos& p, const std::vector<double>& capitales) {
  // Rows from an earlier call are removed first, so the capital in the table is exactly the sum of
  // the list, and an empty list leaves no table.
  p.Amortizaciones.RemoverTodos();
  int numero = 0;
  for (double capital : capitales) {
    cAmortizaciones fila;
    fila.setNumAmortizacion(++numero);
    fila.setImporteAmortizacion(capital);
    p.Amortizaciones.Insertar(fila);
  }
}

// A guarantor whose own checks pass, on the person given.
cAval avalDe(long sujetoId, int numero) {
  cAval aval;
  // With 0 the save creates a new person, with the id of an existing person it links that one, and
  // an id without a row, such as 999999, is refused by the server.
  aval.setSujetoID(sujetoId);
  aval.setNoAval(numero);
  aval.setPorcentajeAvala(50);
  aval.setRelacionConSocio("Hermano");
  aval.setPaterno("Lopez");
  aval.setNombre("Ana");
  // City and colony 1 are inserted by the test that creates new persons, whose address needs them.
  aval.setCiudadMexID(1);
  aval.setColoniaID(1);
  aval.setCalle("Hidalgo");
  aval.setGenero(1);
  aval.setEstadoCivil(0);
  aval.setTipoVivienda(0);
  aval.setTiempoEnTrabajo(1);
  aval.setCalificacionBuro(0);
  return aval;
}

class Prestamos : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    std::strcpy(glogin, "cajero");
    std::strcpy(serie_user, "A1");
  }

  // Declared in the fixture and defined further down, so that two tests can run the same body on
  // different connections.
  void unFalloEnElUltimoAvalNoDejaNada();

  // The monthly loan of PrestamoBDTest's otorgaPrestamo, filled as the
  // loan window fills it, its table not yet generated.
  void llena(cPrestamos& p, const char* referencia = "PR00000001") const {
    p.setReferenciaPrestamo(referencia);
    p.setTipoPrestamoID("F");
    p.setSocioID(socioId);
    p.setMontoPrestamo(10000);
    p.setNumero_De_Amor(12);
    p.setTasa_Normal(24);
    p.setTasa_Moratoria(36);
    p.setMeses_De_Cobro(1);
    p.setDia_Mes_Cobro(1);
    p.setFecha_Otorga(date("2027-01-01"));
    p.setFecha_1er_Pago(date("2027-02-01"));
    // Twelve monthly payments from 1 February 2027 end on 1 January 2028, the same date that
    // GeneraTabla is expected to leave.
    p.setFecha_Vencimiento(date("2028-01-01"));
    p.setClaveGarantia("HIP");
    p.setClaveEstadoCredito("VIG");
    p.setUsuarioID("cajero");
    p.setClaveFinalidad("CON");
    p.setCalculoNormalID(1);
    p.setCalculoMoratorioID(2);
    p.setPrestamoDescontado("N");
  }
};

// From a cleared loan each correction uncovers the next rule, in order.
TEST_F(Prestamos, CheckReportaLasFaltasEnOrden) {
  using P = cPrestamos;
  // The list must keep the order of the rules in Check. A rule added there needs its own step at
  // the same place, otherwise this step's message and those after it no longer match.
  const std::vector<std::pair<const char*, std::function<void(P&)>>> pasos = {
      {"No se especifico la referencia", [](P& p) { p.setReferenciaPrestamo("PR00000001"); }},
      {"No ha especificado el monto del prestamo", [](P& p) { p.setMontoPrestamo(1000); }},
      {"No ha especificado el tipo del prestamo", [](P& p) { p.setTipoPrestamoID("F"); }},
      {"No ha especificado la tasa de interes normal", [](P& p) { p.setTasa_Normal(0); }},
      {"La tasa de interes moratorio no puede ser negativa", [](P& p) { p.setTasa_Moratoria(0); }},
      {"No ha especificado el dia de cobro",
       [](P& p) {
         // Setting days and months together satisfies the present rule and at the same time
         // prepares the later one that forbids having both.
         p.setDias_De_Cobro(15);
         p.setMeses_De_Cobro(1);
       }},
      {"No ha especificado el tipo de garantía", [](P& p) { p.setClaveGarantia("HIP"); }},
      {"No ha especificado quien autoriza el prestamo", [](P& p) { p.setUsuarioID("cajero"); }},
      {"No ha especificado la finalidad del prestamo", [](P& p) { p.setClaveFinalidad("CON"); }},
      {"Fecha de otorgamiento incorrecta", [](P& p) { p.setFecha_Otorga(date("2027-01-01")); }},
      {"Fecha de vencimiento incorrecta", [](P& p) { p.setFecha_Vencimiento(date("2027-12-31")); }},
      {"Debe especificar o periodo en dias o meses de cobro no ambos",
       [](P& p) {
         // With both periods at 0 and a day of the month set, the conflict is gone and the next
         // rule, how many months between payments, comes up.
         p.setDias_De_Cobro(0);
         p.setMeses_De_Cobro(0);
         p.setDia_Mes_Cobro(1);
       }},
      {"Debe especificar cada cuantos meses es el pago", [](P& p) { p.setMeses_De_Cobro(1); }},
      {"El numero de renovaciones es incorrecto", [](P& p) { p.setNoRenovaciones(0); }},
      {"No ha seleccionado si el prestamo esta formalizado", [](P& p) { p.setFormalizado(0); }},
      {"Debe especificar la condición del tipo de pago", [](P& p) { p.setCondicionID(0); }},
      {"No se especifico el sujeto", [](P& p) { p.setSujetoID(0); }},
      {"No se ha especificado el tipo de relación", [](P& p) { p.setTipoAcreditadoID(0); }},
      {"No ha especificado Prestamo Descontado", [](P& p) { p.setPrestamoDescontado("N"); }},
      {"No ha generado la tabla de amortizaciones", [](P& p) { tablaDeCapitales(p, {1000}); }},
      {"La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento",
       [](P& p) { p.setFecha_1er_Pago(date("2027-01-01")); }},
      {"No se ha especificado el tipo de cálculo para el interes normal",
       [](P& p) { p.setCalculoNormalID(1); }},
      {"No se ha especificado el tipo de cálculo para el interes moratorio",
       [](P& p) { p.setCalculoMoratorioID(2); }},
      {"No se ha especificado la clasificación del Crédito", [](P& p) { p.setClasificacionCreditoID(0); }},
  };
  cPrestamos p;
  // For these fields 0 is a valid answer, so they start at -1 to count as not given. The five
  // setters must share one signature for the list to compile.
  for (auto setter : {&P::setNoRenovaciones, &P::setFormalizado, &P::setCondicionID, &P::setTipoAcreditadoID,
                      &P::setClasificacionCreditoID})
    (p.*setter)(-1);
  p.setSujetoID(-1);
  // A rate of 0 passes in the steps above, so the smallest negative amount of two decimals is used
  // to show where the refusal begins.
  p.setTasa_Normal(-0.01);
  p.setTasa_Moratoria(-1);
  for (const auto& paso : pasos) {
    // The message is compared before the step is applied. A wrong order thus shows up as a
    // mismatch at the step where it happens, while the loop goes on.
    EXPECT_EQ(mensajeDeCheck(p), paso.first);
    paso.second(p);
  }
  EXPECT_EQ(mensajeDeCheck(p), "") << "a first payment on the grant date passes";
  // No step sets the registration date, yet by now the loan carries today's.
  EXPECT_EQ(p.getFechaRegistro(), today());

  // The change is seen by the next Check because the catalog is empty here and the type is read
  // from the server. With a loaded catalog the old limits would still apply.
  ejecuta("update tipoprestamo set avalesminimos = 1 where tipoprestamoid = 'F'");
  EXPECT_EQ(mensajeDeCheck(p), "No cumple con el numero de avales minimos para este tipo de prestamo");
  cAval borrado;
  borrado.setDeleted(true);
  p.Avales.Insertar(borrado);
  EXPECT_EQ(mensajeDeCheck(p), "No cumple con el numero de avales minimos para este tipo de prestamo")
      << "a guarantor marked deleted does not count";
  p.Avales.RemoverTodos();
  ejecuta("update tipoprestamo set avalesminimos = 0, estatus = 2 where tipoprestamoid = 'F'");
  EXPECT_EQ(mensajeDeCheck(p), "El tipo de prestamo que quiere otorgar ya no se encuentra activo");
  // The grant on 1 January 2027 and the maturity on 31 December 2027 lie 364 days apart. A limit
  // of 363 refuses the loan and one of 364 lets it pass, so the limit itself is allowed.
  ejecuta("update tipoprestamo set estatus = 1, plazomaximo = 363 where tipoprestamoid = 'F'");
  EXPECT_EQ(mensajeDeCheck(p), "Excede el plazo maximo para el tipo de prestamo") << "364 days";
  ejecuta("update tipoprestamo set plazomaximo = 364 where tipoprestamoid = 'F'");
  EXPECT_EQ(mensajeDeCheck(p), "");
}

// The type's limits come from the login's catalog without a statement, as
// they stood at its last load (the type window reloads it after a change); a
// type the catalog doesn't hold is read from the server.
TEST_F(Prestamos, ElTipoSaleDelCatalogoCargadoOSiNoLoTieneDelServidor) {
  const char* const inactivo = "El tipo de prestamo que quiere otorgar ya no se encuentra activo";
  const auto revisaCapturando = [](cPrestamos& p, std::string& salida) {
    // The statements are echoed on standard output, so capturing it shows whether Check asked the
    // server for the type.
    testing::internal::CaptureStdout();
    const std::string mensaje = mensajeDeCheck(p);
    salida = testing::internal::GetCapturedStdout();
    return mensaje;
  };
  // Loading prints too, and its output is dropped so that it can't be taken for a query made by
  // Check.
  const auto cargaTipos = [] {
    testing::internal::CaptureStdout();
    Catalogo::LoadTipoPrestamo();
    testing::internal::GetCapturedStdout();
  };
  cPrestamos p;
  llena(p);
  p.GeneraTabla();
  std::string salida;

  cargaTipos();
  // The type is made inactive behind the catalog's back. Check still passes on the loaded copy,
  // and the refusal appears once the types are loaded again.
  ejecuta("update tipoprestamo set estatus = 2 where tipoprestamoid = 'F'");
  EXPECT_EQ(revisaCapturando(p, salida), "");
  EXPECT_EQ(salida.find("spstipoprestamo"), std::string::npos) << salida;
  cargaTipos();
  EXPECT_EQ(revisaCapturando(p, salida), inactivo);

  // An empty catalog forces the query, which carries the type padded to three characters. It also
  // leaves the catalog clean for the tests that follow.
  Catalogo::TipoPrestamo.clear();
  EXPECT_EQ(revisaCapturando(p, salida), inactivo);
  EXPECT_NE(salida.find("SELECT * FROM spstipoprestamo('F  ');"), std::string::npos) << salida;
}

TEST_F(Prestamos, ElMontoSeMideContraLosLimitesDelTipoYLaTablaContraElMonto) {
  const char* const fueraDeLimites = "El monto es incorrecto para este tipo de prestamo";
  const char* const sinTabla = "No ha generado la tabla de amortizaciones";
  // The limits are inclusive to the cent. Three rows of 3,333.332 add up to 9,999.996, which is
  // accepted for 10,000.00; rounded row by row they would give 9,999.99 and fail, as the pair of
  // 5,000.00 and 4,999.99 does, one cent short.
  const struct {
    double monto;
    std::vector<double> capitales;
    const char* mensaje;
  } casos[] = {
      {999.99, {999.99}, fueraDeLimites},
      {1000.00, {1000.00}, ""},
      {50000.00, {50000.00}, ""},
      {50000.01, {50000.01}, fueraDeLimites},
      {10000.00, {3333.332, 3333.332, 3333.332}, ""},
      {10000.00, {5000.00, 4999.99}, sinTabla},
      {10000.00, {}, sinTabla},
  };
  for (const auto& caso : casos) {
    cPrestamos p;
    llena(p);
    // The amount replaces the 10,000.00 set by llena, and the table is written by hand because a
    // generated one would match the amount.
    p.setMontoPrestamo(caso.monto);
    tablaDeCapitales(p, caso.capitales);
    EXPECT_EQ(mensajeDeCheck(p), caso.mensaje) << caso.monto << " en " << caso.capitales.size() << " filas";
  }
}

// The loan, its table and its guarantors go in one transaction; the server
// builds the table it stores from the loan's terms.
TEST_F(Prestamos, ElPrestamoSuTablaYSusAvalesSeGuardanJuntos) {
  // The fixture inserts a single person, the member, who also serves here as guarantor.
  const long persona = std::stol(valor("select max(sujetoid) from sujeto"));
  cPrestamos p;
  llena(p, p.NextPrestamo());
  p.GeneraTabla();
  ASSERT_EQ(p.Amortizaciones.count, 12);
  EXPECT_EQ(p.getFecha_Vencimiento(), date("2028-01-01"));
  p.Avales.Insertar(avalDe(persona, 1));
  p.Avales.Insertar(avalDe(persona, 2));
  {
    // The save runs inside the caller's transaction, so it becomes final with Confirma and not
    // when AddNew returns.
    Transaccion t;
    p.AddNew();
    t.Confirma();
  }
  EXPECT_GT(p.getPrestamoID(), 0);
  EXPECT_FALSE(p.getDataChanged());
  EXPECT_EQ(cuenta("amortizaciones"), 12);
  EXPECT_EQ(cuenta("avales"), 2);
  // Storing PR00000001 moves the next reference on to PR00000002.
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000002");

  cPrestamos leido;
  leido.setReferenciaPrestamo("PR00000001");
  // The reference alone is enough for Find to bring the loan with its table, its guarantors and
  // the member's key.
  leido.Find();
  EXPECT_FALSE(leido.IsNew());
  EXPECT_EQ(leido.getMontoPrestamo().sql(), "10000.00");
  EXPECT_EQ(leido.Amortizaciones.count, 12);
  EXPECT_EQ(leido.Avales.count, 2);
  EXPECT_STREQ(leido.getClaveSocioInt(), "0001");

  // On 20 March two instalments are due; paying their total clears them.
  leido.FindFecha(date("2027-03-20"));
  // The instalments of 1 February and 1 March are due by then.
  EXPECT_EQ(leido.getAmortizacion(), 2);
  // The days run from the oldest unpaid instalment: 1 February to 20 March is 28 + 19 = 47.
  EXPECT_EQ(leido.getDiasInt(), 47);
  const std::string total =
      valor("select total from spscalculopagod(" + std::to_string(leido.getPrestamoID()) + ", '2027-03-20')");
  // The server's text goes through Decimal so that both sides are written in the same form before
  // they are compared.
  EXPECT_EQ(leido.getTotal().sql(), Decimal::deTexto(total).sql());
}

// Run on the login branch and on a linked one: the loan's statements go
// where the link says, and the transaction reaches that connection too.
void Prestamos::unFalloEnElUltimoAvalNoDejaNada() {
  const long persona = std::stol(valor("select max(sujetoid) from sujeto"));
  cPrestamos p;
  llena(p);
  p.GeneraTabla();
  p.Avales.Insertar(avalDe(persona, 1));
  // The first guarantor is valid and the second names a person who doesn't exist, so the failure
  // comes when part of the work has already been accepted.
  p.Avales.Insertar(avalDe(999999, 2));
  try {
    Transaccion t;
    p.AddNew();
    t.Confirma();
    ADD_FAILURE() << "the second guarantor names no person";
  } catch (const ErrorTexto& e) {
    EXPECT_EQ(std::string(e.what()), "No existe la persona 999999");
  }
  // The id returns to 0 and the changed flag stays set. If the id were kept, the next save would
  // take the loan for a stored one and try to update a row that was rolled back.
  EXPECT_EQ(p.getPrestamoID(), 0) << "a retry inserts again";
  EXPECT_TRUE(p.getDataChanged());
  EXPECT_EQ(cuenta("prestamos"), 0);
  EXPECT_EQ(cuenta("amortizaciones"), 0);
  EXPECT_EQ(cuenta("avales"), 0);
  // The failed save doesn't use up its reference.
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000001");
}

TEST_F(Prestamos, UnFalloEnElUltimoAvalNoDejaNada) { unFalloEnElUltimoAvalNoDejaNada(); }

TEST_F(Prestamos, EnOtraSucursalUnFalloEnElUltimoAvalNoDejaNada) {
  // The link must be made before the loan is saved, since it decides which connection its
  // statements take.
  enlazaSucursal();
  unFalloEnElUltimoAvalNoDejaNada();
}

// A loan saved as its own transaction costs two round trips once its table
// is built and with the loan types loaded as at login: BEGIN with the
// insert, and the update of the columns the insert doesn't take with the
// COMMIT.
TEST_F(Prestamos, UnPrestamoSeGuardaEnDosViajes) {
  // Without the loaded types, Check would have to query the server and the count of statements and
  // trips would grow.
  Catalogo::LoadTipoPrestamo();
  cPrestamos p;
  llena(p);
  // The insert doesn't take this column, so setting it is what calls for the UPDATE expected
  // below.
  p.setFolioprocampo("F-7");
  p.GeneraTabla();
  // The trace starts after GeneraTabla, which leaves out anything sent while the table was built.
  TrazaSentencias traza(conn);
  p.AddNew();
  const std::vector<std::string> enviadas = traza.sentencias();
  // The test stops if the count is wrong, because the lines below index the list. There, rfind
  // with position 0 equal to 0 means that the statement starts with the given text.
  ASSERT_EQ(enviadas.size(), 4u);
  EXPECT_EQ(enviadas[0], "BEGIN;");
  EXPECT_EQ(enviadas[1].rfind("select spiprestamos(", 0), 0u) << enviadas[1];
  EXPECT_EQ(enviadas[2].rfind("UPDATE prestamos SET ", 0), 0u) << enviadas[2];
  EXPECT_EQ(enviadas[3], "COMMIT;");
  EXPECT_EQ(traza.viajes(), 2);
  EXPECT_EQ(valor(sqlf("select folioprocampo from prestamos where prestamoid = %li", p.getPrestamoID())),
            "F-7");
  // The catalog outlives the test, so it is emptied for those that change the type in the
  // database.
  Catalogo::TipoPrestamo.clear();
}

// The update sent with the COMMIT is refused: nothing of the loan stays and
// the record is put back, so a second save sends it all again; the same
// inside a caller's transaction, where the update goes at once.
TEST_F(Prestamos, UnaActualizacionRechazadaNoDejaElPrestamo) {
  // The trigger fires on updates alone and rejects a single value. The insert therefore succeeds,
  // and the failure falls on the second statement of the save.
  ejecuta(
      "create function rechazafolio() returns trigger language plpgsql as $$ begin"
      " if new.folioprocampo = 'rechazado' then raise exception 'Folio rechazado'; end if;"
      " return new; end $$");
  ejecuta(
      "create trigger rechazafolio before update on prestamos for each row execute function rechazafolio()");
  for (const bool dentroDeOtra : {false, true}) {
    SCOPED_TRACE(dentroDeOtra ? "dentro de otra transaccion" : "transaccion propia");
    cPrestamos p;
    llena(p);
    p.GeneraTabla();
    p.setFolioprocampo("rechazado");
    try {
      // The optional lets one body run with or without an outer transaction. It is declared inside
      // the try block, so it is destroyed, and the transaction with it, before the handler runs.
      std::optional<Transaccion> t;
      if (dentroDeOtra) t.emplace();
      p.AddNew();
      if (t) t->Confirma();
      ADD_FAILURE() << "se guardo un folio rechazado";
    } catch (const ErrorTexto& e) {
      EXPECT_EQ(std::string(e.what()), "Folio rechazado");
    }
    // No level is left open in the program and the connection itself is idle, so the second save
    // starts from a clean state in both rounds.
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(cuenta("prestamos"), 0);
    EXPECT_EQ(cuenta("amortizaciones"), 0);
    EXPECT_EQ(p.getPrestamoID(), 0);
    EXPECT_TRUE(p.getDataChanged());

    // The same object is saved again with an acceptable folio. One row must result, which shows
    // that the record was restored well enough to be inserted anew.
    p.setFolioprocampo("F");
    p.AddNew();
    EXPECT_EQ(cuenta("prestamos"), 1);
    // Emptied so that the second round also starts with no loans. The cascade takes the tables
    // that refer to them.
    ejecuta("truncate prestamos cascade");
  }
}

// What the server answered for each guarantor stays in the loan's list: a
// loan added with two new guarantors, changed and saved twice, keeps one row
// and one person per guarantor under the same ids.
TEST_F(Prestamos, GuardarOtraVezConservaLosAvalesNuevos) {
  // Rows for the address given by avalDe, inserted from the outermost table inwards because each
  // one refers to those before it.
  ejecuta(
      "insert into tipoasentamiento (tipoasentamientoid, asentamiento) values (1, 'Colonia');"
      "insert into estadomex (estadomexid, claveestadomex, nombreestadomex) values (14, 'JAL', 'Jalisco');"
      "insert into ciudadmex (ciudadmexid, estadomexid, claveciudadmex, nombreciudadmex)"
      "  values (1, 14, 'GDL', 'Guadalajara');"
      "insert into colonia (coloniaid, ciudadmexid, nombrecolonia, cp, tipoasentamientoid)"
      "  values (1, 1, 'Centro', 44100, 1);");
  const long personasAntes = cuenta("sujeto");
  cPrestamos p;
  llena(p, p.NextPrestamo());
  p.GeneraTabla();
  // A person id of 0 marks both guarantors as new people, so the first save creates two persons as
  // well as two guarantors.
  p.Avales.Insertar(avalDe(0, 1));
  p.Avales.Insertar(avalDe(0, 2));
  p.AddNew();
  // Both ids of each guarantor are joined into one text in a fixed order, so a replaced row or
  // person changes the string.
  const std::string ids =
      valor("select string_agg(avalid || '/' || sujetoid, ',' order by noaval) from avales");
  for (const double tasa : {30.0, 32.0}) {
    p.setTasa_Moratoria(tasa);
    // The guarantor is edited outside the list and put back with setItem. Positions start at 0, so
    // 1 is the second guarantor, the row with noaval 2.
    cAval segundo = p.Avales.Item(1);
    segundo.setPorcentajeAvala(tasa);
    p.Avales.setItem(segundo, 1);
    p.Update();
    EXPECT_FALSE(p.getDataChanged());
    EXPECT_EQ(valor("select string_agg(avalid || '/' || sujetoid, ',' order by noaval) from avales"), ids);
    // As a float8 the percentage prints without decimals, 30 and not 30.00, to match the whole
    // number on the other side.
    EXPECT_EQ(valor("select porcentajeavala::float8 from avales where noaval = 2"),
              std::to_string(int(tasa)));
  }
  // Two persons more after three saves: the updates found the people created by the first one.
  EXPECT_EQ(cuenta("sujeto"), personasAntes + 2);
  for (int i = 0; i < p.Avales.count; ++i) {
    EXPECT_FALSE(p.Avales.Item(i).IsNew()) << i;
    EXPECT_GT(p.Avales.Item(i).getAvalID(), 0) << i;
  }
}

// A guarantor of the loan's application is linked once, not copied.
TEST_F(Prestamos, LosAvalesDeLaSolicitudSeLiganUnaSolaVez) {
  const long persona = std::stol(valor("select max(sujetoid) from sujeto"));
  // The row belongs to application 77 and has no loan yet. Its id is read back so that the object
  // below stands for this same row.
  const long avalId =
      std::stol(consulta(sqlf("insert into avales (sujetoid, porcentajeavala, relacionconsocio, noaval,"
                              " solicitudprestamoid) values (%li, 100, 'Padre', 1, 77) returning avalid",
                              persona)));
  cAval deLaSolicitud = avalDe(persona, 1);
  deLaSolicitud.setAvalID(avalId);
  deLaSolicitud.setSolicitudPrestamoID(77);
  cPrestamos p;
  llena(p);
  // Loan and guarantor carry the same application id, as when a loan is granted from an
  // application.
  p.setSolicitudPrestamoID(77);
  p.GeneraTabla();
  p.Avales.Insertar(deLaSolicitud);
  {
    Transaccion t;
    p.AddNew();
    t.Confirma();
  }
  // One row in total, now with the loan's id: the save updated the existing guarantor. A copy
  // would make the count 2.
  EXPECT_EQ(valor("select count(*) || ' ' || min(prestamoid) from avales"),
            "1 " + std::to_string(p.getPrestamoID()));
}

// What the server refuses reaches the caller as its own Spanish text.
TEST_F(Prestamos, LoQueElServidorRechazaLlegaComoSuMensaje) {
  const long id = otorgaPrestamoEn(2026);
  cPrestamos p;
  p.setPrestamoID(id);
  p.FindID();
  // Runs an operation in a transaction of its own and returns the refusal, or an empty string if
  // it was committed. The transaction ends with the try block, so a refused operation doesn't
  // affect the next one.
  const auto mensaje = [](const std::function<void()>& operacion) {
    try {
      Transaccion t;
      operacion();
      t.Confirma();
      return std::string();
    } catch (const ErrorTexto& e) {
      return std::string(e.what());
    }
  };
  EXPECT_EQ(mensaje([&] { p.CambiaTipoPrestamo("ZZ"); }),
            "El tipo de prestamo ZZ no existe o ya no se encuentra activo");
  // 500.00 of capital, as the receipt's posting applies it.
  consulta(sqlf("select abonacapital(%li, 500, fechacalculode())", id));
  // The payment was made in the database behind this object, so the loan is read again before it
  // is changed.
  p.FindID();
  // Going from 12 to 6 instalments gives a different table, which the server refuses once capital
  // has been paid.
  p.setNumero_De_Amor(6);
  p.GeneraTabla();
  EXPECT_EQ(mensaje([&] { p.Update(); }),
            "El prestamo PR00000001 ya tiene pagos: su tabla de amortizaciones no puede cambiar");
  // The stored loan keeps its 12 instalments, and the balance is still 10,000.00 less the 500.00
  // paid, so the refused update touched neither.
  EXPECT_EQ(valor(sqlf("select numero_de_amor from prestamos where prestamoid = %li", id)), "12");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "9500.00");
}

}  // namespace
