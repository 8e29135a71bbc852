#include "foundation/engine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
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

const char* const kBegin = "BEGIN;";

// A statement that waits on its connection for the next one sent there: a
// write of a batch with what reads its answer, or a control statement owed
// before it.
// A prepared statement carries its name, its parameters and, as
// `sentencia`, the text its connection parses the first time.
struct EnEspera {
  EnEspera(std::string texto, AlEscribir lector) : sentencia(std::move(texto)), leer(std::move(lector)) {}
  EnEspera(const Preparada& preparada, AlEscribir lector)
      : sentencia(preparada.texto),
        leer(std::move(lector)),
        nombre(preparada.nombre),
        parametros(preparada.parametros) {}

  std::string sentencia;
  AlEscribir leer;
  const char* nombre = nullptr;
  std::vector<std::string> parametros;
};

// The statements prepared on each connection, told apart by the server
// process too: a connection closed and another opened may share an address,
// never a process.
struct Preparacion {
  PGconn* c;
  int proceso;
  std::string nombre;
};
std::vector<Preparacion> preparadas;

auto buscaPreparada(PGconn* c, const char* nombre) {
  const int proceso = PQbackendPID(c);
  return std::find_if(preparadas.begin(), preparadas.end(), [&](const Preparacion& p) {
    return p.c == c && p.proceso == proceso && p.nombre == nombre;
  });
}

// A connection inside the open transaction. The savepoints of the open
// levels 2..`abiertos` exist on it; the ones of inner levels that ended are
// released with its next statement (`liberar`, the lowest of them: releasing
// it releases the later ones too), and its BEGIN goes with its first
// statement, so neither a BEGIN, a savepoint nor a release costs a round trip
// of its own. What is owed or queued counts as sent: it goes, in order,
// before anything else sent on the connection.
struct Parte {
  PGconn* c;
  int abiertos;
  std::string liberar;
  bool comenzada;
  std::vector<EnEspera> cola;
};

// The open levels' savepoint names (index 0, the outermost, and a guard
// without a savepoint have none), the connections that began inside the
// transaction, in that order, and whether the transaction can only roll
// back (a connection left it, or an inner level could not be undone or was
// abandoned without a word).
std::vector<std::string> niveles;
std::vector<Parte> enTransaccion;
bool transaccionRota = false;
long guardasCreados = 0;
// The level whose writes wait in their connection's queue; 0 for none.
int nivelDelLote = 0;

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

bool fallida(const PGresult* r) {
  const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  return estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK;
}

// PostgreSQL answers COMMIT of an aborted transaction with a successful
// "ROLLBACK": that is a failure, never a success.
void revisaControl(PGconn* c, PGresult* r, const char* etiquetaEsperada) {
  if (r && PQresultStatus(r) == PGRES_COMMAND_OK) {
    const bool esperada = std::strcmp(PQcmdStatus(r), etiquetaEsperada) == 0;
    PQclear(r);
    if (!esperada) throw ErrorTexto(kRevertida);
    return;
  }
  lanzaFalla(c, r);
}

int nivelActual() { return static_cast<int>(niveles.size()); }

Parte* parteDe(PGconn* c) {
  const auto parte =
      std::find_if(enTransaccion.begin(), enTransaccion.end(), [c](const Parte& p) { return p.c == c; });
  return parte == enTransaccion.end() ? nullptr : &*parte;
}

// The connection's part of the open transaction, joined on its first use.
Parte& entraEnTransaccion(PGconn* c) {
  if (Parte* parte = parteDe(c)) return *parte;
  return enTransaccion.emplace_back(Parte{c, 1, {}, false, {}});
}

// What the connection owes the server before its next statement, in order:
// BEGIN, the pending release, then a savepoint for each open inner level not
// yet on it. Each guard's savepoint has a name of its own, so undoing one can
// never reach an older one of the same depth.
std::vector<std::string> debidas(Parte& parte) {
  std::vector<std::string> sentencias;
  if (!parte.comenzada) sentencias.emplace_back(kBegin);
  parte.comenzada = true;
  if (!parte.liberar.empty()) sentencias.push_back("RELEASE SAVEPOINT " + parte.liberar + ";");
  parte.liberar.clear();
  for (; parte.abiertos < nivelActual(); ++parte.abiertos)
    if (!niveles[parte.abiertos].empty()) sentencias.push_back("SAVEPOINT " + niveles[parte.abiertos] + ";");
  return sentencias;
}

using Respuesta = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// Sends the statements in one round trip (libpq's pipeline mode) and reads
// one answer for each, in order; after a failed one the server skips the
// rest, which answer "aborted". Fewer answers than statements: the
// connection failed.
// A statement's place in a pipeline; a prepared one is parsed in front of
// it the first time on the connection (`preparando`), counted as prepared
// from then on unless that fails.
bool enviaEnLinea(PGconn* c, const EnEspera& s, bool& preparando) {
  if (!s.nombre) return PQsendQueryParams(c, s.sentencia.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
  preparando = buscaPreparada(c, s.nombre) == preparadas.end();
  if (preparando) {
    if (!PQsendPrepare(c, s.nombre, s.sentencia.c_str(), 0, nullptr)) return false;
    preparadas.push_back({c, PQbackendPID(c), s.nombre});
  }
  std::vector<const char*> valores;
  for (const std::string& p : s.parametros) valores.push_back(p.c_str());
  return PQsendQueryPrepared(c, s.nombre, static_cast<int>(valores.size()), valores.data(), nullptr, nullptr,
                             0);
}

// The next answer of a pipeline, null when the connection failed.
PGresult* siguienteRespuesta(PGconn* c) {
  PGresult* r = PQgetResult(c);
  if (r)
    while (PGresult* fin = PQgetResult(c)) PQclear(fin);
  return r;
}

std::vector<Respuesta> enviaJuntas(PGconn* c, const std::vector<EnEspera>& sentencias) {
  std::vector<Respuesta> respuestas;
  std::vector<char> preparando(sentencias.size(), false);
  bool enviadas = PQenterPipelineMode(c) == 1;
  for (size_t i = 0; i < sentencias.size() && enviadas; ++i) {
    bool prepara = false;
    enviadas = enviaEnLinea(c, sentencias[i], prepara);
    preparando[i] = prepara;
  }
  if (enviadas && PQpipelineSync(c) == 1) {
    for (size_t i = 0; i < sentencias.size(); ++i) {
      // A failed preparation answers for its statement, which the server
      // skipped.
      Respuesta fallaAlPreparar(nullptr, PQclear);
      if (preparando[i]) {
        PGresult* preparacion = siguienteRespuesta(c);
        if (!preparacion || PQresultStatus(preparacion) != PGRES_COMMAND_OK) {
          preparadas.erase(buscaPreparada(c, sentencias[i].nombre));
          fallaAlPreparar.reset(preparacion);
          if (!preparacion) break;
        } else {
          PQclear(preparacion);
        }
      }
      PGresult* r = siguienteRespuesta(c);
      if (!r) break;
      respuestas.emplace_back(fallaAlPreparar ? fallaAlPreparar.release() : r, PQclear);
      if (respuestas.back().get() != r) PQclear(r);
    }
    while (PGresult* r = PQgetResult(c)) {
      const bool sincronizada = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
      PQclear(r);
      if (sincronizada) break;
    }
  }
  PQexitPipelineMode(c);
  return respuestas;
}

// Reads the answers of what waited, in order: the first failure throws its
// message, each write's reader reads its own answer.
void leeRespuestas(PGconn* c, const std::vector<EnEspera>& cola, std::vector<Respuesta>& respuestas) {
  for (size_t i = 0; i < cola.size(); ++i) {
    if (i >= respuestas.size()) lanzaFalla(c, nullptr);
    if (fallida(respuestas[i].get())) lanzaFalla(c, respuestas[i].release());
    if (cola[i].leer) cola[i].leer(respuestas[i].get());
  }
}

// Runs a statement of the program. What its connection owes and what waits
// in its queue travel in front of it, in the same round trip: joined to its
// text when nothing waits, else in one pipeline, where a waiting write that
// fails throws its own message (the statement itself is not run).
// A prepared statement always goes in a pipeline.
PGresult* envia(PGconn* c, EnEspera sentencia) {
  std::vector<EnEspera> cola;
  std::vector<std::string> previas;
  if (!niveles.empty()) {
    Parte& parte = entraEnTransaccion(c);
    cola = std::move(parte.cola);
    parte.cola.clear();
    previas = debidas(parte);
  }
  if (cola.empty() && !sentencia.nombre) {
    std::string texto;
    for (const std::string& previa : previas) texto += previa + " ";
    return PQexec(c, (texto + sentencia.sentencia).c_str());
  }
  for (const std::string& previa : previas) cola.push_back({previa, {}});
  cola.push_back(std::move(sentencia));
  std::vector<Respuesta> respuestas = enviaJuntas(c, cola);
  cola.pop_back();
  leeRespuestas(c, cola, respuestas);
  return respuestas.size() > cola.size() ? respuestas.back().release() : nullptr;
}

// Sends what waits on the connection before the engine undoes something
// there, so what is undone is what the program counted as sent; failures
// leave the transaction failed, which the undoing finds.
void vaciaCola(Parte& parte) {
  if (parte.cola.empty()) return;
  const std::vector<EnEspera> cola = std::move(parte.cola);
  parte.cola.clear();
  enviaJuntas(parte.c, cola);
}

// Nothing has reached the server while the connection's BEGIN still waits.
bool sinEnviar(const Parte& p) { return !p.cola.empty() && p.cola.front().sentencia == kBegin; }

void revierte(const std::vector<Parte>& partes) {
  for (const Parte& p : partes)
    if (!perdida(p.c) && !sinEnviar(p)) PQclear(PQexec(p.c, "ROLLBACK;"));
}

bool enFalla(const Parte& p) { return !sinEnviar(p) && PQtransactionStatus(p.c) != PQTRANS_INTRANS; }

void olvidaTodo() {
  enTransaccion.clear();
  niveles.clear();
  transaccionRota = false;
}

// Undoes the innermost level's work on each connection where it ran and
// closes the level; a connection where that cannot be done (lost, its
// savepoint never ran, or the level has none) leaves the transaction able
// only to roll back.
void revierteNivel() {
  const int nivel = nivelActual() - 1;
  const std::string punto = niveles.back();
  for (Parte& p : enTransaccion) {
    if (p.abiertos <= nivel) continue;
    vaciaCola(p);
    p.abiertos = nivel;
    if (punto.empty()) {
      transaccionRota = true;
      continue;
    }
    PGresult* r = perdida(p.c) ? nullptr : PQexec(p.c, ("ROLLBACK TO SAVEPOINT " + punto + ";").c_str());
    if (!r || PQresultStatus(r) != PGRES_COMMAND_OK) transaccionRota = true;
    PQclear(r);
    p.liberar = punto;
  }
  niveles.pop_back();
}

[[noreturn]] void lanzaRevertida(PGconn* fallida) {
  if (fallida && perdida(fallida)) throw ConexionPerdida();
  throw ErrorTexto(kRevertida);
}

// Commits one connection's part. What waits there goes in the same round
// trip, ahead of the COMMIT; when one of those fails, the COMMIT is not run
// and the part is rolled back before the failure is thrown.
void confirmaParte(Parte& parte) {
  std::vector<EnEspera> cola = std::move(parte.cola);
  parte.cola.clear();
  if (cola.empty()) return revisaControl(parte.c, PQexec(parte.c, "COMMIT;"), "COMMIT");
  cola.push_back({"COMMIT;", {}});
  std::vector<Respuesta> respuestas = enviaJuntas(parte.c, cola);
  cola.pop_back();
  try {
    leeRespuestas(parte.c, cola, respuestas);
  } catch (...) {
    if (!perdida(parte.c)) PQclear(PQexec(parte.c, "ROLLBACK;"));
    throw;
  }
  revisaControl(parte.c, respuestas.size() > cola.size() ? respuestas.back().release() : nullptr, "COMMIT");
}

// Every part is checked before any commits, so a failed or lost one takes
// the others back; with several connections what waits on each is sent
// first, for the same reason. A COMMIT refused after that rolls back the
// ones still open.
void confirmaTodo() {
  std::vector<Parte> partes = std::move(enTransaccion);
  const bool rota = transaccionRota;
  olvidaTodo();

  const auto fallida = std::find_if(partes.begin(), partes.end(), enFalla);
  if (rota || fallida != partes.end()) {
    revierte(partes);
    lanzaRevertida(fallida != partes.end() ? fallida->c : nullptr);
  }
  if (partes.size() > 1) {
    for (Parte& p : partes) {
      std::vector<EnEspera> cola = std::move(p.cola);
      p.cola.clear();
      std::vector<Respuesta> respuestas = enviaJuntas(p.c, cola);
      try {
        leeRespuestas(p.c, cola, respuestas);
      } catch (...) {
        revierte(partes);
        throw;
      }
    }
  }
  for (size_t i = 0; i < partes.size(); ++i) {
    try {
      confirmaParte(partes[i]);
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
    if (!niveles.back().empty()) p.liberar = niveles.back();
  }
  niveles.pop_back();
}

}  // namespace

void Engine::Inicializa() { olvidaTodo(); }

int Engine::nivel() { return nivelActual(); }

void Engine::BeginTransaction(Anidada anidada) {
  const bool sinPunto = niveles.empty() || anidada == Anidada::Unida;
  niveles.push_back(sinPunto ? std::string() : "guarda" + std::to_string(++guardasCreados));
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

namespace {

bool encola(EnEspera sentencia, PGconn* c) {
  if (!Engine::enLote()) return false;
  if (!c) c = conexion();
  Parte& parte = entraEnTransaccion(c);
  for (const std::string& previa : debidas(parte)) parte.cola.push_back({previa, {}});
  parte.cola.push_back(std::move(sentencia));
  return true;
}

}  // namespace

bool Engine::Encola(const std::string& sentencia, PGconn* c, const AlEscribir& leer) {
  return encola({sentencia, leer}, c);
}

bool Engine::Encola(const Preparada& sentencia, PGconn* c, const AlEscribir& leer) {
  return encola({sentencia, leer}, c);
}

bool Engine::enLote() {
  if (nivelDelLote == 0 || nivelDelLote > nivelActual()) return false;
  return std::all_of(niveles.begin() + nivelDelLote, niveles.end(),
                     [](const std::string& punto) { return punto.empty(); });
}

bool Engine::escriturasAlCommit() { return nivelActual() == 1 || enLote(); }

LoteDeEscrituras::LoteDeEscrituras() : anterior(nivelDelLote) { nivelDelLote = nivelActual(); }

LoteDeEscrituras::~LoteDeEscrituras() { nivelDelLote = anterior; }

void Engine::OlvidaConexion(PGconn* c) {
  preparadas.erase(
      std::remove_if(preparadas.begin(), preparadas.end(), [c](const Preparacion& p) { return p.c == c; }),
      preparadas.end());
  const auto encontrada =
      std::find_if(enTransaccion.begin(), enTransaccion.end(), [c](const Parte& p) { return p.c == c; });
  if (encontrada == enTransaccion.end()) return;
  enTransaccion.erase(encontrada);
  transaccionRota = true;
}

namespace {

Resultado ejecuta(EnEspera sentencia, PGconn* c) {
  if (!c) c = conexion();
  PGresult* r = envia(c, std::move(sentencia));
  const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  if (estado == PGRES_NONFATAL_ERROR || estado == PGRES_FATAL_ERROR || estado == PGRES_BAD_RESPONSE)
    lanzaFalla(c, r);
  return Resultado(r);
}

}  // namespace

Resultado Engine::Ejecuta(const std::string& sentencia, PGconn* c) { return ejecuta({sentencia, {}}, c); }

Resultado Engine::Ejecuta(const Preparada& sentencia, PGconn* c) { return ejecuta({sentencia, {}}, c); }

Resultado Engine::Busca(const std::string& consulta, PGconn* c) {
  if (!c) c = conexion();
  PGresult* r = envia(c, {consulta, {}});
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
