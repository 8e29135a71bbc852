#ifndef TESTS_SUPPORT_BASEDATOS_H
#define TESTS_SUPPORT_BASEDATOS_H

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A connection of the test's own: it closes when it goes out of scope.
struct CierraConexion {
  void operator()(PGconn* c) const { PQfinish(c); }
};
using ConexionPropia = std::unique_ptr<PGconn, CierraConexion>;

// Gives each test its own database, cloned from the template that
// scripts/test builds with db/install, and drops it afterwards. The program's
// connection `conn` points at it with the first branch schema on the path.
class BaseDatosTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new connection to the test's database; empty user means the superuser.
  ConexionPropia conecta(const std::string& usuario = "", const std::string& clave = "") const;
  // Runs `trabajo(n, corre)` for n = 0 .. cuantas-1 at once, each on a
  // connection of its own with the branch on the path, sending statements
  // with `corre`. Answers, per connection, the first statement that failed
  // with the server's message; empty when none did.
  using Corre = std::function<void(const std::string&)>;
  std::vector<std::string> enParalelo(int cuantas,
                                      const std::function<void(int, const Corre&)>& trabajo) const;
  // Links a branch as the program does: `connR` is a second connection to the
  // test's database, in use until the test ends, which closes it.
  void enlazaSucursal();
  // First column of the first row of a query run on `conn`.
  std::string valor(const std::string& consulta) const;
  long cuenta(const std::string& tabla) const { return std::stol(valor("select count(*) from " + tabla)); }
  // Rows of a query run on `conn`, as texts, one vector per row.
  std::vector<std::vector<std::string>> filas(const std::string& consulta) const;
  // The server's message for a statement that must fail; empty when it ran.
  std::string error(const std::string& sentencia) const;
  // Runs a statement on `conn` as the superuser's session; fails the test on error.
  void ejecuta(const std::string& sentencia) const;
  // Runs a file of the project's (e.g. "db/demo/20-catalog.sql") the same way.
  void ejecutaArchivo(const std::string& rutaEnElProyecto) const;

  static const char* esquema();
  std::string nombreBase;

private:
  PGconn* administra() const;
};

#endif
