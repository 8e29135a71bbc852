#include "foundation/engine.h"

#include <cctype>
#include <cstring>

#include "foundation/conexiones.h"

int Engine::miTransactionCount = 0;
int Engine::miNestedTransaction = 0;

namespace {

PGconn* conexion() {
  PGconn* c = connEnUso();
  if (!c) throw ErrorTexto("No hay conexion con la base de datos");
  return c;
}

// PostgreSQL answers COMMIT of an aborted transaction with a successful
// "ROLLBACK": that is a failure, never a success.
void ejecutaControl(const char* sentencia, const char* etiquetaEsperada) {
  PGresult* r = PQexec(conexion(), sentencia);
  const bool ok =
      r && PQresultStatus(r) == PGRES_COMMAND_OK && std::strcmp(PQcmdStatus(r), etiquetaEsperada) == 0;
  std::string mensaje;
  if (!ok) {
    mensaje = r ? PQresultErrorMessage(r) : PQerrorMessage(conexion());
    if (mensaje.empty()) mensaje = "La transaccion no pudo completarse y fue revertida";
  }
  PQclear(r);
  if (!ok) throw ErrorTexto(mensaje);
}

}  // namespace

void Engine::Inicializa() {
  miTransactionCount = 0;
  miNestedTransaction = 1;
}

void Engine::BeginTransaction() {
  if (miTransactionCount == 0) ejecutaControl("BEGIN;", "BEGIN");
  ++miTransactionCount;
}

void Engine::CommitTransaction() {
  if (miTransactionCount <= miNestedTransaction) {
    miTransactionCount = 0;
    ejecutaControl("COMMIT;", "COMMIT");
  } else {
    --miTransactionCount;
  }
}

void Engine::RollBackTransaction() {
  if (miTransactionCount > 0) {
    if (PGconn* c = connEnUso()) PQclear(PQexec(c, "ROLLBACK;"));
  }
  miTransactionCount = 0;
}

PGresult* Engine::Ejecuta(const std::string& sentencia, PGconn* c) {
  if (!c) c = conexion();
  res = PQexec(c, sentencia.c_str());
  const ExecStatusType estado = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
  if (estado == PGRES_NONFATAL_ERROR || estado == PGRES_FATAL_ERROR || !res) {
    std::string mensaje = res ? PQresultErrorMessage(res) : PQerrorMessage(c);
    PQclear(res);
    res = nullptr;
    throw ErrorTexto(mensaje);
  }
  return res;
}

bool Engine::Busca(const std::string& consulta, PGconn* c) {
  if (!c) c = connEnUso();
  res = c ? PQexec(c, consulta.c_str()) : nullptr;
  if (res && PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) > 0) return true;
  PQclear(res);
  res = nullptr;
  return false;
}

char* rtrim(const char* s) {
  size_t length = std::strlen(s);
  char* copy = new char[length + 1];
  std::memcpy(copy, s, length + 1);
  while (length > 1 && std::isspace(static_cast<unsigned char>(copy[length - 1]))) copy[--length] = '\0';
  return copy;
}
