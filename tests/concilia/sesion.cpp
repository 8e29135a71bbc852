#include "sesion.h"

#include <cstdlib>

namespace {

std::string entorno(const char* nombre, const char* omision) {
  const char* valor = std::getenv(nombre);
  return valor && *valor ? valor : omision;
}

}  // namespace

Sesion::Sesion(const std::string& usuario, const std::string& clave, const std::string& esquema)
    : usuario(usuario), esquema(esquema) {
  const std::string host = entorno("PGHOST", ""), puerto = entorno("PGPORT", "5432"),
                    base = entorno("PGDATABASE", "cooperativa");
  const char* claves[] = {"host", "port", "dbname", "user", "password", "application_name", nullptr};
  const char* valores[] = {host.c_str(),  puerto.c_str(), base.c_str(), usuario.c_str(),
                           clave.c_str(), "concilia",     nullptr};
  conexion = PQconnectdbParams(claves, valores, 0);
  if (PQstatus(conexion) != CONNECTION_OK)
    throw std::runtime_error("No se pudo conectar como " + usuario + ": " + PQerrorMessage(conexion));
  filas("set search_path to " + esquema + ", public");
  filas("set client_min_messages to warning");
}

Sesion::~Sesion() { PQfinish(conexion); }

Filas Sesion::filas(const std::string& sentencia) {
  PGresult* r = PQexec(conexion, sentencia.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  if (estado == PGRES_FATAL_ERROR && PQstatus(conexion) == CONNECTION_OK) {
    const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const std::string texto = mensaje ? mensaje : PQerrorMessage(conexion);
    PQclear(r);
    throw Rechazo(texto);
  }
  if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK) {
    const std::string texto = PQerrorMessage(conexion);
    PQclear(r);
    throw std::runtime_error("Fallo de la conexion de " + usuario + ": " + texto);
  }
  Filas todas;
  for (int i = 0; i < PQntuples(r); ++i) {
    Fila fila;
    for (int j = 0; j < PQnfields(r); ++j) fila.emplace_back(PQgetvalue(r, i, j));
    todas.push_back(std::move(fila));
  }
  PQclear(r);
  return todas;
}

std::string Sesion::valor(const std::string& sentencia) {
  const Filas todas = filas(sentencia);
  if (todas.size() != 1 || todas[0].empty())
    throw std::runtime_error("Se esperaba una fila de: " + sentencia + " (llegaron " +
                             std::to_string(todas.size()) + ")");
  return todas[0][0];
}

void Sesion::transaccion(const std::function<void()>& trabajo) {
  filas("begin");
  try {
    trabajo();
    filas("commit");
  } catch (const Rechazo&) {
    filas("rollback");
    throw;
  }
}

std::string Sesion::literal(const std::string& texto) const {
  char* escapado = PQescapeLiteral(conexion, texto.c_str(), texto.size());
  if (!escapado) throw std::runtime_error(PQerrorMessage(conexion));
  std::string resultado = escapado;
  PQfreemem(escapado);
  return resultado;
}
