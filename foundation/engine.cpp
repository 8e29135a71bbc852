#include "foundation/engine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/mensajeservidor.h"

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

// A connection inside the open transaction. The savepoints of the open
// levels 2..`abiertos` exist on it; the ones of inner levels that ended are
// released with its next statement (`liberar`, the lowest of them: releasing
// it releases the later ones too), so neither a savepoint nor its release
// costs a round trip of its own.
struct Parte {
  PGconn* c;
  int abiertos;
  std::string liberar;
};

// The open levels' savepoint names (index 0, the outermost, has none), the
// connections that began inside the transaction, in that order, and whether
// the transaction can only roll back (a connection left it, or an inner level
// could not be undone or was abandoned without a word).
std::vector<std::string> niveles;
std::vector<Parte> enTransaccion;
bool transaccionRota = false;
long guardasCreados = 0;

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

int nivelActual() { return static_cast<int>(niveles.size()); }

// A statement inside the transaction first opens it on its connection; what
// it returns goes before the statement, in the same round trip: the pending
// release, then a savepoint for each open inner level not yet on that
// connection. Each guard's savepoint has a name of its own, so undoing one
// can never reach an older one of the same depth.
std::string entraEnTransaccion(PGconn* c) {
  if (niveles.empty()) return {};
  auto parte =
      std::find_if(enTransaccion.begin(), enTransaccion.end(), [c](const Parte& p) { return p.c == c; });
  if (parte == enTransaccion.end()) {
    ejecutaControl(c, "BEGIN;", "BEGIN");
    parte = enTransaccion.insert(enTransaccion.end(), Parte{c, 1, {}});
  }
  std::string previo;
  if (!parte->liberar.empty()) previo = "RELEASE SAVEPOINT " + parte->liberar + "; ";
  parte->liberar.clear();
  for (; parte->abiertos < nivelActual(); ++parte->abiertos)
    previo += "SAVEPOINT " + niveles[parte->abiertos] + "; ";
  return previo;
}

// Runs a statement of the program, its connection's pending savepoint
// statements first.
PGresult* envia(PGconn* c, const std::string& sentencia) {
  const std::string previo = entraEnTransaccion(c);
  return PQexec(c, previo.empty() ? sentencia.c_str() : (previo + sentencia).c_str());
}

void revierte(const std::vector<Parte>& partes) {
  for (const Parte& p : partes)
    if (!perdida(p.c)) PQclear(PQexec(p.c, "ROLLBACK;"));
}

bool enFalla(const Parte& p) { return PQtransactionStatus(p.c) != PQTRANS_INTRANS; }

void olvidaTodo() {
  enTransaccion.clear();
  niveles.clear();
  transaccionRota = false;
}

// Undoes the innermost level's work on each connection where it ran and
// closes the level; a connection where that cannot be done (lost, or its
// savepoint never ran) leaves the transaction able only to roll back.
void revierteNivel() {
  const int nivel = nivelActual() - 1;
  const std::string punto = niveles.back();
  for (Parte& p : enTransaccion) {
    if (p.abiertos <= nivel) continue;
    PGresult* r = perdida(p.c) ? nullptr : PQexec(p.c, ("ROLLBACK TO SAVEPOINT " + punto + ";").c_str());
    if (!r || PQresultStatus(r) != PGRES_COMMAND_OK) transaccionRota = true;
    PQclear(r);
    p.abiertos = nivel;
    p.liberar = punto;
  }
  niveles.pop_back();
}

[[noreturn]] void lanzaRevertida(PGconn* fallida) {
  if (fallida && perdida(fallida)) throw ConexionPerdida();
  throw ErrorTexto(kRevertida);
}

// Every part is checked before any commits, so a failed or lost one takes
// the others back; a COMMIT refused after that rolls back the ones still open.
void confirmaTodo() {
  const std::vector<Parte> partes = enTransaccion;
  const bool rota = transaccionRota;
  olvidaTodo();

  const auto fallida = std::find_if(partes.begin(), partes.end(), enFalla);
  if (rota || fallida != partes.end()) {
    revierte(partes);
    lanzaRevertida(fallida != partes.end() ? fallida->c : nullptr);
  }
  for (size_t i = 0; i < partes.size(); ++i) {
    try {
      ejecutaControl(partes[i].c, "COMMIT;", "COMMIT");
    } catch (...) {
      revierte(std::vector<Parte>(partes.begin() + static_cast<long>(i) + 1, partes.end()));
      throw;
    }
  }
}

// An inner level keeps its work for the outer one to commit; its savepoint
// is released with the connection's next statement. When a connection's
// part failed without a word, the level is undone and the failure thrown.
void confirmaNivel() {
  const auto fallida = std::find_if(enTransaccion.begin(), enTransaccion.end(), enFalla);
  if (fallida != enTransaccion.end()) {
    PGconn* c = fallida->c;
    revierteNivel();
    lanzaRevertida(c);
  }
  const int nivel = nivelActual() - 1;
  for (Parte& p : enTransaccion) {
    if (p.abiertos <= nivel) continue;
    p.abiertos = nivel;
    p.liberar = niveles.back();
  }
  niveles.pop_back();
}

}  // namespace

void Engine::Inicializa() { olvidaTodo(); }

int Engine::nivel() { return nivelActual(); }

void Engine::BeginTransaction() {
  niveles.push_back(niveles.empty() ? std::string() : "guarda" + std::to_string(++guardasCreados));
}

void Engine::CommitTransaction() {
  if (niveles.empty()) return;
  if (niveles.size() == 1)
    confirmaTodo();
  else
    confirmaNivel();
}

void Engine::RollBackTransaction(bool conExcepcion) {
  if (niveles.empty()) return;
  if (niveles.size() == 1) {
    revierte(enTransaccion);
    olvidaTodo();
    return;
  }
  revierteNivel();
  if (!conExcepcion) transaccionRota = true;
}

void Engine::OlvidaConexion(PGconn* c) {
  const auto encontrada =
      std::find_if(enTransaccion.begin(), enTransaccion.end(), [c](const Parte& p) { return p.c == c; });
  if (encontrada == enTransaccion.end()) return;
  enTransaccion.erase(encontrada);
  transaccionRota = true;
}

Resultado Engine::Ejecuta(const std::string& sentencia, PGconn* c) {
  if (!c) c = conexion();
  PGresult* r = envia(c, sentencia);
  const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  if (estado == PGRES_NONFATAL_ERROR || estado == PGRES_FATAL_ERROR || estado == PGRES_BAD_RESPONSE)
    lanzaFalla(c, r);
  return Resultado(r);
}

Resultado Engine::Busca(const std::string& consulta, PGconn* c) {
  if (!c) c = conexion();
  PGresult* r = envia(c, consulta);
  if (r && PQresultStatus(r) == PGRES_TUPLES_OK) return Resultado(r);
  lanzaFalla(c, r);
}

namespace {

Resultado exigeFilas(Resultado leido, int maximo, bool exigeUna) {
  const int filas = leido.filas();
  if (filas > maximo || (exigeUna && filas == 0))
    throw ErrorTexto("El servidor devolvió " + std::to_string(filas) + " filas donde se esperaba " +
                     (exigeUna ? "una" : "una o ninguna"));
  return leido;
}

}  // namespace

Resultado Engine::BuscaUna(const std::string& consulta, PGconn* c) {
  return exigeFilas(Busca(consulta, c), 1, true);
}

Resultado Engine::BuscaUnaONinguna(const std::string& consulta, PGconn* c) {
  return exigeFilas(Busca(consulta, c), 1, false);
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
