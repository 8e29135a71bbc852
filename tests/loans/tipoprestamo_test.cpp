/*
 * Checks the loan type record cTipoPrestamo twice over: in memory, where Check must report its
 * failures in a fixed order and the setters must track changes, and against a database, where
 * AddNew, Find, Update and Delete must send and bring back the right values. The database tests
 * share one path: completo builds a filled record, AddNew stores it, leido reads it into a fresh
 * record, and campos turns both into text to compare. They count rows and catalogue entries
 * exactly, so they need tipoprestamo to be empty when each test starts. The last test follows a
 * stored type into sptablaamor, where its method decides the instalment table.
 */
#include "loans/tipoprestamo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "support/basedatos.h"
#include "support/cuentasencatalogo.h"
#include "support/pasoscheck.h"
#include "support/traza.h"

namespace {

using Setter = void (cTipoPrestamo::*)(const char*);

// Starting from a cleared type whose optional accounts are roll-up accounts
// and whose numbers are negative, each correction uncovers the next failure.
TEST(TipoPrestamo, CheckReportaLasFaltasEnOrden) {
  const CuentasEnCatalogo cuentas;
  using T = cTipoPrestamo;
  // Each step pairs the message expected from Check with the correction that gets past it. The
  // list order is therefore what is being tested: a check moved in cTipoPrestamo has to be moved
  // here too.
  PasosCheck<T> pasos = {{"No ha capturado la descripción", [](T& t) { t.setDescTipoPrestamo("Consumo"); }}};
  // An account has two messages, in this order: one while it is missing and one while it is filled
  // in but cannot take postings.
  exigeCuenta(pasos, "Falta capturar cuenta de Activo", "La cuenta de activo debe ser afectable",
              &T::setCuentaActivo);
  exigeCuenta(pasos, "Falta capturar Cuenta de Activo Vencido",
              "La cuenta de activo vencida debe ser afectable", &T::setCuentaActivoVencida);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Normal",
              "La cuenta de interes normal debe ser afectable", &T::setCuentaIntNormal);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Normal Vencido",
              "La cuenta de interes normal vencido debe ser afectable", &T::setCuentaIntNormalVencida);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Normal no cobrado",
              "La cuenta de interes normal no cobrado debe ser afectable", &T::setCuentaIntNormalNocob);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Moratorio",
              "La cuenta de interes moratorio debe ser afectable", &T::setCuentaIntMora);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Moratorio Vencido",
              "La cuenta de interes moratorio vencida debe ser afectable", &T::setCuentaIntMoraVencida);
  exigeCuenta(pasos, "Falta capturar Cuenta de IVA", "La cuenta de IVA debe ser afectable", &T::setCuentaIva);
  exigeCuenta(pasos, "Falta capturar Cuenta de Riesgo Crediticio",
              "La cuenta de riesgo crediticio debe ser afectable", &T::setCuentaRiesgoCred);
  // The key is checked between the credit risk account and the aval account, not first, although
  // it identifies the record.
  pasos.push_back({"Falta capturar la clave del tipo de prestamo", [](T& t) { t.setTipoPrestamoID("A"); }});
  exigeCuenta(pasos, "Falta capturar Cuenta de Orden de Aval",
              "La cuenta de orden de aval debe ser afectable", &T::setCuentaOrdenAval);
  exigeCuenta(pasos, "Falta capturar Cuenta de Orden de Interes",
              "La cuenta de orden de interes debe ser afectable", &T::setCuentaOrdenInteres);
  pasos.push_back({"Falta definir si el prestamo aplica IVA", [](T& t) { t.setAplicaIvaPrestamo("N"); }});
  // A negative number of days is enough to get past this step; the next message expected is
  // already about another account.
  pasos.push_back({"Falta especificar los dias para traspasar a Cartera Vencida",
                   [](T& t) { t.setDiasTraspasoAVencida(-5); }});
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Normal Devengado No Cobrado de Resultados",
              "La cuenta de interes devengado no cobrado de resultados debe ser afectable",
              &T::setCuentaIntDevNoCobres);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Moratorio No Cobrado de Activo",
              "La cuenta de interes moratorio no cobrado de activo debe ser afectable",
              &T::setCuentaIntMoraNoCobAct);
  exigeCuenta(pasos, "Falta capturar Cuenta de Interes Moratorio Devengado No Cobrado de Resultados",
              "La cuenta de interes moratorio devengado no cobrado de resultados debe ser afectable",
              &T::setCuentaIntMoraDevNoCobRes);
  // The debtor and creditor accounts share this text, so it is expected twice in a row. Emptying
  // the first leaves the second, still a roll-up account, to raise it again.
  const char* bonificado = "La cuenta de orden deudor normal bonificado de resultados debe ser afectable";
  pasos.push_back(asignaTexto(bonificado, &T::setOrdenDeudorNormalBonificado, ""));
  pasos.push_back(asignaTexto(bonificado, &T::setOrdenAcredorNormalBonificado, kAfec));
  // A code that is not in the catalogue also gets past this check, as an empty one does for the
  // account after it. What is refused here is a known roll-up account.
  pasos.push_back(asignaTexto("La cuenta de Fondo de Recuperación debe ser afectable",
                              &T::setCuentaFondoRecuperacion, "NO-EN-CATALOGO"));
  pasos.push_back(asignaTexto("La cuenta de Gastos Adm. debe ser afectable", &T::setCuentaGtosAdm, ""));
  pasos.push_back(asignaTexto("La cuenta de Int. Normal Resultados Vencida debe ser afectable",
                              &T::setCuentaIntNormalResVencida, kAfec));
  pasos.push_back(asignaTexto("La cuenta de Orden Interes Acredor debe ser afectable",
                              &T::setOrdenInteresAcreedor, kAfec));
  pasos.push_back(asignaTexto("La cuenta de Int. Normal Resultados Vigente debe ser afectable",
                              &T::setCuentaIntNormalResVigente, kAfec));
  pasos.push_back({"No ha especificado la formula de default para el interes normal.",
                   [](T& t) { t.setCalculoNormalID(1); }});
  pasos.push_back({"No ha especificado la formula de default para el interes moratorio.",
                   [](T& t) { t.setCalculoMoraID(2); }});
  pasos.push_back({"Falta capturar la finalidad de default", [](T& t) { t.setClaveFinalidad("01"); }});
  // These four accounts are checked in two rounds, first that each is present and then that each
  // takes postings. Filling them with kAcum passes the first round and leaves the failures of the
  // second in place for the steps further down.
  pasos.push_back(
      asignaTexto("Falta capturar la Cuenta de Orden Aval Acredor", &T::setCuentaOrdenAvalAcredor, kAcum));
  pasos.push_back(
      asignaTexto("Falta capturar la Cuenta de Garantias Deudora", &T::setCuentaGarantiaDeudor, kAcum));
  pasos.push_back(
      asignaTexto("Falta capturar la Cuenta de Garantias Acredora", &T::setCuentaGarantiaAcredor, kAcum));
  pasos.push_back(
      asignaTexto("Falta capturar la Cuenta de Provision de IVA", &T::setCuentaProvisionIVA, kAcum));
  // Second round over the same four accounts: they now hold kAcum, and each is replaced by kAfec
  // in turn.
  pasos.push_back(asignaTexto("La cuenta de Orden Aval Acredor debe ser afectable",
                              &T::setCuentaOrdenAvalAcredor, kAfec));
  pasos.push_back(
      asignaTexto("La cuenta de Garantia Deudor debe ser afectable", &T::setCuentaGarantiaDeudor, kAfec));
  pasos.push_back(
      asignaTexto("La cuenta de Garantia Acredor debe ser afectable", &T::setCuentaGarantiaAcredor, kAfec));
  pasos.push_back(
      asignaTexto("La cuenta de Provision de IVA debe ser afectable", &T::setCuentaProvisionIVA, kAfec));
  // Zero is accepted for the limits and counts from here on, except the minimum amount, which must
  // be above zero and so is corrected to 0.01, one cent.
  pasos.push_back({"El monto maximo no puede ser negativo", [](T& t) { t.setMontoMaximo(0); }});
  pasos.push_back({"El plazo maximo no puede ser negativo", [](T& t) { t.setPlazoMaximo(0); }});
  pasos.push_back({"El monto minimo debe ser mayo que cero", [](T& t) { t.setMontoMinimo(0.01); }});
  pasos.push_back({"El numero de avales no puede ser negativo", [](T& t) { t.setAvalesMinimos(0); }});
  pasos.push_back({"El Periodo de Default no puede ser negativo", [](T& t) { t.setPeriodoDiasDefault(0); }});
  pasos.push_back({"El Estatus no puede ser negativo", [](T& t) { t.setEstatus(0); }});

  T t;
  // Optional accounts pass when empty, so on a cleared record their messages would not appear.
  // They start as roll-up accounts to make each of these checks fail until its step.
  for (Setter opcional :
       {&T::setOrdenDeudorNormalBonificado, &T::setOrdenAcredorNormalBonificado,
        &T::setCuentaFondoRecuperacion, &T::setCuentaGtosAdm, &T::setCuentaIntNormalResVencida,
        &T::setOrdenInteresAcreedor, &T::setCuentaIntNormalResVigente})
    (t.*opcional)(kAcum);
  t.setMontoMaximo(-1);
  t.setPlazoMaximo(-1);
  // Zero, not a negative number, is already a failing value for the minimum amount.
  t.setMontoMinimo(0);
  t.setAvalesMinimos(-1);
  t.setPeriodoDiasDefault(-1);
  t.setEstatus(-1);
  revisaEnOrden(t, pasos);
}

// The key is held at a fixed width of three, so "A" reads back as "A" and two blanks. Code that
// compares keys has to expect the blanks.
TEST(TipoPrestamo, LaClaveSeGuardaRellenaATresCaracteres) {
  cTipoPrestamo t;
  t.setTipoPrestamoID("A");
  EXPECT_STREQ(t.getTipoPrestamoID(), "A  ");
  EXPECT_TRUE(t.getDataChanged());
  // The flag is lowered by hand so that the next assertion can only be satisfied by the setter
  // call in between.
  t.setDataChanged(false);
  t.setTipoPrestamoID("A");  // compared unpadded: a change again, to the same key
  EXPECT_TRUE(t.getDataChanged());
  EXPECT_STREQ(t.getTipoPrestamoID(), "A  ");
  t.setDataChanged(false);
  // An empty description and a zero maximum are what an untouched record already holds, so neither
  // call may raise the flag.
  t.setDescTipoPrestamo("");
  t.setMontoMaximo(0);
  EXPECT_FALSE(t.getDataChanged()) << "a value set to what it holds is no change";
}

// Prepares the rows a loan type refers to and offers the helpers that build, flatten and reread a
// record.
class TipoPrestamoTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, not this one. Without this
    // return the inserts would run on a database that was not made ready.
    if (HasFatalFailure()) return;
    // completo uses formulas 901 and 902. They must exist beforehand because the server refuses a
    // type whose formula it cannot find, as the case with 999 shows.
    ejecuta(
        "insert into calculo (calculoid, descripcioncalculo, formula) values (901, 'Normal', 'S*D*T/36000'),"
        " (902, 'Moratorio', 'S*D*M/36000')");
    // Two purposes are needed: completo stores '02', and the round trip test then changes it to
    // '01'.
    ejecuta("insert into finalidades values ('01', 'Consumo'), ('02', 'Vivienda')");
  }

  // Every field of a type this program writes, different from field to field.
  static cTipoPrestamo completo(const char* clave) {
    cTipoPrestamo t;
    t.setTipoPrestamoID(clave);
    // The apostrophe is deliberate: it has to be doubled in the SQL text and come back single.
    t.setDescTipoPrestamo("Credito de O'Brien");
    t.setTantos(3);
    // 2.5 and 4.25 are exact in binary, so these float rates print without rounding noise in the
    // SQL and compare equal after the round trip.
    t.setTasa_Normal(2.5f);
    t.setTasa_Mora(4.25f);
    t.setClaveMoviGarantia("GL");
    // Numbers the accounts from 1-01-1 to 1-01-26 in the order of the list. With no two alike, a
    // pair of columns swapped in the SQL or in the reading makes the comparison of campos fail.
    int n = 0;
    for (Setter set : {&cTipoPrestamo::setCuentaActivo,
                       &cTipoPrestamo::setCuentaActivoVencida,
                       &cTipoPrestamo::setCuentaIntNormal,
                       &cTipoPrestamo::setCuentaIntNormalVencida,
                       &cTipoPrestamo::setCuentaIntNormalNocob,
                       &cTipoPrestamo::setCuentaIntMora,
                       &cTipoPrestamo::setCuentaIntMoraVencida,
                       &cTipoPrestamo::setCuentaIva,
                       &cTipoPrestamo::setCuentaRiesgoCred,
                       &cTipoPrestamo::setCuentaOrdenAval,
                       &cTipoPrestamo::setCuentaOrdenInteres,
                       &cTipoPrestamo::setCuentaIntDevNoCobres,
                       &cTipoPrestamo::setCuentaRiesgoCredRes,
                       &cTipoPrestamo::setCuentaIntMoraNoCobAct,
                       &cTipoPrestamo::setCuentaIntMoraDevNoCobRes,
                       &cTipoPrestamo::setOrdenDeudorNormalBonificado,
                       &cTipoPrestamo::setOrdenAcredorNormalBonificado,
                       &cTipoPrestamo::setCuentaFondoRecuperacion,
                       &cTipoPrestamo::setCuentaGtosAdm,
                       &cTipoPrestamo::setCuentaIntNormalResVencida,
                       &cTipoPrestamo::setOrdenInteresAcreedor,
                       &cTipoPrestamo::setCuentaIntNormalResVigente,
                       &cTipoPrestamo::setCuentaOrdenAvalAcredor,
                       &cTipoPrestamo::setCuentaGarantiaDeudor,
                       &cTipoPrestamo::setCuentaGarantiaAcredor,
                       &cTipoPrestamo::setCuentaProvisionIVA})
      (t.*set)(("1-01-" + std::to_string(++n)).c_str());
    t.setAplicaIvaPrestamo("S");
    t.setDiasTraspasoAVencida(90);
    t.setCalculoNormalID(901);
    t.setCalculoMoraID(902);
    t.setClaveFinalidad("02");
    // The half peso shows that amounts are sent with two decimals: the trace expects 150000.50.
    t.setMontoMaximo(150000.5);
    t.setPlazoMaximo(720);
    t.setMontoMinimo(1000);
    t.setAvalesMinimos(2);
    t.setPeriodoDiasDefault(30);
    t.setEstatus(1);
    return t;
  }

  // Every value of the record as text, the accounts in field order.
  static std::vector<std::string> campos(const cTipoPrestamo& t) {
    // A field left out here is not covered by the round trip test, so a new column needs an entry.
    // completo does not set the group loan mark or the amortization method; for those two the
    // comparison is between a new record's starting value and what the database returns.
    return {t.getTipoPrestamoID(),
            t.getDescTipoPrestamo(),
            std::to_string(t.getTantos()),
            std::to_string(t.getTasa_Normal()),
            std::to_string(t.getTasa_Mora()),
            t.getClaveMoviGarantia(),
            t.getCuentaActivo(),
            t.getCuentaActivoVencida(),
            t.getCuentaIntNormal(),
            t.getCuentaIntNormalVencida(),
            t.getCuentaIntNormalNocob(),
            t.getCuentaIntMora(),
            t.getCuentaIntMoraVencida(),
            t.getCuentaIva(),
            t.getCuentaRiesgoCred(),
            t.getCuentaOrdenAval(),
            t.getCuentaOrdenInteres(),
            t.getCuentaIntDevNoCobres(),
            t.getCuentaRiesgoCredRes(),
            t.getCuentaIntMoraNoCobAct(),
            t.getCuentaIntMoraDevNoCobRes(),
            t.getOrdenDeudorNormalBonificado(),
            t.getOrdenAcredorNormalBonificado(),
            t.getCuentaFondoRecuperacion(),
            t.getCuentaGtosAdm(),
            t.getCuentaIntNormalResVencida(),
            t.getOrdenInteresAcreedor(),
            t.getCuentaIntNormalResVigente(),
            t.getCuentaOrdenAvalAcredor(),
            t.getCuentaGarantiaDeudor(),
            t.getCuentaGarantiaAcredor(),
            t.getCuentaProvisionIVA(),
            t.getAplicaIvaPrestamo(),
            std::to_string(t.getDiasTraspasoAVencida()),
            std::to_string(t.getCalculoNormalID()),
            std::to_string(t.getCalculoMoraID()),
            t.getClaveFinalidad(),
            t.getMontoMaximo().sql(),
            std::to_string(t.getPlazoMaximo()),
            t.getMontoMinimo().sql(),
            std::to_string(t.getAvalesMinimos()),
            std::to_string(t.getPeriodoDiasDefault()),
            std::to_string(t.getEstatus()),
            std::to_string(t.getPrestamoGrupal()),
            t.getMetodoAmortizacion()};
  }

  // Reads into a fresh record, so nothing but the key can be left over from the one that was
  // saved. If the key is not found no error is raised here: the result has IsNew set.
  static cTipoPrestamo leido(const char* clave) {
    cTipoPrestamo t;
    t.setTipoPrestamoID(clave);
    t.Find();
    return t;
  }
};

// Inserted, read back and changed: every column comes back as written, the
// apostrophe unchanged and the one-character key padded to three.
TEST_F(TipoPrestamoTest, IdaYVueltaDeCadaColumna) {
  cTipoPrestamo t = completo("A");
  {
    // The inner block ends the trace before the reads below, and the list is copied out while the
    // trace is still open.
    TrazaSentencias traza(conn);
    t.AddNew();
    const std::vector<std::string> enviadas = traza.sentencias();
    // Fatal on purpose: the lines below index into the list and would read past its end if fewer
    // statements had been sent.
    ASSERT_EQ(enviadas.size(), 4u);  // BEGIN, the function, the completing update, COMMIT
    // A search backwards from position 0 can only match at the start, so this tests a prefix. It
    // covers the padded key and the doubled apostrophe in the function call.
    EXPECT_EQ(enviadas[1].rfind("select spitipoprestamo('A  ','Credito de O''Brien',3,2.5,4.25,'GL',", 0), 0u)
        << enviadas[1];
    // The limits travel in the update that follows the function call, inside the same transaction,
    // so a failure there does not leave a type half stored.
    EXPECT_NE(enviadas[2].find(",montomaximo=150000.50,plazomaximo=720,"), std::string::npos) << enviadas[2];
  }
  // A successful save lowers both flags, which is what makes a second save of the same record send
  // nothing.
  EXPECT_FALSE(t.getDataChanged() || t.IsNew());
  cTipoPrestamo leida = leido("A");
  EXPECT_FALSE(leida.IsNew() || leida.getDataChanged());
  EXPECT_EQ(campos(leida), campos(t));
  EXPECT_STREQ(leida.getTipoPrestamoID(), "A  ");
  EXPECT_STREQ(leida.getDescTipoPrestamo(), "Credito de O'Brien");

  // Changes a text, a reference to another table, an amount and an account, one column of each
  // sort.
  leida.setDescTipoPrestamo("Vivienda");
  leida.setClaveFinalidad("01");
  leida.setMontoMinimo(500.25);
  leida.setCuentaProvisionIVA("2-05");
  leida.Update();
  // Compared with the whole edited record, not just the four changes, so a column that Update lost
  // or altered would show as well.
  const cTipoPrestamo cambiada = leido("A");
  EXPECT_EQ(campos(cambiada), campos(leida));
}

TEST_F(TipoPrestamoTest, UnTipoSinCambiosNoEnviaNada) {
  cTipoPrestamo t = completo("B");
  t.AddNew();
  cTipoPrestamo leida = leido("B");
  // Besides being incomplete, this record was never given a key, and its Find must send nothing.
  // That differs from a key set to "", which is padded to three blanks and does reach the server.
  cTipoPrestamo vacio;  // would fail its Check
  vacio.setIsNew(true);
  // Opened after the records are stored and read, so that it sees only the five calls under test.
  TrazaSentencias traza(conn);
  leida.AddNew();
  leida.Update();
  // No exception is expected either: with nothing changed, AddNew must return before the
  // incomplete record is checked.
  vacio.AddNew();
  vacio.Find();
  vacio.Delete();
  EXPECT_TRUE(traza.sentencias().empty());
}

// The administration client's columns survive a save from this program.
TEST_F(TipoPrestamoTest, GuardarNoTocaLasColumnasDeLaAdministracion) {
  completo("C").AddNew();
  ejecuta(
      "update tipoprestamo set comision = 150.50, ivacomision = 24.08, cuentacomision = '5-01',"
      " cuentaivacomision = '2-02', nivelautorizacion = 3, reciprocidad = 10, prestamogrupal = 1,"
      " clasificacioncontable = '1301' where tipoprestamoid = 'C'");
  cTipoPrestamo t = leido("C");
  // The record does read these columns, so a save that wrote back everything it holds could
  // overwrite them. These two lines make sure they were loaded before the Update.
  EXPECT_EQ(t.getPrestamoGrupal(), 1);
  EXPECT_STREQ(t.getCuentaComision(), "5-01");
  t.setDescTipoPrestamo("Otro");
  t.Update();
  // The query has no filter because C is the only row. concat_ws leaves out nulls, so a column
  // reset to null would shorten the text and fail the comparison.
  EXPECT_EQ(
      valor(
          "select concat_ws('|', desctipoprestamo, comision, ivacomision, cuentacomision, cuentaivacomision,"
          " nivelautorizacion, reciprocidad, prestamogrupal, clasificacioncontable) from tipoprestamo"),
      "Otro|150.50|24.08|5-01|2-02|3|10.00|1|1301");
}

// The server's refusal reaches the caller in Spanish; after the rollback the
// record still holds its changes, so the corrected save sends everything.
TEST_F(TipoPrestamoTest, LosRechazosDelServidorSeLanzanConSuTexto) {
  // Stored first so that the case that adds D again meets a duplicate key.
  completo("D").AddNew();
  struct Caso {
    const char* clave;
    // Makes the one change the server must refuse. It does nothing for D, whose key alone is the
    // fault.
    std::function<void(cTipoPrestamo&)> prepara;
    const char* mensaje;
  } casos[] = {
      {"D", [](cTipoPrestamo&) {}, "Ya existe el tipo de prestamo D"},
      {"E", [](cTipoPrestamo& t) { t.setCalculoMoraID(999); }, "No existe la formula 999"},
      {"E", [](cTipoPrestamo& t) { t.setClaveFinalidad("ZZ"); }, "No existe la finalidad ZZ"},
  };
  for (const Caso& caso : casos) {
    // Built anew for each case so that one bad value does not carry over to the next. E can be
    // used twice because its first attempt is rejected.
    cTipoPrestamo t = completo(caso.clave);
    caso.prepara(t);
    try {
      t.AddNew();
      // Reached only if AddNew did not throw. It is not fatal, so the remaining cases still run.
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& e) {
      // Looks for the text inside the message, since the exception may carry more around it.
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << e.what();
    }
    EXPECT_TRUE(t.getDataChanged());
  }
  // Only D is left: none of the refused inserts stored a row.
  EXPECT_EQ(cuenta("tipoprestamo"), 1);

  // Updating or deleting a key that is not stored is an error too, not a silent change of zero
  // rows.
  cTipoPrestamo inexistente = completo("Z");
  EXPECT_THROW(inexistente.Update(), ErrorTexto);
  EXPECT_THROW(inexistente.Delete(), ErrorTexto);
}

TEST_F(TipoPrestamoTest, BuscarUnaClaveQueNoExisteConservaLosCampos) {
  completo("F").AddNew();
  cTipoPrestamo t = completo("F");
  // Only the key is changed, so the description checked below can only come from the record itself
  // and not from a row that was read.
  t.setTipoPrestamoID("X");
  t.Find();
  // Find reports a missing key through IsNew and does not throw.
  EXPECT_TRUE(t.IsNew());
  EXPECT_STREQ(t.getDescTipoPrestamo(), "Credito de O'Brien");
  t.setTipoPrestamoID("");  // three blanks: the first type the server lists
  t.Find();
  EXPECT_FALSE(t.IsNew());
  EXPECT_STREQ(t.getTipoPrestamoID(), "F  ");
}

TEST_F(TipoPrestamoTest, ElCatalogoCargaLosTiposEnOrdenDeClave) {
  // Added in reverse, H before G, so that insertion order cannot pass for key order.
  completo("H").AddNew();
  completo("G").AddNew();
  Catalogo::LoadTipoPrestamo();
  ASSERT_EQ(Catalogo::TipoPrestamo.size(), 2u);
  EXPECT_STREQ(Catalogo::TipoPrestamo[0].getTipoPrestamoID(), "G  ");
  EXPECT_STREQ(Catalogo::TipoPrestamo[1].getTipoPrestamoID(), "H  ");
  EXPECT_FALSE(Catalogo::TipoPrestamo[1].getDataChanged());
  // The catalogue is shared by the whole program, so the entries are removed to keep them from
  // reaching later tests.
  Catalogo::TipoPrestamo.clear();
}

// A type of each method, created through the record, builds its loans'
// tables by that method. 1,200.00 in 3 monthly instalments at 12 % a year
// (1 % a month): fixed instalment 408.03 (1,200 x 0.01 / (1 - 1.01^-3) =
// 408.0265), interest on the balance 12.00, 8.04 (803.97) and 4.04
// (403.98), the last row taking the capital left; saldos insolutos 400.00
// of capital a row with interest 12.00, 8.00, 4.00; saldos globales 36.00
// of interest on the original amount, 12.00 a row.
TEST_F(TipoPrestamoTest, UnTipoDeCadaMetodoDaLaTablaDeSuMetodo) {
  struct Caso {
    const char* clave;
    const char* metodo;
    const char* filas;  // capital/interest/balance of each row
  };
  // In the fixed case 408.03 - 12.00 = 396.03 leaves 803.97, and 408.03 - 8.04 = 399.99 leaves
  // 403.98. The last row pays 403.98 + 4.04 = 408.02, a cent less than the others, because it
  // takes the balance and not the instalment.
  const Caso casos[] = {
      {"PF", "F", "396.03/12.00/803.97 399.99/8.04/403.98 403.98/4.04/0.00"},
      {"SI", "I", "400.00/12.00/800.00 400.00/8.00/400.00 400.00/4.00/0.00"},
      {"SG", "G", "400.00/12.00/800.00 400.00/12.00/400.00 400.00/12.00/0.00"},
  };
  for (const Caso& caso : casos) {
    cTipoPrestamo t = completo(caso.clave);
    t.setMetodoAmortizacion(caso.metodo);
    t.AddNew();
    EXPECT_STREQ(leido(caso.clave).getMetodoAmortizacion(), caso.metodo);
    // The type's key is passed, not a method letter, so the server has to look the method up in
    // the stored type. The grant is exactly one month before the first payment, which makes the
    // first interest a whole month's 12.00; 31 days would give 1,200 x 12 x 31 / 36000 = 12.40.
    EXPECT_EQ(
        valor(sqlf("select string_agg(concat_ws('/', capital, interes, saldo), ' ' order by numamortizacion)"
                   " from sptablaamor(1200, '2026-02-01', '%s', 3, 0, 1, 1, '2026-01-01', 12, 0)",
                   caso.clave)),
        caso.filas)
        << caso.metodo;
  }
  cTipoPrestamo sinMetodo = completo("X");
  // A new record already starts with a method, which is why completo can be saved without setting
  // one. It has to be blanked here for Check to miss it.
  sinMetodo.setMetodoAmortizacion("");
  EXPECT_EQ(mensajeDeCheck(sinMetodo), "Falta especificar el metodo de amortizacion");
}

}  // namespace
