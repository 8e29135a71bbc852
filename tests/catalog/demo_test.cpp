/*
 * Loads the demo catalog script into the test database and reads it back through SQL functions and
 * through the record classes. The script runs twice first, because a repeated load must leave the
 * same row counts. The postal code look-up then supplies the city id that the later city, list and
 * insert checks depend on, so the order of the blocks matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"

namespace {

class DemoTest : public BaseDatosTest {
protected:
  void carga() { ejecutaArchivo("db/demo/20-catalog.sql"); }

  // Joins twelve row counts with slashes, so one string comparison covers all twelve tables. It
  // sees added or lost rows, not changed contents.
  std::string cuentas() {
    return valor(
        "select concat_ws('/', (select count(*) from estadomex), (select count(*) from ciudadmex),"
        " (select count(*) from colonia), (select count(*) from udis), (select count(*) from inpc),"
        " (select count(*) from recargos), (select count(*) from moneda), (select count(*) from "
        "tipo_garantia),"
        " (select count(*) from estados_credito), (select count(*) from finalidades),"
        " (select count(*) from motivobaja), (select count(*) from ocupacion))");
  }
};

TEST_F(DemoTest, CargarDosVecesNoCambiaNadaYLosRegistrosLaLeen) {
  carga();
  const std::string primera = cuentas();
  carga();
  EXPECT_EQ(cuentas(), primera);
  EXPECT_EQ(valor("select count(*) from estadomex"), "32");

  // A postal code of Mexico City finds its neighbourhood.
  const Resultado r = Engine::Ejecuta("SELECT * FROM spscoloniacp(6700);");
  // Fill(0) below reads row 0, so the test must stop here if the look-up found nothing.
  ASSERT_EQ(PQntuples(res), 1);
  cColonia roma;
  roma.Fill(0);
  EXPECT_STREQ(roma.getNombreColonia(), "Roma Norte");
  cCiudadMex ciudad;
  ciudad.setCiudadMexID(roma.getCiudadMexID());
  // Captured output has to be collected before the next capture starts, since GoogleTest allows
  // one stdout capture at a time.
  testing::internal::CaptureStdout();
  ciudad.Find();
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(ciudad.getNombreCiudadMex(), "Cuauhtémoc");

  // The address forms' lists: the cities of a state, the neighbourhoods of a city.
  EXPECT_EQ(valor("select string_agg(nombreciudadmex, ',') from"
                  " (select * from spsciudadxedo(9) order by nombreciudadmex) c"),
            "Benito Juárez,Coyoacán,Cuauhtémoc");
  EXPECT_EQ(valor("select string_agg(nombrecolonia || ' ' || cp, ',') from spscolonias(" +
                  std::to_string(roma.getCiudadMexID()) + ")"),
            "Centro 6000,Condesa 6140,Juárez 6600,Roma Norte 6700");

  // New rows get numbers past the demo's.
  const long ultimaColonia = std::stol(valor("select max(coloniaid) from colonia"));
  // Both maxima are read before the inserts; afterwards they would already include the new rows.
  const long ultimoMotivo = std::stol(valor("select max(motivobajaid) from motivobaja"));
  cColonia nueva;
  nueva.setCiudadMexID(roma.getCiudadMexID());
  nueva.setNombreColonia("Doctores");
  nueva.setCP(6720);
  nueva.setTipoAsentamientoID(1);
  testing::internal::CaptureStdout();
  nueva.AddNew();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(nueva.getColoniaID(), ultimaColonia + 1);
  cMotivoBaja motivo;
  motivo.setDescripcionMotivo("Jubilacion");
  motivo.AddNew();
  EXPECT_EQ(motivo.getMotivoBajaID(), ultimoMotivo + 1);
}

}  // namespace
