/*
 * Runs the maturity process from its window over three investments and checks the listing, the
 * boxes and the resulting rows. SetUp creates and posts the investments, logs in, gives the user a
 * series and a till account, and opens the window. A test types a date, lists with ID_FIND and, to
 * settle, queues a yes before ID_ACEPTAR. Dates are relative to the current day, so the fixture
 * does not age.
 */
#include "savings/wreinversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "foundation/date.h"
#include "foundation/mdiarray.h"
#include "foundation/sql.h"
#include "inversionbd.h"
#include "shell/cajatest.h"

namespace {

using VentanaReinversion = ReInversion_Window;

// Two posted investments of the member that mature today (one renewed, one
// sent to savings) and one that matures next month, and the window opened
// by a user who holds the process's module.
class ReInversionVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(productosDeInversion("session_user") + "update empresa set calculaisrinversion = 0;");
    // Each text gives amount, days since it was placed, days until it matures and number of
    // renewals: "10000, 91, 0, 1" was placed 91 days ago, matures today and renews once.
    for (const char* alta : {"10000, 91, 0, 1", "5000, 91, 0, 0", "7000, 10, 30, 0"})
      ejecuta(std::string(
                  "insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
                  " fechainversion, fechavencimiento, fechapagoinversion, tasainteresnormalinversion,"
                  " noderenovaciones) select max(socioid), 'PF', siguientepagare(0), d, current_date - dias,"
                  " current_date + vence, current_date - dias, 9, eleccion from socio,"
                  " (values (") +
              alta + ")) v (d, dias, vence, eleccion) group by d, dias, vence, eleccion;");
    ejecuta("select depositoinversion(inversionid) from inversion order by inversionid;");
    ingresaCon({"0423"});
    // Comes after the login because it needs the name in usuario.
    ejecutaAdmin(sqlf("update parametros set serieuser = 'CA', cuentacaja = '%s' where usuarioid = '%s'",
                      kCajaInversion, usuario));
    pulsa(Caja::ID_REINVERSION);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<VentanaReinversion*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
    tabla = busca<FXTable>(ventana);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  void tecleaHoy() {
    const date hoy = today();
    teclea(ventana, "Fecha:", hoy.AsDMY());
  }
  // Packs counts and sums of investments and ledger entries into one text, so a single comparison
  // shows whether a run added rows or moved money.
  std::string estado() {
    return consulta(
               "select count(*) || ' ' || sum(depositoinversion) || ' ' || sum(retiroinversion) from "
               "inversion") +
           " / " + consulta("select count(*) || ' ' || sum(debe) from movipolizas");
  }

  VentanaReinversion* ventana = nullptr;
  FXTable* tabla = nullptr;
};

TEST_F(ReInversionVentanaTest, UnaFechaFuturaNoSeLista) {
  EXPECT_EQ(mdiArray[VentanaReinversion::kBandera], 1);
  tecleaHoy();
  manda(VentanaReinversion::ID_FIND);
  // The third investment matures in 30 days, so today's list leaves it out.
  EXPECT_EQ(tabla->getNumRows(), 2);
  teclea(ventana, "Fecha:", "01/01/2999");
  manda(VentanaReinversion::ID_FIND);
  EXPECT_EQ(cajas(), (Cajas{{"Error", "No debe seleccionar fechas futuras !!!"}}));
  EXPECT_EQ(tabla->getNumRows(), 2) << "la tabla conserva sus filas";
}

// Today's maturities are settled once: a second run finds them paid out
// and changes no row.
TEST_F(ReInversionVentanaTest, LosVencimientosSeLiquidanUnaSolaVez) {
  tecleaHoy();
  manda(VentanaReinversion::ID_FIND);
  ASSERT_EQ(tabla->getNumRows(), 2);
  EXPECT_EQ(tabla->getItemText(0, 0), "0001");
  // 10000 at 9 percent for 91 days over a 360-day year: 10000 * 9 * 91 / 36000 = 227.50.
  EXPECT_EQ(tabla->getItemText(0, 4), "227.50");
  respuestas.respondeSi();
  manda(VentanaReinversion::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Correr el proceso de vencimientos?"},
                            {"Inversión", "Transacción exitosa"}}));
  // Of the two settled, only the one with a renewal gets a successor that points back to it.
  EXPECT_EQ(consulta("select count(*) from inversion where inversionanteriorid is not null"), "1");
  EXPECT_EQ(consulta("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  // Taken after the first run, so the comparison below isolates what the second one does.
  const std::string antes = estado();
  EXPECT_EQ(tabla->getNumRows(), 0) << "lo liquidado ya no se lista";
  respuestas.respondeSi();
  manda(VentanaReinversion::ID_ACEPTAR);
  EXPECT_EQ(estado(), antes);
}

}  // namespace
