#ifndef FOUNDATION_ENGINE_H
#define FOUNDATION_ENGINE_H

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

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

// Base of every record class. Transactions nest through one program-wide
// counter: only the outermost Commit or a RollBack reach the server. A
// transaction covers every connection a statement runs on inside it: each
// begins on its first statement, and all commit or roll back together.
class Engine {
public:
  static void Inicializa();
  static void BeginTransaction();
  // A connection that failed or was lost inside the transaction rolls all of
  // them back, and a refused COMMIT, throw: never a success.
  static void CommitTransaction();
  static void RollBackTransaction();
  static bool Connected() { return true; }

  // A record class states its connection once by overriding this; a record
  // that is a part of another (the person of a user) runs where the whole
  // record does. Records that state nothing follow the branch link.
  virtual Conexion politica() const { return Conexion::SigueEnlace; }

  // Runs one statement on the given connection (the one in use when none is
  // given); a failed statement throws the server's message, a lost
  // connection ConexionPerdida.
  static Resultado Ejecuta(const std::string& sentencia, PGconn* conexion = nullptr);
  // Runs a look-up the same way. Without a connection, or when the look-up
  // fails, it holds no row; only a lost connection throws.
  static Resultado Busca(const std::string& consulta, PGconn* conexion = nullptr);

  // Called before a connection closes: what it wrote inside the open
  // transaction is gone, so that transaction can only roll back.
  static void OlvidaConexion(PGconn* conexion);

  static int miTransactionCount;
  static int miNestedTransaction;
};

// Rolls back unless confirmed, so every failure path of a command undoes its
// writes without repeating the catch-and-rollback lines.
class Transaccion {
public:
  Transaccion() { Engine::BeginTransaction(); }
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  ~Transaccion() {
    if (!confirmada) Engine::RollBackTransaction();
  }
  void Confirma() {
    confirmada = true;
    Engine::CommitTransaction();
  }

private:
  bool confirmada = false;
};

// Runs a statement on a connection outside the Engine's transactions (the
// session's or a loader's own BEGIN and COMMIT); no connection runs nothing.
Resultado ejecutaFuera(PGconn* conexion, const char* sentencia);

// A new array (free with delete[]) holding s without its trailing white space;
// the first character always stays.
char* rtrim(const char* s);

#endif
