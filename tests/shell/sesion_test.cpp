/*
 * Checks the login against a live PostgreSQL server: the reason it answers, the progress callbacks
 * it makes and the connection it leaves. Refusals are rows of a table; a row's closure stages the
 * obstacle and answers the user, and one parameterised test then runs ingresaComo and checks the
 * result. Two plain tests cover a catalogue that fails to load and an accepted login. The
 * fixture's clave, sucursal and alConectar are read when ingresaComo runs, so they have to be set
 * before it.
 */
#include "shell/sesion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "sesiontest.h"

namespace {

// Declared ahead because the closure in CasoRechazo takes the fixture by reference, while the
// fixture's rechazos() answers a vector of CasoRechazo.
class IngresoTest;

// One way a login is refused: what stages it, and what the login answers.
struct CasoRechazo {
  const char* nombre;
  Rechazo rechazo;
  const char* error;                                 // part of the server's text; "" when none is given
  std::function<std::string(IngresoTest&)> prepara;  // answers the user to log in with
};

// GoogleTest finds this through argument-dependent lookup and prints the case by its name instead
// of dumping its bytes.
void PrintTo(const CasoRechazo& caso, std::ostream* salida) { *salida << caso.nombre; }

using Pasos = std::vector<std::string>;

class IngresoTest : public SesionTest {
public:
  // Static and public because ValuesIn calls it at namespace scope, with no fixture object at
  // hand. As a member, its closures may still reach the protected fields and helpers.
  static std::vector<CasoRechazo> rechazos();

protected:
  ResultadoIngreso ingresaComo(const std::string& usuario) {
    const Servidor servidor{std::getenv("PGHOST"), std::getenv("PGPORT"), nombreBase};
    PasosIngreso pasos;
    pasos.conectado = [this] {
      pasosDados.push_back("conectado");
      // Calling an empty std::function throws, so the hook runs only when a case has set it. It
      // runs inside the callback, before the login goes on to its next step.
      if (alConectar) alConectar();
    };
    pasos.aceptado = [this](const std::string& vigencia) { pasosDados.push_back("aceptado " + vigencia); };
    pasos.cargando = [this](bool cargando) { pasosDados.push_back(cargando ? "cargando" : "cargado"); };
    return ingresa(servidor, sucursal.c_str(), usuario.c_str(), clave.c_str(), pasos);
  }

  std::string clave = kClave;
  std::string sucursal = esquema();
  std::function<void()> alConectar;
  Pasos pasosDados;  // the steps the login took part in, in their order
};

std::vector<CasoRechazo> IngresoTest::rechazos() {
  return {
      {"ClaveEquivocada", Rechazo::sinConexion, "password authentication failed",
       [](IngresoTest& t) {
         t.clave = "equivocada";
         return t.creaUsuario("e");
       }},
      {"CuentaBloqueada", Rechazo::sinConexion, "not permitted to log in",
       [](IngresoTest& t) {
         const std::string usuario = t.creaUsuario("b");
         t.ejecutaAdmin("alter role " + usuario + " nologin");
         return usuario;
       }},
      {"SucursalSinTablas", Rechazo::sentencia, "empresa",
       [](IngresoTest& t) {
         t.sucursal = "sin_sucursal";
         return t.creaUsuario("s");
       }},
      {"ConexionPerdida", Rechazo::sentencia, "Se perdió la conexión",
       [](IngresoTest& t) {
         const std::string usuario = t.creaUsuario("p");
         // The session to end exists only once the login has connected, hence the hook. It holds
         // usuario by value because prepara has returned by then. The 5000 makes
         // pg_terminate_backend wait up to five seconds for the backend to leave, so the login's
         // next statement finds the connection gone.
         t.alConectar = [&t, usuario] {
           t.consulta(
               "select count(pg_terminate_backend(pid, 5000)) from pg_stat_activity where usename = '" +
               usuario + "'");
         };
         return usuario;
       }},
      {"YaConectado", Rechazo::yaConectado, "",
       [](IngresoTest& t) {
         // SetUp stored 5 here. With 0 the user's first login is already refused as yaConectado,
         // so no other session has to be opened.
         t.ejecutaAdmin("update empresa set nconcurrencias = 0");
         return t.creaUsuario("c");
       }},
      {"OtraVersion", Rechazo::otraVersion, "",
       [](IngresoTest& t) {
         t.ejecutaAdmin("update empresa set version = '0.0.8'");
         return t.creaUsuario("v");
       }},
      {"OtraFecha", Rechazo::otraFecha, "",
       [](IngresoTest& t) {
         // Replaces the function in the test's own schema with one that answers 0 whatever date it
         // gets, so no clock has to be changed.
         t.ejecutaAdmin("create or replace function " + std::string(esquema()) +
                        ".serverdate(fecha text) returns integer language sql as 'select 0'");
         return t.creaUsuario("f");
       }},
      {"SinVigencia", Rechazo::sinVigencia, "", [](IngresoTest& t) { return t.creaUsuario("n", ""); }},
  };
}

class RechazoTest : public IngresoTest, public testing::WithParamInterface<CasoRechazo> {};

// Each way a login is refused answers its own reason; the server's text
// comes only with a refused connection or a failed statement. A refused
// connection leaves the session before it open; once the new connection is
// open, a refusal closes it and leaves nothing behind.
TEST_P(RechazoTest, DaSuMotivoYNoDejaNada) {
  const CasoRechazo& caso = GetParam();
  const std::string usuario = caso.prepara(*this);
  // Taken after prepara and just before the login, so the pointer compared below is the session
  // the login found.
  PGconn* antes = conn;
  const bool sinConexion = caso.rechazo == Rechazo::sinConexion;

  const ResultadoIngreso ingreso = ingresaComo(usuario);

  EXPECT_EQ(ingreso.rechazo, caso.rechazo);
  if (*caso.error)
    EXPECT_NE(ingreso.error.find(caso.error), std::string::npos) << ingreso.error;
  else
    EXPECT_EQ(ingreso.error, "");
  EXPECT_EQ(pasosDados, sinConexion ? Pasos{} : Pasos{"conectado"});
  EXPECT_EQ(conn, sinConexion ? antes : nullptr);
  EXPECT_FALSE(IsConectado);
  EXPECT_EQ(sesiones(usuario, 0), 0);
  EXPECT_EQ(consulta("select count(*) from parametros where fechacalculo is not null"), "0");
}

INSTANTIATE_TEST_SUITE_P(Ingreso, RechazoTest, testing::ValuesIn(IngresoTest::rechazos()),
                         [](const testing::TestParamInfo<CasoRechazo>& info) { return info.param.nombre; });

// A code table whose look-up fails ends the login with the failure; it is
// never read as an empty table.
TEST_F(IngresoTest, UnCatalogoQueNoCargaNoDejaEntrar) {
  const std::string usuario = creaUsuario("k");
  // Under its new name the function is no longer found, so the failure comes while the catalogue
  // loads, after the user has been accepted.
  ejecutaAdmin("alter function spsmoneda rename to fuera_de_servicio");

  const ResultadoIngreso ingreso = ingresaComo(usuario);

  EXPECT_EQ(ingreso.rechazo, Rechazo::sentencia);
  EXPECT_EQ(ingreso.error.rfind("No se pudo cargar el catálogo: ", 0), 0u) << ingreso.error;
  EXPECT_NE(ingreso.error.find("spsmoneda"), std::string::npos) << ingreso.error;
  // "cargado" is expected although the load failed: the caller is told of the end in either case,
  // so whatever it shows during the load can be taken down.
  EXPECT_EQ(pasosDados, (Pasos{"conectado", "aceptado 31-12-2099", "cargando", "cargado"}));
  EXPECT_FALSE(IsConectado);
  EXPECT_FALSE(Catalogo::bLoad);
  EXPECT_EQ(conn, nullptr);
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

TEST_F(IngresoTest, UnIngresoAceptadoPasaPorCadaPasoYQuedaConectado) {
  const std::string usuario = creaUsuario("a");

  const ResultadoIngreso ingreso = ingresaComo(usuario);

  EXPECT_EQ(ingreso.rechazo, Rechazo::ninguno);
  EXPECT_EQ(ingreso.error, "");
  EXPECT_EQ(pasosDados, (Pasos{"conectado", "aceptado 31-12-2099", "cargando", "cargado"}));
  EXPECT_TRUE(IsConectado);
  EXPECT_TRUE(Catalogo::bLoad);
  EXPECT_STREQ(PQuser(conn), usuario.c_str());
  EXPECT_STREQ(glogin, usuario.c_str());
  EXPECT_STREQ(pgUserR, usuario.c_str());
  EXPECT_STREQ(pgPasswdR, kClave);
  EXPECT_EQ(sesiones(usuario, 1), 1);
  // The loaded mark is static and outlives the fixture; left set, a later test would start with
  // the catalogue taken as loaded.
  Catalogo::setLoad(false);
}

}  // namespace
