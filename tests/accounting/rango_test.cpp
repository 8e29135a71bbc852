/*
 * Tests accounting ranges from both sides: through cRango, which validates, saves and reads back a
 * range with its sub-ranges, and through the SQL functions called directly. Stored rows are read
 * with plain SQL rather than through cRango, so a mistake in reading back cannot hide one in
 * saving. Statement traces fix what is sent and in which order. The last fixture adds a chart and
 * one voucher, so that the balances computed for each range can be checked against hand-worked
 * figures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_rangos.h"
#include "accounting/rango.h"
#include "foundation/sql.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Marked new, so the save sends it through spisubrango and not spusubrango. Operation 0 adds the
// accounts and 1 subtracts them; -1 stands for none chosen and is refused.
cSubRango nuevoSubRango(const char* inicial, const char* final, int operacion, double factor) {
  cSubRango s;
  s.setRangoInicial(inicial);
  s.setRangoFinal(final);
  s.setOperacion(operacion);
  s.setFactor(factor);
  s.setIsNew(true);
  return s;
}

class RangoTest : public BaseDatosTest {
protected:
  // A new range named so, with the sub-ranges given, stored.
  cRango guardado(const char* nombre, std::initializer_list<cSubRango> subRangos) {
    // The list is filled before AddNew, which stores the range and its sub-ranges together. The
    // copy returned holds the list as it stands after the save, with the identifiers given by the
    // server.
    cRango r;
    r.setNombreRango(nombre);
    r.setIsNew(true);
    for (const cSubRango& s : subRangos) r.SubRangos().Insertar(s);
    // Google Test allows one stdout capture at a time, so this helper must not be called while a
    // test has its own capture open.
    CaptureStdout();
    r.AddNew();
    GetCapturedStdout();
    return r;
  }
  std::string subRangos() const {
    // Covers the whole table, not one range, in the order the rows were created. string_agg gives
    // null over no rows; coalesce turns that into an empty string.
    return valor(
        "select coalesce(string_agg(rangoinicial || '..' || rangofinal || ' ' || operacion || ' x' || factor,"
        " ', ' order by subrangoid), '') from subrango");
  }
};

// A stored range with one new, one kept and one deleted sub-range goes in
// one transaction: its update, the new sub-range (first in the list), then
// the kept and the deleted one by identifier. The list is read back, so
// saving again stores nothing twice. Factors reach the server as typed:
// six decimals would store 0.0000125 as 0.000013.
TEST_F(RangoTest, UnRangoSeGuardaConSusSubRangosEnUnaTransaccion) {
  cRango r =
      guardado("Activo", {nuevoSubRango("1-01", "1-01", 0, 1), nuevoSubRango("1-02", "1-03", 1, 0.0000125)});
  ASSERT_EQ(r.SubRangos().count, 2);
  EXPECT_FALSE(r.SubRangos().Item(0).IsNew());
  EXPECT_EQ(subRangos(), "1-01..1-01 0 x1, 1-02..1-03 1 x0.0000125");
  // Both identifiers are taken now, because the update below reads the list again and the deleted
  // sub-range is no longer in it.
  const long conservado = r.SubRangos().Item(0).getSubRangoID();
  const long borrado = r.SubRangos().Item(1).getSubRangoID();

  // This is a copy: marking it deleted changes nothing in the range until setItem puts it back at
  // its position.
  cSubRango quita = r.SubRangos().Item(1);
  quita.setDeleted(true);
  r.SubRangos().setItem(quita, 1);
  r.SubRangos().Insertar(nuevoSubRango("2", "2-99", 1, 2));
  r.setNombreRango("Activo neto");
  {
    // The inner block limits the trace to this one update; the queries that follow it are not part
    // of the comparison.
    TrazaSentencias traza(conn);
    CaptureStdout();
    r.Update();
    GetCapturedStdout();
    const long id = r.getRangoID();
    // The kept sub-range is sent as an update although nobody edited it. The list is read back
    // after COMMIT, outside the transaction.
    EXPECT_EQ(traza.sentencias(), (std::vector<std::string>{
                                      "BEGIN;", sqlf("select spurango(%li,'Activo neto');", id),
                                      sqlf("select spisubrango(%li,'2','2-99',1,2);", id),
                                      sqlf("select spusubrango(%li,%li,'1-01','1-01',0,1);", conservado, id),
                                      sqlf("SELECT spdsubrango(%li);", borrado), "COMMIT;",
                                      sqlf("SELECT * FROM spssubrango(%li);", id)}));
  }
  EXPECT_EQ(subRangos(), "1-01..1-01 0 x1, 2..2-99 1 x2");
  EXPECT_EQ(r.SubRangos().count, 2);

  // Nothing was edited since the last save, so the range is marked changed by hand before the
  // second one.
  r.setDataChanged(true);
  CaptureStdout();
  r.Update();
  GetCapturedStdout();
  EXPECT_EQ(subRangos(), "1-01..1-01 0 x1, 2..2-99 1 x2");
  EXPECT_EQ(valor("select nombrerango from rango"), "Activo neto");

  // Starts from the identifier alone, so the name and both sub-ranges checked below can only come
  // from Find.
  cRango leido;
  leido.setRangoID(r.getRangoID());
  CaptureStdout();
  leido.Find();
  GetCapturedStdout();
  ASSERT_EQ(leido.SubRangos().count, 2);
  EXPECT_DOUBLE_EQ(leido.SubRangos().Item(1).getFactor(), 2);
  EXPECT_STREQ(leido.getNombreRango(), "Activo neto");
}

// What a range refuses, before anything is sent; a sub-range marked
// deleted is checked too. A sub-range added and deleted before the save
// never reaches the server.
TEST_F(RangoTest, LoQueUnRangoRechaza) {
  // The first case breaks every rule at once and expects the message about the name, which shows
  // that the name is checked before the sub-ranges. Each of the others breaks a single rule, so
  // its message can come from that rule only.
  const struct Caso {
    const char* que;
    const char* nombre;
    cSubRango sub;
    bool borrado;
    const char* mensaje;
  } casos[] = {
      {"sin nombre", "", nuevoSubRango("", "", -1, 0), false, "No se especifico el nombre del Rango"},
      {"sin cuenta inicial", "R", nuevoSubRango("", "1", 0, 1), false, "No se especifico el Rango Inicial"},
      {"sin cuenta final, borrado", "R", nuevoSubRango("1", "", 0, 1), true,
       "No se especifico el Rango Final"},
      {"sin operacion", "R", nuevoSubRango("1", "1", -1, 1), false, "No ha seleccionado la operación"},
      {"factor cero", "R", nuevoSubRango("1", "1", 0, 0), false, "No ha especificado el factor"},
  };
  for (const Caso& caso : casos) {
    cRango r;
    r.setNombreRango(caso.nombre);
    r.setDataChanged(true);
    cSubRango sub = caso.sub;
    sub.setDeleted(caso.borrado);
    r.SubRangos().Insertar(sub);
    // Opened before AddNew, so an empty trace proves that not even a BEGIN was sent.
    TrazaSentencias traza(conn);
    try {
      r.AddNew();
      ADD_FAILURE() << caso.que;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje) << caso.que;
    }
    EXPECT_TRUE(traza.sentencias().empty()) << caso.que;
  }

  // Its fields are valid because a deleted sub-range is still checked. The other one has factor
  // -1: negative factors are accepted, only zero is refused.
  cSubRango borrado = nuevoSubRango("3", "3", 0, 1);
  borrado.setDeleted(true);
  guardado("Con borrado", {borrado, nuevoSubRango("4", "4", 0, -1)});
  EXPECT_EQ(subRangos(), "4..4 0 x-1");
}

// The server refuses what the window would: a factor of zero, no
// operation, a name of blanks.
TEST_F(RangoTest, ElServidorRevisaLoMismo) {
  // Range 1 exists so that each sub-range case fails for its own reason; range 9 and sub-range 5
  // are the ones missing on purpose.
  ejecuta("insert into rango (rangoid, nombrerango) values (1, 'R')");
  const struct {
    const char* sentencia;
    const char* mensaje;
  } casos[] = {
      {"select spirango('  ')", "No se especifico el nombre del Rango"},
      {"select spisubrango(1, '1', '1', 0, 0)", "No ha especificado el factor"},
      {"select spisubrango(1, '1', '1', -1, 1)", "No ha seleccionado la operación"},
      {"select spisubrango(1, '1', '1', 0, 'NaN')", "No ha especificado el factor"},
      {"select spisubrango(9, '1', '1', 0, 1)", "No existe el rango 9"},
      {"select spusubrango(5, 1, '1', '1', 0, 1)", "No existe el sub-rango 5"},
  };
  // NaN has its own case because it does not equal zero: a bare comparison with 0 would let it
  // through.
  for (const auto& caso : casos) EXPECT_EQ(error(caso.sentencia), caso.mensaje) << caso.sentencia;
  EXPECT_EQ(cuenta("subrango"), 0);
}

// A small chart: 1 gathers 1-01 (opening 9,000, a debit of 1,000 in March
// 2025: closes at 10,000) and 1-02 (opening 4,000); 2 (credit-natured)
// holds 2-01 with 3,000.
class ValorRangosTest : public RangoTest {
protected:
  void SetUp() override {
    RangoTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be looked
    // for here before any SQL runs.
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, "
        "naturaleza,"
        " saldo_inic_ejer) values ('1', null, '1', 'Activo', 'C', 'D', 0), ('1-01', '1', '1', 'Caja', 'A', "
        "'D', 9000),"
        " ('1-02', '1', '1', 'Bancos', 'A', 'D', 4000), ('2', null, '2', 'Pasivo', 'C', 'A', 0),"
        " ('2-01', '2', '2', 'Ahorro', 'A', 'A', 3000)");
    // The join gives both lines to every voucher in the table, which works because this is the
    // only one. It debits 1-01 and credits 2-01 by 1,000, so each account grows on the side of its
    // own nature.
    ejecuta(
        "begin; insert into polizas (serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza)"
        " values ('A1', 1, 2025, 3, '2025-03-05', 'D');"
        " insert into movipolizas (referencia_pol, cuentaid, debe, haber) select polizaid, c.cuenta, c.debe,"
        " c.haber from polizas, (values ('1-01', 1000, 0), ('2-01', 0, 1000)) c(cuenta, debe, haber); "
        "commit;");
  }
};

// Neto opens at 9,000 x 1 - 4,000 x 0.5 = 7,000 and closes at 10,000 - 2,000 = 8,000. Grupo names
// only account 1, yet gets the 13,000 of the accounts under it. Tramo spans 1 and both its
// subaccounts and still gives 13,000, not 26,000: nothing counts twice. Pasivo closes at 3,000 +
// 1,000 = 4,000, since a credit raises a credit-natured account. Vacio, with no sub-ranges, gives
// a row of zeros instead of being left out.
TEST_F(ValorRangosTest, CadaRangoSumaSusSubRangosConSuSignoYFactor) {
  guardado("Neto", {nuevoSubRango("1-01", "1-01", 0, 1), nuevoSubRango("1-02", "1-02", 1, 0.5)});
  guardado("Grupo", {nuevoSubRango("1", "1", 0, 1)});
  guardado("Tramo", {nuevoSubRango("1", "1-99", 0, 1)});
  guardado("Pasivo", {nuevoSubRango("2-01", "2-01", 0, 1)});
  guardado("Vacio", {});
  EXPECT_EQ(
      filas("select nombrerango, saldoinicial, cargos, abonos, saldofinal from spsvalorrangos(2025, 3)"),
      (std::vector<std::vector<std::string>>{
          {"Neto", "7000.00", "1000.00", "0.00", "8000.00"},
          {"Grupo", "13000.00", "1000.00", "0.00", "14000.00"},
          {"Tramo", "13000.00", "1000.00", "0.00", "14000.00"},
          {"Pasivo", "3000.00", "0.00", "1000.00", "4000.00"},
          {"Vacio", "0.00", "0.00", "0.00", "0.00"},
      }));

  CaptureStdout();
  Catalogo::LoadRangos1(2025, 3);
  EXPECT_EQ(GetCapturedStdout(), "SELECT * FROM spsvalorrangos(2025,3);\n");
  // Fatal on a mismatch, because items 0 and 3 are read next. The items keep the order in which
  // the ranges were saved.
  ASSERT_EQ(Catalogo::Rangos1.count, 5);
  EXPECT_STREQ(Catalogo::Rangos1.Item(0).getNombreRango(), "Neto");
  EXPECT_DOUBLE_EQ(Catalogo::Rangos1.Item(0).getSaldoFinal(), 8000);
  EXPECT_DOUBLE_EQ(Catalogo::Rangos1.Item(3).getAbonos(), 1000);
}

}  // namespace
