#ifndef FOUNDATION_ENGINE_H
#define FOUNDATION_ENGINE_H

#include <libpq-fe.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The one thing a record operation throws: the server's error text or the
// Spanish message of a failed Check. Handlers roll back and show it.
class ErrorTexto : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The server cannot be reached any more: no statement can tell whether a row
// exists or a right is granted, so this is never read as either.
class ConexionPerdida : public ErrorTexto {
public:
  ConexionPerdida() : ErrorTexto("Se perdió la conexión con el servidor") {}
};

// What a guard opened inside another keeps apart. `ConPunto`: a savepoint,
// so its failure takes back only its own work and the caller may go on.
// `Unida`: no savepoint, its work is the outer level's; when it fails after
// writing on a connection, the transaction can only roll back.
enum class Anidada { ConPunto, Unida };

// Where a record runs its statements: always on the login branch's
// connection, or on the linked branch's while a branch link is active.
enum class Conexion { Local, SigueEnlace };

// A result the program owns: cleared when it goes out of scope, so no caller
// frees one by hand. While it lives it is also the global `res`, which the
// records' Fill(int) read.
class [[nodiscard]] Resultado {
public:
  Resultado() = default;
  explicit Resultado(PGresult* resultado);
  Resultado(Resultado&& otro) noexcept;
  Resultado& operator=(Resultado&& otro) noexcept;
  Resultado(const Resultado&) = delete;
  Resultado& operator=(const Resultado&) = delete;
  ~Resultado() { libera(); }

  PGresult* get() const { return r; }
  int filas() const { return r ? PQntuples(r) : 0; }

private:
  void libera();

  PGresult* r = nullptr;
};

// A statement sent by name with its parameters ($1, $2 ...) as text: each
// connection parses and plans it once, on its first use there, so a posting
// run many times a session skips both. Its name and text stay the same for
// the program's whole run.
struct Preparada {
  const char* nombre;
  const char* texto;
  std::vector<std::string> parametros;
};

// Looked at once a write has succeeded, before it commits: reads what the
// server returned (an assigned id) or throws when the result shows a fault.
using AlEscribir = std::function<void(PGresult*)>;

// Base of every record class. A transaction is opened only by the
// `Transaccion` guard: the outermost guard is a transaction that covers every
// connection a statement runs on inside it (each begins on its first
// statement there, and all commit or roll back together); a guard opened
// inside another is a savepoint on every one of those connections, so its
// failure takes back only its own work.
class Engine {
public:
  // Forgets, without a word to the server, whatever a closed session left.
  static void Inicializa();
  // How many guards are open now: 0 outside any transaction.
  static int nivel();

  // A record class states its connection once by overriding this; a record
  // that is a part of another (the person of a user) runs where the whole
  // record does. Records that state nothing follow the branch link.
  virtual Conexion politica() const { return Conexion::SigueEnlace; }

  // Runs one statement on the given connection (the one in use when none is
  // given); a failed statement throws the server's message, a lost
  // connection ConexionPerdida, and no connection at all says so.
  static Resultado Ejecuta(const std::string& sentencia, PGconn* conexion = nullptr);
  static Resultado Ejecuta(const Preparada& sentencia, PGconn* conexion = nullptr);
  // Runs a look-up the same way: a server error is never "no row". Each
  // states the rows it expects: any number, exactly one (a check or a
  // function that always answers), zero or one (a row by its key); another
  // count throws.
  static Resultado Busca(const std::string& consulta, PGconn* conexion = nullptr);
  static Resultado BuscaUna(const std::string& consulta, PGconn* conexion = nullptr);
  static Resultado BuscaUnaONinguna(const std::string& consulta, PGconn* conexion = nullptr);

  // Inside a `LoteDeEscrituras` and at its level, puts the write in its
  // connection's queue and answers true; `leer` reads the answer when the
  // write is sent. Anywhere else it answers false and does nothing.
  static bool Encola(const std::string& sentencia, PGconn* conexion, const AlEscribir& leer);
  static bool Encola(const Preparada& sentencia, PGconn* conexion, const AlEscribir& leer);
  // Whether a batch reaches the current level: it was opened there, or at
  // an outer level with only guards without a savepoint opened since.
  static bool enLote();
  // Whether a save's last writes may wait for the COMMIT: the save is the
  // whole transaction, or a batch reaches it (its caller reads no answer
  // before it commits).
  static bool escriturasAlCommit();

  // Called before a connection closes: what it wrote inside the open
  // transaction is gone, so that transaction can only roll back.
  static void OlvidaConexion(PGconn* conexion);

private:
  friend class Transaccion;
  static void BeginTransaction(Anidada anidada);
  // The outermost level: a connection that failed or was lost inside the
  // transaction rolls all of them back, and a refused COMMIT, throw: never a
  // success. An inner level releases its savepoint, or rolls back to it and
  // throws when a connection's part failed.
  static void CommitTransaction();
  // `conExcepcion` false: the guard was left without a word (an inner
  // failure nobody reported), so the outermost commit must fail.
  static void RollBackTransaction(bool conExcepcion);
};

// Rolls back unless confirmed, so every failure path undoes its writes
// without repeating the catch-and-rollback lines. Inside another guard it
// undoes only its own work: the caller that catches the failure may go on
// and confirm the rest. One left unconfirmed with no exception on its way
// makes the outer Confirma() throw.
class Transaccion {
public:
  explicit Transaccion(Anidada anidada = Anidada::ConPunto) : excepciones(std::uncaught_exceptions()) {
    Engine::BeginTransaction(anidada);
  }
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  ~Transaccion() {
    if (!terminada) Engine::RollBackTransaction(std::uncaught_exceptions() > excepciones);
  }
  // A failed commit has already rolled its level back when it throws.
  void Confirma() {
    terminada = true;
    Engine::CommitTransaction();
  }

private:
  const int excepciones;
  bool terminada = false;
};

// The guard a save that posts money (a voucher, a receipt) opens: inside a
// caller's batch, none of its own savepoint, since a caller that batches
// takes the posting as one and goes on after no failure inside it; else a
// savepoint, so a caller that catches the failure may go on.
inline Anidada anidadaDeGuardado() { return Engine::enLote() ? Anidada::Unida : Anidada::ConPunto; }

// Writes whose answers nobody needs at once, sent in fewer round trips.
// While one lives, `ejecutaEscritura` at the level where it was opened (or
// in a guard without a savepoint opened inside it) does not send its
// write: the write waits in its connection's queue and travels with the
// next statement sent there (a look-up, a later write, the COMMIT), all in
// one round trip in libpq's pipeline mode. The queued writes take no
// savepoint each: the first one the server refuses throws its own message
// when the queue is sent, the rest are not run, and the guard around them
// rolls all of it back. What a write's reader fills must outlive the queue,
// and a save whose write fails only at the caller's COMMIT is not put back
// as it was: the caller drops it.
class LoteDeEscrituras {
public:
  LoteDeEscrituras();
  ~LoteDeEscrituras();
  LoteDeEscrituras(const LoteDeEscrituras&) = delete;
  LoteDeEscrituras& operator=(const LoteDeEscrituras&) = delete;

private:
  const int anterior;
};

// Runs a statement on a connection outside the Engine's transactions (the
// session's or a loader's own BEGIN and COMMIT); no connection runs nothing.
Resultado ejecutaFuera(PGconn* conexion, const char* sentencia);

// A new array (free with delete[]) holding s without its trailing white space;
// the first character always stays.
char* rtrim(const char* s);

#endif
