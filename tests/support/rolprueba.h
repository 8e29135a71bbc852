#ifndef TESTS_SUPPORT_ROLPRUEBA_H
#define TESTS_SUPPORT_ROLPRUEBA_H

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/basedatos.h"

// A user of the application made for one test: a login role of the group
// `usuarios` (roles are cluster-wide, so it is named after the test's
// database, with a short suffix: a user's key holds 20 characters), holding only the modules given and, when
// given, a series and cash account in its parameters row. A test drives the programs' server paths through
// its connections, never as the superuser. The role is dropped when the object goes, after the test's
// database.
class RolPrueba {
public:
  // Made through the superuser's connection to the test's database `base`,
  // whose branch schema is `esquema`.
  RolPrueba(PGconn* superusuario, std::string base, std::string esquema, std::string nombre,
            const std::vector<std::string>& modulos, const std::string& serie = "",
            const std::string& cuenta = "")
      : base(std::move(base)), esquema(std::move(esquema)), nombre(std::move(nombre)) {
    std::string sentencias = "create role " + this->nombre + " login password 'prueba2025' in role usuarios;";
    for (const std::string& modulo : modulos)
      sentencias += "insert into modulo (clavemodulo) values ('" + modulo +
                    "') on conflict do nothing;"
                    "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('" +
                    modulo + "', '" + this->nombre + "', 'S');";
    if (!serie.empty())
      sentencias += "insert into parametros (usuarioid, serieuser, cuentacaja) values ('" + this->nombre +
                    "', '" + serie + "', '" + cuenta + "');";
    PGresult* r = PQexec(superusuario, sentencias.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
  }
  ~RolPrueba() {
    PGconn* c = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
    PQclear(PQexec(c, ("drop role if exists " + nombre).c_str()));
    PQfinish(c);
  }
  RolPrueba(const RolPrueba&) = delete;
  RolPrueba& operator=(const RolPrueba&) = delete;

  const std::string& usuario() const { return nombre; }

  // A connection of this user's, with the branch first on the path.
  ConexionPropia conecta() const {
    ConexionPropia c(
        PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, base.c_str(), nombre.c_str(), "prueba2025"));
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    corre(c.get(), "set search_path to " + esquema + ", public");
    return c;
  }

  // Runs a statement; answers the server's message when it failed, else
  // empty.
  static std::string corre(PGconn* c, const std::string& sentencia) {
    PGresult* r = PQexec(c, sentencia.c_str());
    std::string mensaje;
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) {
      const char* primario = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      mensaje = primario ? primario : PQerrorMessage(c);
    }
    PQclear(r);
    return mensaje;
  }

  // Runs `trabajo(n, c)` for n = 0 .. cuantas-1 at once, each on a
  // connection of this user's. Answers what each one answered.
  std::vector<std::string> enParalelo(int cuantas,
                                      const std::function<std::string(int, PGconn*)>& trabajo) const {
    std::vector<std::string> respuestas(cuantas);
    std::vector<std::thread> hilos;
    for (int n = 0; n < cuantas; ++n)
      hilos.emplace_back([this, n, &respuestas, &trabajo] {
        const ConexionPropia c = conecta();
        respuestas[n] = trabajo(n, c.get());
      });
    for (std::thread& hilo : hilos) hilo.join();
    return respuestas;
  }

private:
  std::string base;
  std::string esquema;
  std::string nombre;
};

#endif
