#ifndef TESTS_SUPPORT_COMOGERENTE_H
#define TESTS_SUPPORT_COMOGERENTE_H

#include <libpq-fe.h>

#include <string>

#include "support/basedatos.h"

// Over a database fixture: a login role of the test's own that holds every
// module of the branch, as the demo's manager does, on the branch's cash
// series "CA" with its calculation date, and its own connection, so a
// statement runs as psql would run it for the manager, never as the
// superuser.
template <class Fixture>
class ComoGerente : public Fixture {
protected:
  void creaGerente(const char* cuentaCaja, const char* fechaCalculo) {
    rol = this->nombreBase + "_g";
    this->ejecuta("create role " + rol +
                  " login password 'Clave.2025' in role usuarios;"
                  "insert into modulo (clavemodulo, descripcionmodulo) values ('0601', 'Caja'),"
                  "  ('0401', 'Prestamos'), ('CAMBIATIPO', 'Cambio de tipo') on conflict do nothing;"
                  "insert into permisomodulo (usuarioid, clavemodulo, permiso) select '" +
                  rol + "', clavemodulo, 'S' from modulo;" +
                  "insert into parametros (usuarioid, serieuser, cuentacaja, fechacalculo) values ('" + rol +
                  "', 'CA', '" + cuentaCaja + "', '" + fechaCalculo + "')");
    gerente = this->conecta(rol, "Clave.2025");
    ASSERT_EQ(PQstatus(gerente.get()), CONNECTION_OK) << PQerrorMessage(gerente.get());
    ASSERT_EQ(comoGerente(std::string("set search_path to public, ") + Fixture::esquema()), "");
  }
  void TearDown() override {
    gerente.reset();
    Fixture::TearDown();
    if (rol.empty()) return;
    PGconn* cluster = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
    PQclear(PQexec(cluster, ("drop role if exists " + rol).c_str()));
    PQfinish(cluster);
  }
  // Runs a statement as the manager: the server's message when it is
  // refused, else empty.
  std::string comoGerente(const std::string& sentencia) {
    PGresult* r = PQexec(gerente.get(), sentencia.c_str());
    const ExecStatusType estado = PQresultStatus(r);
    std::string mensaje;
    if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK) {
      const char* primario = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      mensaje = primario ? primario : PQerrorMessage(gerente.get());
    }
    PQclear(r);
    return mensaje;
  }

  std::string rol;
  ConexionPropia gerente;
};

#endif
