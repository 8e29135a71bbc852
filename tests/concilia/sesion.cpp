/*
 * Sends SQL over one libpq connection and sorts the server's failures into the exception types the
 * run acts on. `filas` copies the rows into strings, and `valor` and the transaction control are
 * built on it. A transaction hands over to `corta` when a cut is pending: the server process is
 * ended, the session reconnects, asks what became of the transaction and may send the work again,
 * so the work must bear being run twice.
 */
#include "sesion.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace {

std::string entorno(const char* nombre, const char* omision) {
  const char* valor = std::getenv(nombre);
  return valor && *valor ? valor : omision;
}

// The server's notices reach the run only as warnings (client_min_messages);
// the word a process ended on purpose (Corte) sends is expected.
void avisa(void*, const char* mensaje) {
  if (!std::strstr(mensaje, "terminating connection due to administrator command"))
    std::fputs(mensaje, stderr);
}

// The application's refusals are raised by its functions (or name a
// constraint of its own in Spanish); every other class is the database's.
bool deLaAplicacion(const char* codigo) {
  // The class is not enough by itself: a 23505 whose text says "duplicate key" passes here and is
  // turned away by `esEspanol`.
  return codigo && (!std::strncmp(codigo, "P0", 2) || !std::strncmp(codigo, "23", 2));
}

}  // namespace

bool esEspanol(const std::string& mensaje) {
  // Matching is by fragments of English, so a text with none of them passes as Spanish, whatever
  // its language.
  for (const char* ingles :
       {"violates", "permission denied", "duplicate key", "null value", "invalid input", "does not exist",
        "syntax error", "division by zero", "out of range", "must be", "too long"})
    if (mensaje.find(ingles) != std::string::npos) return false;
  return !mensaje.empty();
}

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
  PQsetNoticeProcessor(conexion, avisa, nullptr);
  prepara();
}

void Sesion::prepara() {
  filas("set search_path to " + esquema + ", public");
  filas("set client_min_messages to warning");
}

Sesion::~Sesion() { PQfinish(conexion); }

Filas Sesion::filas(const std::string& sentencia) {
  PGresult* r = PQexec(conexion, sentencia.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  // Only an error that leaves the connection up is sorted by its code; one that took it down falls
  // through to the connection failure below.
  if (estado == PGRES_FATAL_ERROR && PQstatus(conexion) == CONNECTION_OK) {
    const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const char* codigo = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char* detalle = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
    const std::string texto = mensaje ? mensaje : PQerrorMessage(conexion);
    const bool concurrencia = codigo && (!std::strcmp(codigo, "40P01") || !std::strcmp(codigo, "40001"));
    const std::string explicacion = concurrencia && detalle ? detalle : "";
    PQclear(r);
    if (concurrencia) throw Concurrencia(texto + " (" + usuario + "@" + esquema + "): " + explicacion);
    if (deLaAplicacion(codigo) && esEspanol(texto)) throw Rechazo(texto);
    const std::string sqlstate = codigo ? codigo : "";
    throw ErrorDelServidor(sqlstate, "error del servidor " + sqlstate + " (" + usuario + "@" + esquema +
                                         "): " + texto + " en: " + sentencia.substr(0, 300));
  }
  if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK) {
    const std::string texto = PQerrorMessage(conexion);
    PQclear(r);
    throw std::runtime_error("Fallo de la conexion de " + usuario + ": " + texto);
  }
  Filas todas;
  for (int i = 0; i < PQntuples(r); ++i) {
    Fila fila;
    // PQgetvalue gives an empty string for a null, so callers cannot tell the two apart unless the
    // query does.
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

// The pending cut is cleared as it is taken, before the work runs, so the resend made from `corta`
// finds none and ends in a plain commit.
void Sesion::transaccion(const std::function<void()>& trabajo, bool conClave) {
  // A cut after the COMMIT waits for a posting with a key.
  const Corte corte = cortes && (conClave || cortes->pendiente != Corte::DespuesDelCommit)
                          ? std::exchange(cortes->pendiente, Corte::Ninguno)
                          : Corte::Ninguno;
  filas("begin");
  try {
    trabajo();
  } catch (const std::runtime_error&) {
    filas("rollback");
    throw;
  }
  if (corte != Corte::Ninguno) return corta(corte, trabajo, conClave);
  filas("commit");
}

// The transaction's id tells, on the new connection, whether the COMMIT
// stood: ended before it, it never may; during it, either way; after its
// answer, it must. A posting that did not stand is sent again, and so is
// one with a key, which the program cannot tell stood until it asks.
void Sesion::corta(Corte corte, const std::function<void()>& trabajo, bool conClave) {
  // Both are read while the transaction is open on the old connection: the reset below brings a
  // new server process, with another id and no transaction of its own to ask about.
  const std::string id = valor("select txid_current()::text");
  const int proceso = PQbackendPID(conexion);
  if (corte == Corte::DespuesDelCommit) {
    ++cortes->despues;
    filas("commit");
    cortes->termina(proceso);
  } else if (corte == Corte::AntesDelCommit) {
    ++cortes->antes;
    cortes->termina(proceso);
    // Sent without `filas`, since a failure is the expected answer here and must not throw.
    PQclear(PQexec(conexion, "commit"));
  } else {
    ++cortes->durante;
    // PQsendQuery returns without waiting for the answer, which lets the process be ended while
    // the COMMIT is under way.
    if (!PQsendQuery(conexion, "commit")) throw std::runtime_error(PQerrorMessage(conexion));
    cortes->termina(proceso);
    while (PGresult* r = PQgetResult(conexion)) PQclear(r);
  }
  PQreset(conexion);
  if (PQstatus(conexion) != CONNECTION_OK)
    throw std::runtime_error("No se pudo reconectar como " + usuario + ": " + PQerrorMessage(conexion));
  // The search path and message level belong to the server session, so the new one needs them set
  // again.
  prepara();
  std::string estado;
  // The old process may still be winding down after the reconnection, so the outcome is polled
  // until it is final.
  while ((estado = valor("select coalesce(txid_status(" + id + "), '')")) == "in progress")
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if ((corte == Corte::AntesDelCommit && estado != "aborted") ||
      (corte == Corte::DespuesDelCommit && estado != "committed"))
    throw std::runtime_error("La transaccion " + id + " de " + usuario + "@" + esquema + " quedo " + estado +
                             " aunque su proceso termino " +
                             (corte == Corte::AntesDelCommit ? "antes" : "despues") + " del commit");
  // A cut during the COMMIT that ended committed returns here without a key, but is resent with
  // one; an aborted one is resent either way.
  if (estado == "committed" && !conClave) return;
  ++cortes->reenviadas;
  transaccion(trabajo, conClave);
}

std::string Sesion::literal(const std::string& texto) const {
  // The escaped text already carries its quotes, so callers add none.
  char* escapado = PQescapeLiteral(conexion, texto.c_str(), texto.size());
  if (!escapado) throw std::runtime_error(PQerrorMessage(conexion));
  std::string resultado = escapado;
  PQfreemem(escapado);
  return resultado;
}
