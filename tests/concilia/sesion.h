#ifndef TESTS_CONCILIA_SESION_H
#define TESTS_CONCILIA_SESION_H

#include <libpq-fe.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Fila = std::vector<std::string>;
using Filas = std::vector<Fila>;

// The server refused a statement: a business rule said no, in the
// application's own words (raised by its functions, in Spanish). The run
// goes on.
struct Rechazo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Any other error of a statement: a syntax error, a privilege, a broken
// constraint, a bad cast, the database's own English. No user could read
// it as a rule saying no, so it ends the run.
struct ErrorDelServidor : std::runtime_error {
  ErrorDelServidor(const std::string& codigo, const std::string& mensaje)
      : std::runtime_error(mensaje), codigo(codigo) {}
  // The server's SQLSTATE.
  std::string codigo;
};

// Whether a server message reads as the application's own refusal: the
// database's own errors (a constraint, a privilege, a bad cast) do not.
bool esEspanol(const std::string& mensaje);

// A deadlock or a serialization failure the server let reach the user:
// the server orders its locks so that none does, so it ends the run.
struct Concurrencia : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the server process of a transaction is ended: with its work done
// and before its COMMIT is sent, while its COMMIT is on its way, or once
// the COMMIT answered (its answer taken as lost). The last only on a
// posting sent with its key, which the resend repeats: the server must
// answer what stood and post nothing again.
enum class Corte { Ninguno, AntesDelCommit, DuranteElCommit, DespuesDelCommit };

// The cut the next transaction of a world's sessions takes, and who ends
// a server process (a superuser's session, given the process id).
struct Cortes {
  Corte pendiente = Corte::Ninguno;
  std::function<void(int)> termina;
  long antes = 0, durante = 0, despues = 0, reenviadas = 0;
};

// A connection as one application user on one branch, as the programs log
// in (host, port and database from the PG* environment, the branch first on
// the path). Lost connections and protocol errors end the run.
class Sesion {
public:
  Sesion(const std::string& usuario, const std::string& clave, const std::string& esquema);
  ~Sesion();
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  Filas filas(const std::string& sentencia);
  // The first column of the single row the statement must answer.
  std::string valor(const std::string& sentencia);
  // Runs `trabajo` in one transaction: committed whole, or rolled back
  // whole and the refusal passed on. With a cut pending, its server
  // process is ended there; then, on a new connection, the posting is sent
  // again as the program would when it did not stand, and must stand once.
  // A posting sent with its key (`conClave`) is sent again even when it
  // stood, as the program does after losing the answer.
  void transaccion(const std::function<void()>& trabajo, bool conClave = false);
  void usaCortes(Cortes* c) { cortes = c; }
  // The server process of the connection, as the server's messages name it.
  int proceso() const { return PQbackendPID(conexion); }
  // A text as an SQL literal, escaped by the server's rules.
  std::string literal(const std::string& texto) const;

  const std::string usuario;
  const std::string esquema;

private:
  PGconn* conexion;
  Cortes* cortes = nullptr;
  void prepara();
  void corta(Corte corte, const std::function<void()>& trabajo, bool conClave);
};

#endif
