#ifndef TESTS_SHELL_SESIONTEST_H
#define TESTS_SHELL_SESIONTEST_H

#include <fx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "support/basedatos.h"
#include "support/empresa.h"
#include "support/ventanas.h"

// A database test with the program's application and real users: roles of
// the test's cluster, named after the test's database so parallel tests never
// share one, and workstation settings that point at the test's server.
class SesionTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into empresa (empresaid, sucid, nombrecaja, version, nconcurrencias, formatocuenta) "
        "values (1, '0001', " +
        nombreCajaSql() + ", '0.0.7', 5, '9-99-99')");
    app.reg().deleteSection("SETTINGS");
    ajuste("servidor", std::getenv("PGHOST"));
    ajuste("puerto", std::getenv("PGPORT"));
    ajuste("db", nombreBase);
    ajuste("sucursal", esquema());
    IsConectado = false;
  }

  void TearDown() override {
    BaseDatosTest::TearDown();
    app.reg().deleteSection("SETTINGS");
  }

  void ajuste(const char* clave, const std::string& valor) {
    app.reg().writeStringEntry("SETTINGS", clave, valor.c_str());
  }
  std::string ajuste(const char* clave) { return app.reg().readStringEntry("SETTINGS", clave, ""); }

  // Sessions the user has open on the server, once it shows the number
  // expected: a closed connection's backend leaves a moment later.
  int sesiones(const std::string& rol, int esperadas) {
    int abiertas = -1;
    for (int intento = 0; intento < 50 && abiertas != esperadas; ++intento) {
      if (intento) usleep(50 * 1000);
      abiertas = std::stoi(consulta("select count(*) from pg_stat_activity where usename = '" + rol + "'"));
    }
    return abiertas;
  }
  // The role connects with the test password and the login's server check
  // lets it in: it is not locked.
  bool puedeConectarse(const std::string& rol) {
    const ConexionPropia c = conecta(rol, kClave);
    if (PQstatus(c.get()) != CONNECTION_OK) return false;
    PGresult* r = PQexec(c.get(), (std::string("select ") + esquema() + ".iniciasesion(false)").c_str());
    const bool entra = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return entra;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

#endif
