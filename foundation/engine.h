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

// Base of every record class. Transactions nest through one program-wide
// counter: only the outermost Begin/Commit reach the server, so a command
// that spans several records commits or rolls back all of them together.
class Engine {
public:
  static void Inicializa();
  static void BeginTransaction();
  static void CommitTransaction();
  static void RollBackTransaction();
  static bool Connected() { return true; }

  // Runs one statement on the connection in use and leaves its result in
  // `res`; a failed statement throws the server's message.
  static PGresult* Ejecuta(const std::string& sentencia);
  // Runs a look-up on the connection in use. True when it found a row, which
  // stays in `res`; a failed look-up reads as no row and throws nothing.
  static bool Busca(const std::string& consulta);
  // The same on a given connection, for what always runs on one of them
  // (the login and the permission gate on the login branch's).
  static PGresult* EjecutaEn(PGconn* conexion, const std::string& sentencia);
  static bool BuscaEn(PGconn* conexion, const std::string& consulta);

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

// A new array (free with delete[]) holding s without its trailing white space;
// the first character always stays.
char* rtrim(const char* s);

#endif
