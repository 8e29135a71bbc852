/*
 * Checks movement types from validation to storage. The tests without a database walk Check
 * through its rules in order and pin down how the padded key and the change flag behave. The
 * fixture builds a record with distinct values, reads records back by key and flattens them into
 * lists of strings, so that a column stored in the wrong place shows. The remaining tests trace
 * the statements sent, provoke refusals, and load the demo scripts to validate the types they
 * bring against their chart of accounts.
 */
#include "savings/tipomovimiento.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "savings/catalogo_ahorro.h"
#include "support/basedatos.h"
#include "support/cuentasencatalogo.h"
#include "support/pasoscheck.h"
#include "support/traza.h"

namespace {

using TipoMov = cTipoMovimiento;
using Setter = void (TipoMov::*)(const char*);

// From a cleared type whose memorandum accounts roll others up and whose
// rate is negative, each correction uncovers the next rule in order.
TEST(TipoMovimiento, CheckReportaLasFaltasEnOrden) {
  const CuentasEnCatalogo cuentas;
  // Each step joins the text Check must give at that point to the correction that removes the
  // fault. The position of a step is therefore part of the test: moving one claims that Check
  // applies its rules in another order.
  PasosCheck<TipoMov> pasos = {
      asignaTexto("No se especifico la clave", &TipoMov::setTipoMovimientoID, "A"),
      asignaTexto("No ha especificado la descripción", &TipoMov::setDescTipoMovimiento, "Ahorro"),
      asignaTexto("No ha especificado si el movimiento aplica al saldo", &TipoMov::setAplicaSaldo, "S")};
  // Takes both texts for one account, the one for an empty code and the one for an account that
  // can't be posted to, because each is a separate fault.
  exigeCuenta(pasos, "No ha especificado la cuenta de deposito", "La cuenta de deposito debe ser afectable",
              &TipoMov::setCuentaDeposito);
  exigeCuenta(pasos, "No ha especificado la cuenta de retiro", "La cuenta de retiro debe ser afectable",
              &TipoMov::setCuentaRetiro);
  exigeCuenta(pasos, "No ha especificado la cuenta de int. pagado",
              "La cuenta de interes pagado debe ser afectable", &TipoMov::setCuentaIntPagado);
  exigeCuenta(pasos, "No ha especificado la cuenta de int. cobrado",
              "La cuenta de cuenta de interes cobrado debe ser afectable", &TipoMov::setCuentaIntCobrado);
  exigeCuenta(pasos, "No ha especificado la cuenta de iva del movimiento",
              "La cuenta de iva debe ser afectable", &TipoMov::setCuentaIvaMovimiento);
  exigeCuenta(pasos, "Falta capturar Cuenta de ISR", "La cuenta de ISR debe ser afectable",
              &TipoMov::setCuentaISR);
  pasos.push_back(asignaTexto("No ha especificado el tipo de la poliza", &TipoMov::setTipoPoliza, "D"));
  pasos.push_back(
      asignaTexto("No ha especificado si Acepta ó NO Depositos", &TipoMov::setAceptaDeposito, "S"));
  pasos.push_back(asignaTexto("No ha especificado si Acepta ó NO Retiro", &TipoMov::setAceptaRetiro, "N"));
  // Zero is the lowest rate accepted; the record starts at -0.01, just below it.
  pasos.push_back(
      {"La tasa de interes debe ser mayor o igual a cero", [](TipoMov& t) { t.setTasaInteres(0); }});
  // The memorandum accounts are optional: emptying this one is enough to clear the fault.
  pasos.push_back(asignaTexto("La cuenta de cuenta de orden acredor debe ser afectable",
                              &TipoMov::setCuentaOrdenAcredor, ""));
  // A code that the catalogue doesn't hold also clears the fault, so the rule only stops accounts
  // that are found and can't be posted to.
  pasos.push_back(asignaTexto("La cuenta de cuenta de orden deudor debe ser afectable",
                              &TipoMov::setCuentaOrdenDeudor, "SIN-CATALOGO"));
  pasos.push_back(
      asignaTexto("No ha especificado si maneja cuentas de orden", &TipoMov::setCuentaOrden, "N"));
  // The provision's empty account has the ISR account's text.
  exigeCuenta(pasos, "Falta capturar Cuenta de ISR", "La cuenta de Provision de ISR debe ser afectable",
              &TipoMov::setCuentaProvisionISR);

  TipoMov t;
  // These three values have to be spoiled beforehand. A cleared record has empty memorandum
  // accounts and a zero rate, which Check accepts, so their steps would find no fault to report.
  t.setCuentaOrdenAcredor(kAcum);
  t.setCuentaOrdenDeudor(kAcum);
  t.setTasaInteres(-0.01);
  // The corrections are applied to t itself, which is why its key can be read afterwards, padded
  // to two characters.
  revisaEnOrden(t, pasos);
  EXPECT_STREQ(t.getTipoMovimientoID(), "A ");
}

TEST(TipoMovimiento, LaClaveSeGuardaRellenaADosCaracteres) {
  TipoMov t;
  t.setTipoMovimientoID("A");
  EXPECT_STREQ(t.getTipoMovimientoID(), "A ");
  EXPECT_TRUE(t.getDataChanged());
  // The flag is lowered by hand so that the next check sees only the effect of the second
  // assignment.
  t.setDataChanged(false);
  t.setTipoMovimientoID("A");  // compared unpadded: a change again, to the same key
  EXPECT_TRUE(t.getDataChanged());
  EXPECT_STREQ(t.getTipoMovimientoID(), "A ");
  t.setDataChanged(false);
  // A new record already holds an empty description and a zero rate. These setters compare before
  // they write, so the flag stays down.
  t.setDescTipoMovimiento("");
  t.setTasaInteres(0);
  EXPECT_FALSE(t.getDataChanged()) << "a value set to what it holds is no change";
}

// Gives the database tests their records: one filled in memory, one read from the server by key,
// and a flat view of either for comparison.
class TipoMovimientoTest : public BaseDatosTest {
protected:
  // Every field this program writes, different from field to field.
  static TipoMov completo(const char* clave) {
    // Gives a new, changed record that has not been sent; the caller decides whether to insert it,
    // update it or only keep it in memory.
    TipoMov t;
    t.setTipoMovimientoID(clave);
    // The apostrophe makes each test that stores this record exercise the quoting as well.
    t.setDescTipoMovimiento("Ahorro de O'Brien");
    t.setAplicaSaldo("S");
    // Incremented before use, so the accounts run from "2-01-01" for the deposit to "2-01-09" for
    // the ISR provision. Two accounts swapped on their way to the server would change the traced
    // statement.
    int n = 0;
    for (Setter set :
         {&TipoMov::setCuentaDeposito, &TipoMov::setCuentaRetiro, &TipoMov::setCuentaIntPagado,
          &TipoMov::setCuentaIntCobrado, &TipoMov::setCuentaIvaMovimiento, &TipoMov::setCuentaISR,
          &TipoMov::setCuentaOrdenAcredor, &TipoMov::setCuentaOrdenDeudor, &TipoMov::setCuentaProvisionISR})
      (t.*set)(("2-01-0" + std::to_string(++n)).c_str());
    t.setTipoPoliza("D");
    t.setAceptaDeposito("S");
    t.setAceptaRetiro("N");
    t.setTasaInteres(2.5);
    t.setCuentaOrden("S");
    return t;
  }

  static std::vector<std::string> campos(const TipoMov& t) {
    // Follows the order of the values in the insert statement. The commission getters are left
    // out, since completo doesn't set those fields. The rate becomes text through to_string, 2.5
    // giving "2.500000", so both sides of a comparison are formatted alike.
    return {t.getTipoMovimientoID(),
            t.getDescTipoMovimiento(),
            t.getAplicaSaldo(),
            t.getCuentaDeposito(),
            t.getCuentaRetiro(),
            t.getCuentaIntPagado(),
            t.getCuentaIntCobrado(),
            t.getCuentaIvaMovimiento(),
            t.getCuentaISR(),
            t.getTipoPoliza(),
            t.getAceptaDeposito(),
            t.getAceptaRetiro(),
            std::to_string(t.getTasaInteres()),
            t.getCuentaOrdenAcredor(),
            t.getCuentaOrdenDeudor(),
            t.getCuentaOrden(),
            t.getCuentaProvisionISR()};
  }

  static TipoMov leido(const char* clave) {
    // A key that isn't found raises nothing here: the record comes back with IsNew still true, so
    // callers that depend on the row should check it.
    TipoMov t;
    t.setTipoMovimientoID(clave);
    t.Find();
    return t;
  }
};

// Inserted and read back: every column as written, the apostrophe kept, the
// key padded and the rate sent with six decimals as the 13th value.
TEST_F(TipoMovimientoTest, IdaYVueltaDeCadaColumna) {
  TipoMov t = completo("A");
  {
    // The trace lives only in this block, so the search made further down isn't recorded with the
    // insert.
    TrazaSentencias traza(conn);
    t.AddNew();
    const std::vector<std::string> enviadas = traza.sentencias();
    // Stops the test if the count differs, because the next check indexes the list.
    ASSERT_EQ(enviadas.size(), 3u);  // BEGIN, the function, COMMIT
    EXPECT_EQ(
        enviadas[1],
        "select spitipomovimiento('A ','Ahorro de O''Brien','S','2-01-01','2-01-02','2-01-03','2-01-04',"
        "'2-01-05','2-01-06','D','S','N',2.5,'2-01-07','2-01-08','S','2-01-09');");
  }
  // Writing settles the record: it is neither changed nor new any more, so another AddNew would
  // send nothing.
  EXPECT_FALSE(t.getDataChanged() || t.IsNew());
  TipoMov leida = leido("A");
  EXPECT_FALSE(leida.IsNew() || leida.getDataChanged());
  EXPECT_EQ(campos(leida), campos(t));
}

// The commission group is the administration client's: an update from here
// leaves it as stored, and Clear leaves it in the record.
TEST_F(TipoMovimientoTest, LaComisionQuedaComoEstaba) {
  completo("B").AddNew();
  // Set with plain SQL because the insert statement carries no commission values.
  ejecuta(
      "update tipomovimiento set comision = 15.50, porcomision = 1.5, porivacomision = 16,"
      " cuentacomision = '4-02', cuentaivacomision = '2-02', desglosaiva = 1 where tipomovimientoid = 'B'");
  // Find does read the commission, as the getters at the end of the test show, although Update
  // doesn't write it back.
  TipoMov t = leido("B");
  t.setDescTipoMovimiento("Otro");
  t.setCuentaDeposito("2-09");
  t.Update();
  // No key is needed in this query because the table holds a single row. The first two values
  // prove that the update took place, the other six that it left the commission alone.
  EXPECT_EQ(valor("select concat_ws('|', desctipomovimiento, cuentadeposito, comision, porcomision,"
                  " porivacomision, cuentacomision, cuentaivacomision, desglosaiva) from tipomovimiento"),
            "Otro|2-09|15.50|1.500000|16.000000|4-02|2-02|1");
  // A record reused after Clear thus still carries the commission of the type it held before.
  t.Clear();
  EXPECT_STREQ(t.getTipoMovimientoID(), "");
  EXPECT_EQ(t.getComision().sql(), "15.50");
  EXPECT_STREQ(t.getCuentaComision(), "4-02");
  EXPECT_EQ(t.getDesglosaIva(), 1);
}

TEST_F(TipoMovimientoTest, UnTipoSinCambiosNoEnviaNada) {
  // The row is stored and read before the trace starts, so only the calls under test could appear
  // in it.
  completo("C").AddNew();
  TipoMov leida = leido("C");
  TipoMov vacio;  // would fail its Check
  TrazaSentencias traza(conn);
  leida.AddNew();
  leida.Update();
  // The key here is truly empty, because its setter was never called. Setting it to "" would store
  // two blanks, and Find would then ask the server.
  vacio.AddNew();
  vacio.Find();
  vacio.Delete();
  EXPECT_TRUE(traza.sentencias().empty());
}

// Refusals come back in Spanish; a type still named elsewhere stays.
TEST_F(TipoMovimientoTest, LosRechazosDelServidorSeLanzanConSuTexto) {
  completo("D").AddNew();
  completo("E").AddNew();
  // This rate row names type E, which is what makes its deletion fail below; D is named by none
  // and can go.
  ejecuta(
      "insert into tasa (tipoprestamoid, tipoinversionid, tipomovimientoid, fechainicial, tasanormal,"
      " tasamoratorio) values ('', '', 'E', '2026-01-01', 2, 0)");
  // Each action builds or reads its own record when it runs, so the exception is raised inside the
  // loop's try and not while the table is being filled.
  struct Caso {
    std::function<void()> accion;
    const char* mensaje;
  } casos[] = {
      {[] { completo("D").AddNew(); }, "Ya existe el tipo de movimiento D"},
      {[] { leido("E").Delete(); }, "El tipo de movimiento E está en uso y no puede borrarse"},
      {[] { completo("Z").Update(); }, "No existe el tipo de movimiento Z"},
      {[] {
         TipoMov t = completo("F");
         t.setAplicaSaldo("X");
         t.AddNew();
       },
       "No ha especificado si el movimiento aplica al saldo"},
  };
  for (const Caso& caso : casos) {
    try {
      caso.accion();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& e) {
      // The expected text may stand inside a longer message, so it is searched for and not
      // compared whole.
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << e.what();
    }
  }
  // Only the first two types remain: neither Z nor F was written. The "C" collation sorts by byte
  // value, so the result doesn't depend on the database's locale.
  EXPECT_EQ(valor("select string_agg(tipomovimientoid, ',' order by tipomovimientoid collate \"C\") from "
                  "tipomovimiento"),
            "D,E");
  leido("D").Delete();
  EXPECT_EQ(cuenta("tipomovimiento"), 1);
}

TEST_F(TipoMovimientoTest, BuscarUnaClaveQueNoExisteConservaLosCampos) {
  // It is the only row, so the search with a blank key at the end can only land on it.
  completo("G").AddNew();
  TipoMov t = completo("G");
  t.setTipoMovimientoID("X");
  t.Find();
  EXPECT_TRUE(t.IsNew());
  EXPECT_STREQ(t.getDescTipoMovimiento(), "Ahorro de O'Brien");
  t.setTipoMovimientoID("");  // two blanks: the first type the server lists
  t.Find();
  EXPECT_FALSE(t.IsNew());
  EXPECT_STREQ(t.getTipoMovimientoID(), "G ");
}

// A new user finds the movement types the cash desk posts, each one valid
// as it stands on the demo chart; loading the demo again changes nothing.
TEST_F(TipoMovimientoTest, LaDemoTraeLosTiposDeLaCajaSobreCuentasAfectables) {
  ejecuta(
      "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
      "('0001', 'Centro', '', current_database(), 'centro', 0)");
  // Unqualified names in the scripts resolve to the test's own schema first and to public after
  // it.
  ejecuta(std::string("set search_path to ") + esquema() + ", public");
  const auto carga = [this] {
    // The scripts run in the order of their numbers, and the same order is kept on the second
    // load.
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
                             "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/55-ahorro.sql"})
      ejecutaArchivo(demo);
  };
  carga();
  const std::string primera = valor(
      "select string_agg(tipomovimientoid, ',' order by tipomovimientoid collate \"C\") from tipomovimiento");
  carga();
  EXPECT_EQ(valor("select string_agg(tipomovimientoid, ',' order by tipomovimientoid collate \"C\") from "
                  "tipomovimiento"),
            primera);
  // Bytewise, digits come before letters, so "0E" precedes "AH". A movement type added to the demo
  // has to be added here in that order.
  EXPECT_EQ(primera, "00,0A,0B,0C,0D,0E,AH,AI,AV,DV,IA,ID,IN,L0,RG,RM");

  // The catalogues are shared by the whole process. The accounts are emptied and reloaded before
  // the types are checked, so that Check works on the demo chart and not on what an earlier test
  // left.
  Catalogo::Catalogo_Ctas.clear();
  Catalogo::LoadCuentas();
  Catalogo::LoadTipoMovimiento();
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento) {
    EXPECT_EQ(mensajeDeCheck(tipo), "") << tipo.getTipoMovimientoID();
    // Wider than Check, which accepts a memorandum account missing from the chart. The commission
    // accounts are included too. Empty codes are skipped because some of these accounts are
    // optional.
    for (const char* codigo :
         {tipo.getCuentaDeposito(), tipo.getCuentaRetiro(), tipo.getCuentaIntPagado(),
          tipo.getCuentaIntCobrado(), tipo.getCuentaIvaMovimiento(), tipo.getCuentaISR(),
          tipo.getCuentaProvisionISR(), tipo.getCuentaOrdenAcredor(), tipo.getCuentaOrdenDeudor(),
          tipo.getCuentaComision(), tipo.getCuentaIvaComision()})
      if (*codigo) {
        EXPECT_STREQ(Catalogo::Cuenta(codigo).getTipo_Cta(), "A")
            << tipo.getTipoMovimientoID() << " " << codigo;
      }
  }
  // Emptied again so that the demo's entries don't reach the tests that run later in the same
  // process.
  Catalogo::TipoMovimiento.clear();
  Catalogo::Catalogo_Ctas.clear();
}

}  // namespace
