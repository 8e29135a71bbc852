#ifndef TESTS_CONCILIA_SESION_H
#define TESTS_CONCILIA_SESION_H

#include <libpq-fe.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Fila = std::vector<std::string>;
using Filas = std::vector<Fila>;

// The server refused a statement: a business rule said no. The run goes on.
struct Rechazo : std::runtime_error {
  using std::runtime_error::runtime_error;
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
  // whole and the refusal passed on.
  void transaccion(const std::function<void()>& trabajo);
  // A text as an SQL literal, escaped by the server's rules.
  std::string literal(const std::string& texto) const;

  const std::string usuario;
  const std::string esquema;

private:
  PGconn* conexion;
};

#endif
