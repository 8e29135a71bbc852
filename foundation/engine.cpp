#include "foundation/engine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/mensajeservidor.h"

int Engine::miTransactionCount = 0;
int Engine::miNestedTransaction = 0;

Resultado::Resultado(PGresult* resultado) : r(resultado) { res = r; }

Resultado::Resultado(Resultado&& otro) noexcept : r(otro.r) { otro.r = nullptr; }

Resultado& Resultado::operator=(Resultado&& otro) noexcept {
  if (this != &otro) {
    libera();
    r = otro.r;
    otro.r = nullptr;
  }
  return *this;
}

void Resultado::libera() {
  if (!r) return;
  if (res == r) res = nullptr;
  PQclear(r);
  r = nullptr;
}

namespace {

// The connections that began inside the open transaction, in that order, and
// whether one of them left it (closed) so that it can only roll back.
std::vector<PGconn*> enTransaccion;
bool transaccionRota = false;

PGconn* conexion() {
  PGconn* c = connEnUso();
  if (!c) throw ErrorTexto("No hay conexion con la base de datos");
  return c;
}

bool perdida(PGconn* c) { return PQstatus(c) == CONNECTION_BAD; }

const char* const kRevertida = "La transaccion no pudo completarse y fue revertida";

// The server's message of a failed statement, as the user should read it:
// without the "ERROR:" label and the function context lines. A lost
// connection throws its own.
[[noreturn]] void lanzaFalla(PGconn* c, PGresult* r) {
  const std::string mensaje = r ? mensajeDelServidor(r) : PQerrorMessage(c);
  PQclear(r);
  if (perdida(c)) throw ConexionPerdida();
  throw ErrorTexto(mensaje.empty() ? kRevertida : mensaje);
}

// PostgreSQL answers COMMIT of an aborted transaction with a successful
// "ROLLBACK": that is a failure, never a success.
void ejecutaControl(PGconn* c, const char* sentencia, const char* etiquetaEsperada) {
  PGresult* r = PQexec(c, sentencia);
  if (r && PQresultStatus(r) == PGRES_COMMAND_OK) {
    const bool esperada = std::strcmp(PQcmdStatus(r), etiquetaEsperada) == 0;
    PQclear(r);
    if (!esperada) throw ErrorTexto(kRevertida);
    return;
  }
  lanzaFalla(c, r);
}

// A statement inside the transaction first opens it on its connection.
void entraEnTransaccion(PGconn* c) {
  if (Engine::miTransactionCount == 0) return;
  if (std::find(enTransaccion.begin(), enTransaccion.end(), c) != enTransaccion.end()) return;
  ejecutaControl(c, "BEGIN;", "BEGIN");
  enTransaccion.push_back(c);
}

void revierte(const std::vector<PGconn*>& conexiones) {
  for (PGconn* c : conexiones)
    if (!perdida(c)) PQclear(PQexec(c, "ROLLBACK;"));
}

}  // namespace

// Forgets, without a word to the server, whatever a closed session left.
void Engine::Inicializa() {
  enTransaccion.clear();
  transaccionRota = false;
  miTransactionCount = 0;
  miNestedTransaction = 1;
}

void Engine::BeginTransaction() { ++miTransactionCount; }

// Every part is checked before any commits, so a failed or lost one takes
// the others back; a COMMIT refused after that rolls back the ones still open.
void Engine::CommitTransaction() {
  if (miTransactionCount > miNestedTransaction) {
    --miTransactionCount;
    return;
  }
  std::vector<PGconn*> conexiones;
  conexiones.swap(enTransaccion);
  const bool rota = transaccionRota;
  miTransactionCount = 0;
  transaccionRota = false;

  const auto enFalla = [](PGconn* c) { return PQtransactionStatus(c) != PQTRANS_INTRANS; };
  const auto fallida = std::find_if(conexiones.begin(), conexiones.end(), enFalla);
  if (rota || fallida != conexiones.end()) {
    revierte(conexiones);
    if (fallida != conexiones.end() && perdida(*fallida)) throw ConexionPerdida();
    throw ErrorTexto(kRevertida);
  }
  for (size_t i = 0; i < conexiones.size(); ++i) {
    try {
      ejecutaControl(conexiones[i], "COMMIT;", "COMMIT");
    } catch (...) {
      revierte(std::vector<PGconn*>(conexiones.begin() + static_cast<long>(i) + 1, conexiones.end()));
      throw;
    }
  }
}

void Engine::RollBackTransaction() {
  revierte(enTransaccion);
  enTransaccion.clear();
  transaccionRota = false;
  miTransactionCount = 0;
}

void Engine::OlvidaConexion(PGconn* c) {
  const auto encontrada = std::find(enTransaccion.begin(), enTransaccion.end(), c);
  if (encontrada == enTransaccion.end()) return;
  enTransaccion.erase(encontrada);
  transaccionRota = true;
}

Resultado Engine::Ejecuta(const std::string& sentencia, PGconn* c) {
  if (!c) c = conexion();
  entraEnTransaccion(c);
  PGresult* r = PQexec(c, sentencia.c_str());
  const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  if (estado == PGRES_NONFATAL_ERROR || estado == PGRES_FATAL_ERROR || estado == PGRES_BAD_RESPONSE)
    lanzaFalla(c, r);
  return Resultado(r);
}

Resultado Engine::Busca(const std::string& consulta, PGconn* c) {
  if (!c) c = connEnUso();
  if (!c) return Resultado();
  entraEnTransaccion(c);
  PGresult* r = PQexec(c, consulta.c_str());
  if (r && PQresultStatus(r) == PGRES_TUPLES_OK) return Resultado(r);
  PQclear(r);
  if (perdida(c)) throw ConexionPerdida();
  return Resultado();
}

Resultado ejecutaFuera(PGconn* conexion, const char* sentencia) {
  return Resultado(conexion ? PQexec(conexion, sentencia) : nullptr);
}

char* rtrim(const char* s) {
  size_t length = std::strlen(s);
  char* copy = new char[length + 1];
  std::memcpy(copy, s, length + 1);
  while (length > 1 && std::isspace(static_cast<unsigned char>(copy[length - 1]))) copy[--length] = '\0';
  return copy;
}
