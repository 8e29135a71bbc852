#include "support/basedatos.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "foundation/conexiones.h"
#include "foundation/engine.h"

namespace {

const char* entorno(const char* nombre, const char* omision) {
  const char* valor = std::getenv(nombre);
  return valor && *valor ? valor : omision;
}

void ejecutaEn(PGconn* c, const std::string& sentencia) {
  PGresult* r = PQexec(c, sentencia.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  const std::string error = PQresultErrorMessage(r);
  PQclear(r);
  ASSERT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) << sentencia << "\n" << error;
}

std::atomic<int> secuencia{0};

}  // namespace

const char* BaseDatosTest::esquema() { return entorno("COOP_ESQUEMA", "centro"); }

PGconn* BaseDatosTest::administra() const {
  PGconn* c = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
  EXPECT_EQ(PQstatus(c), CONNECTION_OK) << "scripts/test starts the server: " << PQerrorMessage(c);
  return c;
}

void BaseDatosTest::SetUp() {
  nombreBase = "prueba_" + std::to_string(getpid()) + "_" + std::to_string(secuencia++);
  PGconn* admin = administra();
  // A file copy of the small template is quicker than the default, which
  // writes every block of it to the write-ahead log.
  ejecutaEn(admin, "create database " + nombreBase + " template " +
                       entorno("COOP_PLANTILLA", "coop_plantilla") + " strategy file_copy");
  PQfinish(admin);
  if (HasFatalFailure()) return;

  conn = conecta().release();
  ejecutaEn(conn, std::string("set search_path to public, ") + esquema());
  res = nullptr;
  connR = nullptr;
  bLocal = true;
  Engine::Inicializa();
}

void BaseDatosTest::TearDown() {
  Engine::Inicializa();
  if (connR && connR != conn) PQfinish(connR);
  if (conn) PQfinish(conn);
  conn = connR = nullptr;
  bLocal = true;
  PGconn* admin = administra();
  ejecutaEn(admin, "drop database if exists " + nombreBase + " with (force)");
  PQfinish(admin);
}

ConexionPropia BaseDatosTest::conecta(const std::string& usuario, const std::string& clave) const {
  return ConexionPropia(PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, nombreBase.c_str(),
                                     usuario.empty() ? nullptr : usuario.c_str(),
                                     clave.empty() ? nullptr : clave.c_str()));
}

std::vector<std::string> BaseDatosTest::enParalelo(
    int cuantas, const std::function<void(int, const Corre&)>& trabajo) const {
  std::vector<std::string> fallas(cuantas);
  std::vector<std::thread> hilos;
  for (int n = 0; n < cuantas; ++n) {
    hilos.emplace_back([this, n, &fallas, &trabajo] {
      const ConexionPropia conexion = conecta();
      const Corre corre = [&](const std::string& sentencia) {
        PGresult* r = PQexec(conexion.get(), sentencia.c_str());
        const ExecStatusType estado = PQresultStatus(r);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK && fallas[n].empty())
          fallas[n] = sentencia + ": " + PQresultErrorMessage(r);
        PQclear(r);
      };
      corre(std::string("set search_path to public, ") + esquema());
      trabajo(n, corre);
    });
  }
  for (std::thread& hilo : hilos) hilo.join();
  return fallas;
}

void BaseDatosTest::enlazaSucursal() {
  connR = conecta().release();
  ejecutaEn(connR, std::string("set search_path to public, ") + esquema());
  bLocal = false;
}

std::string BaseDatosTest::valor(const std::string& consulta) const {
  PGresult* r = PQexec(conn, consulta.c_str());
  std::string resultado;
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
    resultado = PQgetvalue(r, 0, 0);
  else
    ADD_FAILURE() << consulta << "\n" << PQresultErrorMessage(r);
  PQclear(r);
  return resultado;
}

void BaseDatosTest::ejecuta(const std::string& sentencia) const { ejecutaEn(conn, sentencia); }

std::vector<std::vector<std::string>> BaseDatosTest::filas(const std::string& consulta) const {
  std::vector<std::vector<std::string>> todas;
  PGresult* r = PQexec(conn, consulta.c_str());
  if (PQresultStatus(r) != PGRES_TUPLES_OK) ADD_FAILURE() << consulta << "\n" << PQresultErrorMessage(r);
  for (int f = 0; f < PQntuples(r); ++f) {
    todas.emplace_back();
    for (int c = 0; c < PQnfields(r); ++c) todas.back().push_back(PQgetvalue(r, f, c));
  }
  PQclear(r);
  return todas;
}

std::string BaseDatosTest::error(const std::string& sentencia) const {
  PGresult* r = PQexec(conn, sentencia.c_str());
  std::string mensaje;
  if (PQresultStatus(r) == PGRES_FATAL_ERROR) mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  PQclear(r);
  return mensaje;
}

void BaseDatosTest::ejecutaArchivo(const std::string& rutaEnElProyecto) const {
  std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/../" + rutaEnElProyecto);
  ASSERT_TRUE(archivo) << rutaEnElProyecto;
  std::stringstream texto;
  texto << archivo.rdbuf();
  ejecuta(texto.str());
}
