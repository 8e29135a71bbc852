/*
 * Gives each test a PostgreSQL database of its own, copied from a template in SetUp and dropped in
 * TearDown. Two connections work on it: `admin`, the superuser's, prepares and inspects data,
 * while the global `conn` runs as an ordinary role, as the program does. `rolActual` names the
 * role behind `conn` and decides which connection several helpers use, so the two must change
 * together. Roles belong to the whole server, so the ones created are noted in `roles` and dropped
 * after the database. A search path belongs to one session and is copied by hand whenever a
 * connection is opened or replaced.
 */
#include "support/basedatos.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

namespace {

// A variable that is set but empty counts as unset.
const char* entorno(const char* nombre, const char* omision) {
  const char* valor = std::getenv(nombre);
  return valor && *valor ? valor : omision;
}

// The message is copied and the result freed before the assertion, which returns from here on
// failure. It does not stop the caller: one that must not go on has to check `HasFatalFailure`.
void ejecutaEn(PGconn* c, const std::string& sentencia) {
  PGresult* r = PQexec(c, sentencia.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  const std::string error = PQresultErrorMessage(r);
  PQclear(r);
  ASSERT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) << sentencia << "\n" << error;
}

// Numbers the databases within one process; the process id in the name keeps parallel processes
// apart.
std::atomic<int> secuencia{0};

// The test running, for fixture SQL from outside its class.
const BaseDatosTest* enCurso = nullptr;

// The path comes back as a list that can be pasted after "set search_path to", or empty if it
// cannot be read.
std::string rutaDe(PGconn* c) {
  PGresult* r = PQexec(c, "select current_setting('search_path')");
  const std::string ruta = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return ruta;
}

// A failed query is reported and yields no rows, since its result has none to loop over. A null
// arrives as an empty string, indistinguishable from an empty text.
std::vector<std::vector<std::string>> filasDe(PGconn* c, const std::string& consulta) {
  std::vector<std::vector<std::string>> todas;
  PGresult* r = PQexec(c, consulta.c_str());
  if (PQresultStatus(r) != PGRES_TUPLES_OK) ADD_FAILURE() << consulta << "\n" << PQresultErrorMessage(r);
  for (int f = 0; f < PQntuples(r); ++f) {
    todas.emplace_back();
    for (int columna = 0; columna < PQnfields(r); ++columna)
      todas.back().push_back(PQgetvalue(r, f, columna));
  }
  PQclear(r);
  return todas;
}

// The path is relative to the project's root, one level above the tests. A file that cannot be
// opened is a non-fatal failure and reads as empty.
std::string texto(const std::string& rutaEnElProyecto) {
  std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/../" + rutaEnElProyecto);
  EXPECT_TRUE(archivo) << rutaEnElProyecto;
  std::stringstream contenido;
  contenido << archivo.rdbuf();
  return contenido.str();
}

// The demo's modules, as its shell file adds them (its "insert into modulo"
// statements), so the program's role holds what the demo's manager holds.
const std::string& modulosDelDemo() {
  // Read and filtered once per process, then shared by the tests that follow.
  static const std::string sentencias = [] {
    // Lines starting with "--" go first, so a semicolon inside such a comment cannot split a
    // statement.
    std::stringstream sinComentarios;
    std::istringstream archivo(texto("db/demo/10-shell.sql"));
    for (std::string linea; std::getline(archivo, linea);)
      if (linea.rfind("--", 0) != 0) sinComentarios << linea << '\n';
    std::string todas;
    std::string sentencia;
    // The split is purely textual, so the module statements must not contain a semicolon inside a
    // literal. `getline` drops the separator, which is why it is put back when a statement is
    // kept.
    while (std::getline(sinComentarios, sentencia, ';')) {
      // Skips the line breaks left over from the previous statement; 18 is the length of the text
      // compared.
      const std::size_t inicio = sentencia.find_first_not_of(" \n");
      if (inicio != std::string::npos && sentencia.compare(inicio, 18, "insert into modulo") == 0)
        todas += sentencia.substr(inicio) + ";";
    }
    return todas;
  }();
  return sentencias;
}

// The role the program's connection starts as: one per test database, with
// a suffix no test gives a user of its own.
std::string programaDe(const std::string& base) { return base + "_app"; }

// The null arguments leave host, port and user to libpq's environment variables and defaults.
ConexionPropia conectaSuperusuario(const std::string& base) {
  return ConexionPropia(PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, base.c_str(), nullptr, nullptr));
}

// Gives the program's role the superuser's parameters row (series, cash
// account, calculation date), or none when the superuser has none: what a
// fixture gave `session_user` is the program's.
void igualaParametros(PGconn* admin, const std::string& programa) {
  // One list serves the insert, the select and the update, so the columns cannot fall out of step.
  const std::string columnas =
      "serieuser, cuentacaja, impresoracaja, impresorareporte, reporteslaser, clavesocioint, fechacalculo";
  // Here `session_user` is the superuser, as `admin` is the connection. If it has no row, the
  // delete removes the role's and the insert selects nothing; otherwise the insert adds the row
  // or, on conflict, overwrites it.
  ejecutaEn(admin, "delete from parametros where usuarioid = '" + programa +
                       "' and not exists (select from parametros where usuarioid = session_user);"
                       "insert into parametros (usuarioid, " +
                       columnas + ") select '" + programa + "', " + columnas +
                       " from parametros where usuarioid = session_user"
                       " on conflict (usuarioid) do update set (" +
                       columnas + ") = (select " + columnas +
                       " from parametros where usuarioid = session_user)");
}

}  // namespace

const char* BaseDatosTest::esquema() { return entorno("COOP_ESQUEMA", "centro"); }

// Connects to "postgres" because a database cannot be dropped from a session inside it. The caller
// closes the connection.
PGconn* BaseDatosTest::administra() const {
  PGconn* c = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
  EXPECT_EQ(PQstatus(c), CONNECTION_OK) << "scripts/test starts the server: " << PQerrorMessage(c);
  return c;
}

void BaseDatosTest::SetUp() {
  // Short: a role is named after the database plus a suffix, and a user's
  // key holds 20 characters.
  nombreBase = "p_" + std::to_string(getpid()) + "_" + std::to_string(secuencia++);
  PGconn* cluster = administra();
  // A file copy of the small template is quicker than the default, which
  // writes every block of it to the write-ahead log.
  ejecutaEn(cluster, "create database " + nombreBase + " template " +
                         entorno("COOP_PLANTILLA", "coop_plantilla") + " strategy file_copy");
  PQfinish(cluster);
  // Checked after closing, so the connection is released whether or not the copy worked.
  if (HasFatalFailure()) return;

  admin = conectaSuperusuario(nombreBase);
  ejecutaEn(admin.get(), std::string("set search_path to public, ") + esquema());
  // The program's connection runs as an application role of the test's
  // own holding the demo manager's modules; fixture SQL (ejecuta,
  // ejecutaArchivo, ejecutaAdmin, consulta) goes through the superuser's
  // connection `admin`.
  const std::string programa = programaDe(nombreBase);
  // Noted before it is created, so TearDown covers it even if a later step fails.
  roles.push_back(programa);
  // The order matters: the modules must be in place before the permissions are selected from them.
  ejecutaEn(admin.get(), "create role " + programa + " login password '" + kClave + "' in role usuarios;" +
                             modulosDelDemo() +
                             "insert into permisomodulo (clavemodulo, usuarioid, permiso)"
                             " select clavemodulo, '" +
                             programa + "', 'S' from modulo");
  if (HasFatalFailure()) return;
  // `conn` is a raw global, so ownership is released to it and TearDown closes it. The role starts
  // with the search path just set on `admin`.
  conn = reconecta(programa, admin.get()).release();
  copiaCampo(glogin, programa.c_str());
  rolActual = programa;
  res = nullptr;
  connR = nullptr;
  bLocal = true;
  Engine::Inicializa();
  enCurso = this;
}

void BaseDatosTest::TearDown() {
  enCurso = nullptr;
  Engine::Inicializa();
  // `connR` may be the same connection as `conn`, which must be closed only once.
  if (connR && connR != conn) PQfinish(connR);
  if (conn) PQfinish(conn);
  conn = connR = nullptr;
  bLocal = true;
  glogin[0] = '\0';
  rolActual.clear();
  admin.reset();
  PGconn* cluster = administra();
  // Needs the fixture's own connections closed first; "force" ends whatever sessions are left.
  ejecutaEn(cluster, "drop database if exists " + nombreBase + " with (force)");
  // A role cannot be dropped while objects or grants in a database depend on it, so this follows
  // the drop. Results are freed unchecked.
  for (const std::string& rol : roles) PQclear(PQexec(cluster, ("drop role if exists " + rol).c_str()));
  PQfinish(cluster);
}

// With base "p_4120_0" and suffix "cj" the role is "p_4120_0_cj", 11 of the 20 characters allowed.
// An empty `vigencia` creates a role that does not expire.
std::string BaseDatosTest::creaUsuario(const std::string& sufijo, const std::string& vigencia) {
  const std::string rol = nombreBase + "_" + sufijo;
  roles.push_back(rol);
  ejecutaAdmin("create role " + rol + " login password '" + kClave + "' in role usuarios" +
               (vigencia.empty() ? "" : " valid until '" + vigencia + "'"));
  ejecutaAdmin("insert into parametros (usuarioid, serieuser, cuentacaja, reporteslaser) values ('" + rol +
               "', 'A1', '1-01-01', 1)");
  return rol;
}

// Replaces whatever the role had: an empty list leaves it with no permission at all. Modules not
// in the table yet are added with an empty second column, and existing ones are left alone.
void BaseDatosTest::otorgaModulos(const std::string& rol, const std::vector<std::string>& claves) {
  ejecutaAdmin("delete from permisomodulo where usuarioid = '" + rol + "'");
  for (const std::string& clave : claves) {
    ejecutaAdmin("insert into modulo values ('" + clave + "', '') on conflict do nothing");
    ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('" + clave + "', '" +
                 rol + "', 'S')");
  }
}

// `anterior` must still be open, because its search path is read from it.
ConexionPropia BaseDatosTest::reconecta(const std::string& rol, PGconn* anterior) const {
  ConexionPropia nueva = conecta(rol, kClave);
  EXPECT_EQ(PQstatus(nueva.get()), CONNECTION_OK) << PQerrorMessage(nueva.get());
  ejecutaEn(nueva.get(), "set search_path to " + rutaDe(anterior));
  return nueva;
}

// The role must already have a `parametros` row, as `creaUsuario` gives it: this is an update and
// adds none.
void BaseDatosTest::actuaComo(const std::string& rol) {
  ejecutaAdmin(
      "update parametros r set serieuser = p.serieuser, cuentacaja = p.cuentacaja,"
      " impresoracaja = p.impresoracaja, impresorareporte = p.impresorareporte,"
      " reporteslaser = p.reporteslaser, clavesocioint = p.clavesocioint, fechacalculo = p.fechacalculo"
      " from parametros p where p.usuarioid = session_user and r.usuarioid = '" +
      rol + "'");
  // Opened before the old connection is closed, since the search path is copied from that one.
  ConexionPropia nueva = reconecta(rol, conn);
  if (connR && connR != conn) {
    PGconn* enlace = reconecta(rol, connR).release();
    PQfinish(connR);
    connR = enlace;
  }
  PQfinish(conn);
  conn = nueva.release();
  copiaCampo(glogin, rol.c_str());
  rolActual = rol;
}

std::string BaseDatosTest::creaUsuarioDemo(const std::string& demo) {
  // Makes `admin` resolve table names as `conn` does, so the checks and inserts below reach the
  // same tables.
  ejecutaEn(admin.get(), "set search_path to " + rutaDe(conn));
  if (consulta("select count(*) from permisomodulo where usuarioid = '" + demo + "'") == "0")
    ejecutaAdmin(texto("db/demo/10-shell.sql"));
  // Any demo user other than "cajero" gets the suffix "gr", so one test can create one role of
  // each kind.
  const std::string rol = creaUsuario(demo == "cajero" ? "cj" : "gr");
  ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" + rol +
               "', permiso from permisomodulo where usuarioid = '" + demo + "'");
  return rol;
}

// Returns the first column of the first row. Finding no row is reported as a failure too, so
// queries whose answer may be empty should use `consultaFilas`.
std::string BaseDatosTest::consulta(const std::string& sql) {
  PGresult* r = PQexec(admin.get(), sql.c_str());
  std::string valor;
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
    valor = PQgetvalue(r, 0, 0);
  else
    ADD_FAILURE() << sql << "\n" << PQresultErrorMessage(r);
  PQclear(r);
  return valor;
}

// Polls for up to 250 times 20 ms, about five seconds, then looks once more for the answer. libpq
// knows the backend's process id locally, so `quien` may be busy in another thread; the polling
// itself runs on `admin`.
bool BaseDatosTest::esperaUnCandado(PGconn* quien) {
  const std::string esperando =
      "select count(*) from pg_stat_activity where pid = " + std::to_string(PQbackendPID(quien)) +
      " and wait_event_type = 'Lock'";
  for (int i = 0; i < 250 && consulta(esperando) == "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return consulta(esperando) == "1";
}

std::vector<std::vector<std::string>> BaseDatosTest::consultaFilas(const std::string& sql) {
  return filasDe(admin.get(), sql);
}

// Reports a failure without stopping, unlike `ejecutaEn`, so the statements after it still run.
void BaseDatosTest::ejecutaAdmin(const std::string& sql) {
  PGresult* r = PQexec(admin.get(), sql.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  EXPECT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) << sql << "\n"
                                                                       << PQresultErrorMessage(r);
  PQclear(r);
}

// For statements expected to fail: gives the primary message without its severity prefix, or an
// empty string if the statement succeeded.
std::string BaseDatosTest::errorDelDueno(const std::string& sentencia) {
  PGresult* r = PQexec(admin.get(), sentencia.c_str());
  const char* primario = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const std::string mensaje = PQresultStatus(r) == PGRES_FATAL_ERROR && primario ? primario : "";
  PQclear(r);
  return mensaje;
}

ConexionPropia BaseDatosTest::conecta(const std::string& usuario, const std::string& clave) const {
  // No user: as `conn` runs.
  if (usuario.empty())
    return rolActual.empty() ? conectaSuperusuario(nombreBase) : conecta(rolActual, kClave);
  // An empty password is passed as null, which leaves libpq to look for one in its environment or
  // password file.
  return ConexionPropia(PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, nombreBase.c_str(), usuario.c_str(),
                                     clave.empty() ? nullptr : clave.c_str()));
}

std::vector<std::string> BaseDatosTest::enParalelo(
    int cuantas, const std::function<void(int, const Corre&)>& trabajo) const {
  // Sized in advance and never resized: each thread writes only its own element, so no lock is
  // needed.
  std::vector<std::string> fallas(cuantas);
  std::vector<std::thread> hilos;
  for (int n = 0; n < cuantas; ++n) {
    // `n` is copied because the loop goes on changing it; the references stay valid because the
    // threads are joined before returning. Each thread opens its own connection, as one cannot
    // serve several threads at once.
    hilos.emplace_back([this, n, &fallas, &trabajo] {
      const ConexionPropia conexion = conecta();
      const Corre corre = [&](const std::string& sentencia) {
        PGresult* r = PQexec(conexion.get(), sentencia.c_str());
        const ExecStatusType estado = PQresultStatus(r);
        // Only a thread's first error is kept; later ones are often just its consequence.
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK && fallas[n].empty())
          fallas[n] = sentencia + ": " + PQresultErrorMessage(r);
        PQclear(r);
      };
      corre(std::string("set search_path to public, ") + esquema());
      trabajo(n, corre);
    });
  }
  for (std::thread& hilo : hilos) hilo.join();
  return fallas;
}

void BaseDatosTest::enlazaSucursal() {
  // As the user the program's connection runs as, who may have logged in
  // since the test began.
  connR = (rolActual.empty() ? conecta() : conecta(PQuser(conn), kClave)).release();
  // A path that begins with the role's name comes from `tablasPropias`, and its schema must stay
  // in front here too. Otherwise the prefix is empty and the path is the usual one.
  const std::string propio =
      rolActual.empty() || rutaDe(conn).rfind(rolActual + ",", 0) != 0 ? "" : rolActual + ", ";
  ejecutaEn(connR, "set search_path to " + propio + "public, " + esquema());
  bLocal = false;
}

// Like `consulta`, but on `conn`, so it sees what the program's role is allowed to see.
std::string BaseDatosTest::valor(const std::string& consulta) const {
  PGresult* r = PQexec(conn, consulta.c_str());
  std::string resultado;
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
    resultado = PQgetvalue(r, 0, 0);
  else
    ADD_FAILURE() << consulta << "\n" << PQresultErrorMessage(r);
  PQclear(r);
  return resultado;
}

// Fixture SQL, as the superuser. A path set is set on `conn` too, which
// shares it; a statement on `parametros` gives the program's role, while
// `conn` runs as it, the superuser's row.
void BaseDatosTest::ejecuta(const std::string& sentencia) const {
  if (rolActual.empty()) return ejecutaEn(conn, sentencia);
  ejecutaEn(admin.get(), sentencia);
  // Recognised by its exact lower-case beginning; written otherwise, the path would change on
  // `admin` alone.
  if (sentencia.rfind("set search_path", 0) == 0) ejecutaEn(conn, sentencia);
  if (sentencia.find("parametros") != std::string::npos && rolActual == programaDe(nombreBase))
    igualaParametros(admin.get(), rolActual);
}

// Puts a schema owned by the role in front on both connections: "public, centro" becomes
// "p_4120_0_app, public, centro". A second call finds the prefix and does not add it again. The
// statements run on `conn`, so the role owns the tables they create.
void BaseDatosTest::tablasPropias(const std::string& sentencias) {
  if (!rolActual.empty() && rutaDe(conn).rfind(rolActual + ",", 0) != 0) {
    ejecutaEn(admin.get(), "create schema if not exists " + rolActual + " authorization " + rolActual);
    for (PGconn* c : {admin.get(), conn}) ejecutaEn(c, "set search_path to " + rolActual + ", " + rutaDe(c));
  }
  ejecutaEn(conn, sentencias);
}

std::vector<std::vector<std::string>> BaseDatosTest::filas(const std::string& consulta) const {
  return filasDe(conn, consulta);
}

// Empty when the statement succeeds. Inside an open transaction, a failure leaves it aborted until
// it is rolled back.
std::string BaseDatosTest::error(const std::string& sentencia) const {
  PGresult* r = PQexec(conn, sentencia.c_str());
  std::string mensaje;
  if (PQresultStatus(r) == PGRES_FATAL_ERROR) mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  PQclear(r);
  return mensaje;
}

// The file is sent as one string, so it may hold only SQL, none of psql's backslash commands.
void BaseDatosTest::ejecutaArchivo(const std::string& rutaEnElProyecto) const {
  ejecuta(texto(rutaEnElProyecto));
}

// Reaches the running fixture through `enCurso`, which is set only between the end of SetUp and
// the start of TearDown. With several statements libpq hands back the last result, so the value
// returned is that statement's first one.
std::string datosDePrueba(const std::string& sentencias) {
  if (!enCurso) {
    ADD_FAILURE() << "sin prueba en curso: " << sentencias;
    return "";
  }
  PGconn* c = enCurso->rolActual.empty() ? conn : enCurso->admin.get();
  PGresult* r = PQexec(c, sentencias.c_str());
  const ExecStatusType estado = PQresultStatus(r);
  EXPECT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) << sentencias << "\n"
                                                                       << PQresultErrorMessage(r);
  const std::string primero = estado == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return primero;
}
