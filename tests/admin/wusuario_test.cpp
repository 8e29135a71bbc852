// The users window of the administration client: the form's own checks, the
// database account a new user gets in the same transaction, the calendar's
// age and RFC, and the user's pages on the document server.
#include "admin/wusuario.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "admintest.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "shell/usuariotest.h"
#include "shell/wlogin.h"
#include "support/carpeta.h"
#include "support/traza.h"

namespace {

const char* const kValidacion = "Error en Validación";

class UsuarioAdminTest
    : public UsuarioVentanaTestDe<CajaAdminTest, admin::Usuario_Window, admin::Caja::ID_USUARIOS> {
protected:
  // A login of this test alone (roles are the cluster's), dropped at the end.
  std::string loginPropio(const char* sufijo) {
    const std::string login = "u" + nombreBase.substr(nombreBase.find('_') + 1) + sufijo;
    roles.push_back(login);
    return login;
  }
  void elige(const char* titulo, int posicion) { UsuarioVentanaTestDe::elige(combo(titulo), posicion); }
  // Everything a new user needs, its password and validity included.
  void llenaNuevo(const char* login) {
    UsuarioVentanaTestDe::llenaNuevo(login);
    ventana->campoClave()->setText(kClaveNueva);
    ventana->campoConfirmacion()->setText(kClaveNueva);
    ventana->campoVigencia()->setText("31/12/2099");
  }
  static constexpr const char* kClaveNueva = "Entra.Ya-2099";
};

// Each missing field is told before anything else happens, in the form's
// order: no question, nothing stored.
TEST_F(UsuarioAdminTest, EachMissingFieldIsToldInOrderAndNothingIsStored) {
  struct Caso {
    const char* mensaje;
    std::function<void()> completa;  // what the next case adds
  };
  const std::string login = loginPropio("a");
  const Caso casos[] = {
      {"No ha especificado el usuario", [&] { campo("Login:")->setText(login.c_str()); }},
      {"No ha especificado el tipo de usuario", [&] { elige("Tipo:", 2); }},
      {"No ha especificado la ciudad",
       [&] {
         buscaCP("68000");
         campo("          C.P.:")->setText("");
       }},
      {"No ha especificado la serie", [&] { campo("Serie:")->setText("AN"); }},
      {"No ha especificado la cuenta", [&] { eligeCuenta(); }},
      {"No ha especificado el codigo postal    ", [] {}},
  };
  const std::string antes = conteos();
  manda(Usuario_Window::ID_NUEVO);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    manda(Usuario_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{kValidacion, caso.mensaje}}));
    respuestas.cajas.clear();
    caso.completa();
  }
  EXPECT_EQ(conteos(), antes);
  EXPECT_TRUE(::usuario.IsNew());
}

// A new user under "Ninguno": no superior, the permissions toggled while
// adding, and a login role of the application group with its password's
// verifier, all in one transaction; the statement that makes the role
// carries the login and the group alone, and no statement and no trace
// line the password.
TEST_F(UsuarioAdminTest, ANewUserGetsItsRoleAndItsPermissionsInOneTransaction) {
  const std::string login = loginPropio("b");
  llenaNuevo(login.c_str());
  elige("Jefe:", 0);  // Ninguno
  dobleClic(0);
  dobleClic(3);
  ::usuario.setContrasenia("Secreta.9");
  std::vector<std::string> enviadas;
  testing::internal::CaptureStdout();
  {
    TrazaSentencias traza(conn);
    guarda();
    enviadas = traza.sentencias();
  }
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(cajas(), (Cajas{{"Usuario", "Registrar ?"},
                            {"Usuario", "Transacción exitosa.\nEl usuario " + login +
                                            " entra con el password dado hasta el 31/12/2099."}}));
  const std::string dueno = "usuarioid = '" + login + "'";
  EXPECT_EQ(consulta("select coalesce(usu_usuarioid, 'NULL') from usuario where " + dueno), "NULL");
  EXPECT_EQ(consulta("select count(*) from permisomodulo where permiso = 'S' and " + dueno), "2");
  EXPECT_EQ(consulta("select concat_ws('/', r.rolcanlogin, r.rolpassword like 'SCRAM-SHA-256$%', "
                     "pg_has_role(r.oid, 'usuarios', 'member')) from pg_authid r where rolname = '" +
                     login + "'"),
            "t/t/t");
  EXPECT_FALSE(::usuario.IsNew());
  EXPECT_EQ(salida.find("Secreta.9"), std::string::npos);
  EXPECT_EQ(salida.find("SCRAM"), std::string::npos);
  EXPECT_FALSE(contiene(enviadas, kClaveNueva));
  int cuentasCreadas = 0;
  for (const std::string& s : enviadas) {
    if (s.find("creausuario") == std::string::npos) continue;
    ++cuentasCreadas;
    EXPECT_EQ(s, "select creausuario('" + login + "','usuarios');");
  }
  EXPECT_EQ(cuentasCreadas, 1);
}

// A login the server already has as a role that is no user of the
// system: the user, its person and its parameters go back with the
// refusal; once the name is free the same form saves whole.
TEST_F(UsuarioAdminTest, ATakenRoleNameStoresNothingAndTheSameFormSavesLater) {
  const std::string login = loginPropio("c");
  ejecutaAdmin("create role " + login + " nologin");
  const std::string antes = conteos();
  llenaNuevo(login.c_str());
  elige("Jefe:", 0);  // Ninguno
  guarda();
  ASSERT_EQ(cajas().size(), 2u);
  EXPECT_EQ(cajas()[1].first, kValidacion);
  EXPECT_NE(cajas()[1].second.find("El rol " + login + " no es un usuario del sistema"), std::string::npos);
  EXPECT_EQ(conteos(), antes);
  EXPECT_TRUE(::usuario.IsNew());
  respuestas.cajas.clear();

  ejecutaAdmin("drop role " + login);
  guarda();
  EXPECT_EQ(cajas().back().second,
            "Transacción exitosa.\nEl usuario " + login + " entra con el password dado hasta el 31/12/2099.");
  EXPECT_EQ(consulta("select count(*) from usuario where usuarioid = '" + login + "'"), "1");
  EXPECT_EQ(consulta("select count(*) from pg_roles where rolname = '" + login + "'"), "1");
}

// The server's side: only users of the branch, only the application group
// or the company's default group (never a predefined role), only a free
// name, only for holders of 0206; a name that needs quoting stays one name.
TEST_F(UsuarioAdminTest, TheServerMakesAccountsOnlyForItsUsersAndGroups) {
  const std::string login = loginPropio("d");
  const std::string tomado = loginPropio("e");
  const std::string grupo = loginPropio("g");
  const std::string raro = "Ana Lopez; drop";
  for (const std::string& u : {login, tomado, raro})
    ejecutaAdmin("insert into usuario (usuarioid, tipousuarioid, email, sujetoid) select '" + u +
                 "', 'CAJ', 'x@y.mx', sujetoid from usuario where usuarioid = 'cajero'");
  ejecutaAdmin("create role " + tomado + " nologin");
  ejecutaAdmin("create role " + grupo + " nologin");
  struct Caso {
    std::string prepara, login, grupo, error;
  };
  const Caso casos[] = {
      {"", "nadie", "usuarios", "No existe el usuario nadie"},
      {"", login, "postgres", "El grupo postgres no es un grupo de usuarios del sistema"},
      {"update empresa set pggrupodefault = 'pg_monitor'", login, "pg_monitor",
       "El grupo pg_monitor no es un grupo de usuarios del sistema"},
      {"", tomado, "usuarios", "Ya existe una cuenta de base de datos con el nombre " + tomado},
      {"update empresa set pggrupodefault = '" + grupo + "'", login, grupo, ""},
      {"", raro, "usuarios", ""},
  };
  const ConexionPropia propia = conecta(usuario, kClave);
  PQclear(PQexec(propia.get(), ("set search_path to " + std::string(esquema()) + ", public").c_str()));
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.login + "/" + caso.grupo);
    if (!caso.prepara.empty()) ejecutaAdmin(caso.prepara);
    PGresult* r =
        PQexec(propia.get(), ("select creausuario('" + caso.login + "','" + caso.grupo + "')").c_str());
    const char* error = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    EXPECT_EQ(error ? error : "", caso.error);
    PQclear(r);
  }
  EXPECT_EQ(consulta("select count(*) from pg_roles where rolname = 'nadie'"), "0");
  EXPECT_EQ(
      consulta("select concat_ws('/', pg_has_role(oid, 'usuarios', 'member'), pg_has_role(oid, '" + grupo +
               "', 'member'), pg_has_role(oid, 'pg_monitor', 'member')) from pg_roles where rolname = '" +
               login + "'"),
      "t/t/f");
  EXPECT_EQ(consulta("select count(*) from pg_roles where rolname = '" + raro + "'"), "1");
  ejecutaAdmin("drop role \"" + raro + "\"");

  otorga({"0216"});
  PGresult* r = PQexec(propia.get(), ("select creausuario('" + tomado + "','usuarios')").c_str());
  EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY), "Acceso NO AUTORIZADO");
  PQclear(r);
}

// The age in calendar years, a day before a birthday included; the RFC is
// proposed, the CURP left as typed.
TEST_F(UsuarioAdminTest, TheCalendarGivesTheAgeInYearsAndProposesOnlyTheRfc) {
  const std::string nacimiento =
      consulta("select to_char(current_date - interval '40 years' + interval '1 day', 'DD/MM/YYYY')");
  campo("Apellidos:")->setText("Lopez");
  campo("  Nombre: ")->setText("Ana");
  campo("CURP:")->setText("LOAA000000MOCPNN09");
  busca<cFecha>(ventana)->setText(nacimiento.c_str());
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 1; });
  manda(admin::Usuario_Window::ID_CALENDARIO);
  EXPECT_EQ(busca<cFecha>(ventana)->getText(), nacimiento.c_str());
  EXPECT_EQ(campo("Edad:")->getText(), "39");
  EXPECT_EQ(campo("RFC:")->getText(),
            consulta("select * from generarfc('Lopez','','Ana','" + nacimiento + "')").c_str());
  EXPECT_EQ(campo("CURP:")->getText(), "LOAA000000MOCPNN09");
}

// The pages go to the user shown, never to what the login field holds, and
// the login goes percent-encoded to the browser, started without a shell.
TEST_F(UsuarioAdminTest, TheWebButtonsOpenThePageOfTheUserShown) {
  CarpetaDeTrabajo carpeta;
  copiaCampo(gHost, "docs.caja");
  copiaCampo(gPort, "3000");
  campo("Login:")->setText("ana");
  manda(admin::Usuario_Window::ID_PROMOTOR);
  EXPECT_EQ(cajas(), (Cajas{{kValidacion, "Debe seleccionar primeramente el usuario."}}));

  campo("Login:")->setText("cajero");
  manda(Usuario_Window::ID_BUSCAR);
  campo("Login:")->setText("x;y");
  manda(admin::Usuario_Window::ID_PROMOTOR);
  ::usuario.setUsuarioID("a&b c");
  manda(admin::Usuario_Window::ID_CONOCEEMPLEADO);
  // The browsers start in the background, so they may log in either order.
  std::istringstream bitacora(carpeta.bitacora(2));
  std::multiset<std::string> abiertas;
  for (std::string linea; std::getline(bitacora, linea);) abiertas.insert(linea);
  EXPECT_EQ(abiertas,
            (std::multiset<std::string>{
                "mozilla-firefox\thttp://docs.caja:3000/crearpromotor/crearpromotor?usuarioid=cajero",
                "mozilla-firefox\thttp://docs.caja:3000/conoceatuempleado/"
                "datosconoceempleado?usuarioid=a%26b%20c"}));
}

// The whole road of a new user: made in `admin` with a password and its
// validity, it logs into `cordala` with that password; locked by failed
// connections it is refused there until `admin` ends the lock, and `admin`
// says whether a lock held. A password too short or not confirmed is
// refused on its tab before anything is stored.
TEST_F(UsuarioAdminTest, UnUsuarioHechoEnAdminEntraACordalaConElPasswordDado) {
  const std::string login = loginPropio("p");
  llenaNuevo(login.c_str());
  ventana->campoConfirmacion()->setText("Entra.Ya-2098");
  manda(Usuario_Window::ID_ACEPTAR);
  ventana->campoClave()->setText("Corta.1");
  manda(Usuario_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{kValidacion, "La confirmación no coincide con el password"},
                            {kValidacion, "El password debe tener al menos 8 caracteres"}}));
  EXPECT_EQ(busca<FXTabBook>(ventana)->getCurrent(), 4);
  EXPECT_EQ(consulta("select count(*) from pg_roles where rolname = '" + login + "'"), "0");
  respuestas.cajas.clear();
  llenaNuevo(login.c_str());
  guarda();
  ASSERT_EQ(cajas().back().second,
            "Transacción exitosa.\nEl usuario " + login + " entra con el password dado hasta el 31/12/2099.");
  respuestas.cajas.clear();

  // The lock the login dialog sets through the lock role after failed
  // connections: the login's first step refuses the user with the right
  // password.
  ejecutaAdmin("select bloqueacuenta('" + login + "')");
  const auto primerPaso = [this, &login] {
    const ConexionPropia propia = conecta(login, kClaveNueva);
    PGresult* r = PQexec(
        propia.get(),
        ("set search_path to " + std::string(esquema()) + ", public; select iniciasesion(true)").c_str());
    const char* error = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const std::string respuesta = error ? error : PQgetvalue(r, 0, 0);
    PQclear(r);
    return respuesta;
  };
  EXPECT_EQ(primerPaso().rfind("La cuenta " + login + " está bloqueada", 0), 0u);
  manda(admin::Usuario_Window::ID_DESBLOQUEA);
  manda(admin::Usuario_Window::ID_DESBLOQUEA);
  EXPECT_EQ(cajas(), (Cajas{{"Usuario", "Se quitó el bloqueo: el usuario " + login + " ya puede entrar."},
                            {"Usuario", "El usuario " + login + " no estaba bloqueado."}}));
  EXPECT_EQ(primerPaso(), "1");
  respuestas.cajas.clear();

  // The tellers' program, its login dialog as the user types in it.
  fijaPrograma(Programa::cordala);
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  campoDe(&dialogo, "Login:")->setText(login.c_str(), TRUE);
  campoDe(&dialogo, "Password:")->setText(kClaveNueva);
  EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr), 1);
  fijaPrograma(Programa::admin);
  EXPECT_TRUE(IsConectado);
  EXPECT_STREQ(PQuser(conn), login.c_str());
  ASSERT_FALSE(respuestas.cajas.empty());
  EXPECT_EQ(respuestas.cajas.back().texto,
            "Bienvenido " + login + " tu contraseña es valida hasta el 31-12-2099 ");
}

}  // namespace
