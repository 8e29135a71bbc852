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
  // connection of its own (as the role `conn` runs as) with the branch on
  // the path, sending statements with `corre`. Answers, per connection, the
  // first statement that failed with the server's message; empty when none
  // did.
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
  // Fixture SQL, on the superuser's own connection (a search path it sets
  // is set on `conn` too); fails the test on error.
  void ejecuta(const std::string& sentencia) const;
  // Runs a file of the project's (e.g. "db/demo/20-catalog.sql") the same way.
  void ejecutaArchivo(const std::string& rutaEnElProyecto) const;
  // Scratch tables and functions of a test of the layer below the
  // application's tables (the engine's), made on `conn` by the role it runs
  // as, in a schema of the role's own named after it: first on the path of
  // `conn`, of the superuser's connection, and of every new connection of
  // the role ("$user"). No application table is opened to the role.
  void tablasPropias(const std::string& sentencias);

  // Application roles. A test that drives what a program does runs `conn`
  // as the role the program would use; the superuser only builds fixtures.
  // The roles are the test's own (roles are cluster-wide): named after its
  // database, in the application group, with the password kClave, dropped
  // when the test ends.
  static constexpr const char* kClave = "Clave.2025";
  // A role with a parameters row and the expiry date given ("" for none).
  std::string creaUsuario(const std::string& sufijo, const std::string& vigencia = "2099-12-31");
  // The role holds exactly the module keys given (a key the database lacks
  // is added).
  void otorgaModulos(const std::string& rol, const std::vector<std::string>& claves);
  // Moves the program's connection `conn` (and the branch link `connR`) to
  // the role, on the same path. The role takes the superuser's parameters
  // row when the fixture gave it one (series, cash account, calculation
  // date), and the program's login name `glogin` is the role's. From then on
  // the superuser's work goes through ejecutaAdmin, consulta and
  // consultaFilas.
  void actuaComo(const std::string& rol);
  // A role of the test's own with the permissions the demo gives its user
  // `demo` ("cajero" the teller, "gerente" the manager), loading the demo's
  // modules when the database lacks them.
  std::string creaUsuarioDemo(const std::string& demo);
  // `conn` as the demo's teller or manager; answers the role.
  std::string actuaComoCajero() { return actuaComoNuevo(creaUsuarioDemo("cajero")); }
  std::string actuaComoGerente() { return actuaComoNuevo(creaUsuarioDemo("gerente")); }

  // On the superuser's own connection, whatever role `conn` runs as: what
  // the database holds, including what the role may not read.
  std::string consulta(const std::string& sql);
  std::vector<std::vector<std::string>> consultaFilas(const std::string& sql);
  void ejecutaAdmin(const std::string& sql);
  // The server's primary message for a statement run as the owner, empty
  // when it ran: for the inner steps no application role may call.
  std::string errorDelDueno(const std::string& sentencia);
  // Waits up to five seconds for the backend of `quien` to queue for a lock
  // another connection holds; answers whether it did. A race in a test
  // meets at that point, not after a guessed sleep.
  bool esperaUnCandado(PGconn* quien);

  static const char* esquema();
  std::string nombreBase;
  ConexionPropia admin;
  std::vector<std::string> roles;
  std::string rolActual;  // the role `conn` runs as; empty once the test ended

private:
  friend std::string datosDePrueba(const std::string& sentencias);
  PGconn* administra() const;
  std::string actuaComoNuevo(const std::string& rol) {
    actuaComo(rol);
    return rol;
  }
  ConexionPropia reconecta(const std::string& rol, PGconn* anterior) const;
};

// Fixture SQL from outside a test's fixture class (a record's sheet of
// rows it refers to), on the running test's database as its `ejecuta` runs:
// the superuser's. Answers the first value of the last statement's rows, or
// empty.
std::string datosDePrueba(const std::string& sentencias);

#endif
