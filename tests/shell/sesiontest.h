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
#include "support/ventanas.h"

// A database test with the program's application and real users: roles of
// the test's cluster, named after the test's database so parallel tests never
// share one, and workstation settings that point at the test's server.
class SesionTest : public BaseDatosTest {
protected:
  static constexpr const char* kClave = "Clave.2025";

  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    admin = conecta();
    ejecutaAdmin(std::string("set search_path to public, ") + esquema());
    ejecutaAdmin(
        "insert into empresa (empresaid, sucid, nombrecaja, version, nconcurrencias, formatocuenta) "
        "values (1, '0001', 'Caja de Prueba', '0.0.7', 5, '9-99-99')");
    app.reg().deleteSection("SETTINGS");
    ajuste("servidor", std::getenv("PGHOST"));
    ajuste("puerto", std::getenv("PGPORT"));
    ajuste("db", nombreBase);
    ajuste("sucursal", esquema());
    const char* claveSistema = std::getenv("COOP_CLAVE_SISTEMA");
    ajuste("clavesistema", claveSistema ? claveSistema : "");
    IsConectado = false;
  }

  void TearDown() override {
    admin.reset();
    BaseDatosTest::TearDown();
    PGconn* cluster = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
    for (const std::string& rol : roles) PQclear(PQexec(cluster, ("drop role if exists " + rol).c_str()));
    PQfinish(cluster);
    app.reg().deleteSection("SETTINGS");
  }

  // An application user with the test password, a parameters row and the
  // expiry date given ("" for none).
  std::string creaUsuario(const std::string& sufijo, const std::string& vigencia = "2099-12-31") {
    const std::string rol = nombreBase + "_" + sufijo;
    roles.push_back(rol);
    ejecutaAdmin("create role " + rol + " login password '" + kClave + "' in role usuarios" +
                 (vigencia.empty() ? "" : " valid until '" + vigencia + "'"));
    ejecutaAdmin("insert into parametros (usuarioid, serieuser, cuentacaja, reporteslaser) values ('" + rol +
                 "', 'A1', '1-01-01', 1)");
    return rol;
  }

  void ajuste(const char* clave, const std::string& valor) {
    app.reg().writeStringEntry("SETTINGS", clave, valor.c_str());
  }
  std::string ajuste(const char* clave) { return app.reg().readStringEntry("SETTINGS", clave, ""); }

  // On the superuser's own connection: `conn` is the program's.
  std::string consulta(const std::string& sql) {
    PGresult* r = PQexec(admin.get(), sql.c_str());
    std::string valor;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
      valor = PQgetvalue(r, 0, 0);
    else
      ADD_FAILURE() << sql << "\n" << PQresultErrorMessage(r);
    PQclear(r);
    return valor;
  }
  void ejecutaAdmin(const std::string& sql) {
    PGresult* r = PQexec(admin.get(), sql.c_str());
    const ExecStatusType estado = PQresultStatus(r);
    EXPECT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) << sql << "\n"
                                                                         << PQresultErrorMessage(r);
    PQclear(r);
  }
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
  bool puedeConectarse(const std::string& rol) {
    return PQstatus(conecta(rol, kClave).get()) == CONNECTION_OK;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  ConexionPropia admin;
  std::vector<std::string> roles;
};

#endif
