#include <gtest/gtest.h>

#include <string>

#include "support/basedatos.h"

namespace {

class DemoSociosTest : public BaseDatosTest {};

// The demo loads into a branch the members whose key carries that branch's
// id, each generated from its application; loading again changes nothing.
TEST_F(DemoSociosTest, LosSociosDeDemostracionSonDeSuSucursal) {
  ejecuta(
      "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
      "('0001', 'Centro', '', current_database(), 'centro', 0)");
  // The demo is loaded with the branch first on the path, as the demo's
  // loader does.
  ejecuta(std::string("set search_path to ") + esquema() + ", public");
  for (int vez = 0; vez < 2; ++vez)
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/40-socios.sql"})
      ejecutaArchivo(demo);
  EXPECT_EQ(valor("select count(*) from socio"), "4");
  EXPECT_EQ(valor("select count(*) from socio where clavesocioint not like '0001%'"), "0");
  EXPECT_EQ(valor("select count(*) from socio s join solicitudingreso a using (solicitudingresoid) "
                  "where a.socioid = s.socioid and s.estatussocio = 1"),
            "4");
  EXPECT_EQ(valor("select nextsocio()"), "00010000005");
}

}  // namespace
