#ifndef TESTS_SUPPORT_DEMO_H
#define TESTS_SUPPORT_DEMO_H

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/basedatos.h"
#include "support/rolprueba.h"

// The demo of branch 0001, loaded with the branch first on the path as the
// demo's loader does.
class DemoSucursalTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0)");
    ejecuta(std::string("set search_path to ") + esquema() + ", public");
  }
  // The demo files given ("db/demo/10-shell.sql", ...), in that order.
  void cargaDemo(std::initializer_list<const char*> archivos) const {
    for (const char* archivo : archivos) ejecutaArchivo(archivo);
  }
  // The demo's cash desk: its users, chart, members, loans, savings and till.
  void cargaDemoCaja() const {
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/55-ahorro.sql",
               "db/demo/65-caja.sql"});
  }
  // A user of the test's own holding the demo user's grants and cash
  // account, on the demo user's series or the one given.
  std::unique_ptr<RolPrueba> como(const char* demo, const std::string& serie = "") {
    const std::string nombre = nombreBase + "_" + demo[0] + (serie.empty() ? "" : "o");
    auto rol =
        std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombre, std::vector<std::string>{});
    ejecuta("insert into parametros (usuarioid, serieuser, cuentacaja) select '" + nombre + "', " +
            (serie.empty() ? std::string("serieuser") : "'" + serie + "'") +
            ", cuentacaja from parametros where usuarioid = '" + demo +
            "';"
            "insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" +
            nombre + "', permiso from permisomodulo where usuarioid = '" + demo + "'");
    return rol;
  }
};

#endif
