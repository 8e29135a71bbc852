/*
 * Drives the login dialog against a live PostgreSQL server and judges a press of its accept button
 * by what it leaves behind: the recorded message boxes, session globals such as conn and
 * IsConectado, the workstation settings, the failure count per user and the sessions open on the
 * server. A test creates its own role, fills the labelled fields and sends the command straight to
 * handle(). The result of that call does not tell success: a refused login gives 0, but 1 comes
 * from an accepted one, a failed statement and the press that locks the account.
 */
#include "shell/wlogin.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "sesiontest.h"
#include "support/empresa.h"

namespace {

class LoginTest : public SesionTest {
protected:
  // One press of "Aceptar" with what the user typed.
  long presiona(Login_Window& dialogo, const std::string& usuario, const std::string& clave) {
    // TRUE makes the field notify its target of the change, as an edit by the user would; the
    // password below is set without a notification.
    campoDe(&dialogo, "Login:")->setText(usuario.c_str(), TRUE);
    campoDe(&dialogo, "Password:")->setText(clave.c_str());
    // Calling handle() directly runs the button's handler at once, with no event loop, and hands
    // back the handler's own result.
    return dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr);
  }
  // With no box recorded it answers an empty error box, so a comparison fails instead of reading
  // past the list. The static object keeps that reference valid after the return; a reference into
  // the list lasts only until the list changes.
  const CajaMostrada& ultimaCaja() {
    static const CajaMostrada ninguna{TipoCaja::Error, "", ""};
    return respuestas.cajas.empty() ? ninguna : respuestas.cajas.back();
  }
};

TEST_F(LoginTest, UnIngresoCorrectoCargaLaSesionYSellaLaFechaDeCalculo) {
  const std::string usuario = creaUsuario("a");
  // A marker value: the login must store the name under "user" and leave "userdb" alone, which the
  // last settings checks tell apart.
  ajuste("userdb", "conservado");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();

  EXPECT_EQ(presiona(dialogo, usuario, kClave), 1);

  EXPECT_TRUE(IsConectado);
  // The size is asserted, not just expected, because the next lines index the first box.
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Informacion);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Validando usuario");
  EXPECT_EQ(respuestas.cajas[0].texto,
            "Bienvenido " + usuario + " tu contraseña es valida hasta el 31-12-2099 ");
  // A null date would make the comparison null rather than true, so "t" needs a date that was
  // really written today.
  EXPECT_EQ(
      consulta("select fechacalculo = current_date from parametros where usuarioid = '" + usuario + "'"),
      "t");
  // Asks libpq who owns the connection, so a session left open under another role would not pass
  // even with glogin set correctly.
  EXPECT_STREQ(PQuser(conn), usuario.c_str());
  EXPECT_STREQ(glogin, usuario.c_str());
  EXPECT_STREQ(gsucid, "0001");
  EXPECT_STREQ(gnombrecaja, kNombreCaja);
  EXPECT_STREQ(gVersion, "0.0.7");
  EXPECT_EQ(gNconcurrencias, 5);
  EXPECT_STREQ(serie_user, "A1");
  EXPECT_STREQ(gcuentacaja, "1-01-01");
  EXPECT_EQ(gReportesLaser, 1);
  EXPECT_STREQ(gHost, std::getenv("PGHOST"));
  // The two ports are checked apart: gPort is expected to be 3000, while gPortR holds the port of
  // the test's database server.
  EXPECT_STREQ(gPort, "3000");
  EXPECT_STREQ(gPortR, std::getenv("PGPORT"));
  EXPECT_EQ(ajuste("user"), usuario);
  EXPECT_EQ(ajuste("userdb"), "conservado");
  EXPECT_FALSE(dialogo.shown());
}

// A refused new login leaves the open session, its state and the branch
// link's credentials as they were; one that gets in ends the branch link of
// the session before it.
TEST_F(LoginTest, UnReingresoRechazadoConservaLaSesionYUnoAceptadoTerminaElEnlace) {
  const std::string usuario = creaUsuario("r");
  const std::string otro = creaUsuario("o");
  {
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();
    ASSERT_EQ(presiona(dialogo, usuario, kClave), 1);
  }
  // Kept to compare identity: after the refused login conn must be this very connection, not a new
  // one for the same user.
  PGconn* sesion = conn;
  // release() hands the connection to the global connR, so nothing here closes it; the accepted
  // login further down has to.
  connR = conecta(usuario, kClave).release();
  // Together with connR this puts the session in the state of a branch link being open, which the
  // accepted login must turn back to true.
  bLocal = false;
  {
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();
    EXPECT_EQ(presiona(dialogo, otro, "equivocada"), 0);
  }
  EXPECT_EQ(conn, sesion);
  EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
  EXPECT_TRUE(IsConectado);
  EXPECT_FALSE(bLocal);
  EXPECT_STREQ(glogin, usuario.c_str());
  EXPECT_STREQ(pgUserR, usuario.c_str());
  EXPECT_STREQ(pgPasswdR, kClave);

  {
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();
    ASSERT_EQ(presiona(dialogo, otro, kClave), 1);
  }
  EXPECT_TRUE(IsConectado);
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(connR, nullptr);
  EXPECT_STREQ(PQuser(conn), otro.c_str());
  EXPECT_STREQ(pgUserR, otro.c_str());
  // Both conn and connR were opened as the first user, so zero sessions on the server shows that
  // both were really closed and not merely forgotten.
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

// A check that refuses the login closes the connection and does not count
// against the user; the settings and the company values are kept.
TEST_F(LoginTest, CadaVerificacionRechazaConSuMensajeSinContarIntento) {
  // One row for each check that can refuse a login whose password is right. prepara spoils just
  // that condition and creates the user; it is a function so that it runs inside the loop, after
  // the common reset.
  struct Caso {
    const char* nombre;
    std::function<std::string()> prepara;  // answers the user to log in with
    const char* mensaje;
  } casos[] = {
      {"otra version",
       [this] {
         // The extra letter makes 0.0.7a begin with the accepted 0.0.7, so a check that compared
         // only the beginning would let it through.
         ejecutaAdmin("update empresa set version = '0.0.7a'");
         return creaUsuario("v");
       },
       "La Version de la BD es diferente a tu Versión del Programa\n\nFavor de Actualizar tu Versión del "
       "Programa"},
      {"otra fecha",
       [this] {
         // Replaces the server's date check with one that answers 0 for whatever date it is given,
         // so the clocks need not be touched.
         ejecutaAdmin(
             "create or replace function centro.serverdate(fecha text) returns integer language sql as "
             "'select 0'");
         return creaUsuario("f");
       },
       "La fecha de TU computadora NO COINCIDE con la del SERVIDOR"},
      {"sin vigencia", [this] { return creaUsuario("s", ""); },
       "Actualiza tu password no tienes fecha de vigencia, por ser tu primer ingreso"},
      {"sin conexiones permitidas",
       [this] {
         // The new connection counts too: with a limit of 0, the user's first one is already over
         // it.
         ejecutaAdmin("update empresa set nconcurrencias = 0");
         return creaUsuario("c");
       },
       "Tu usuario ya esta conectado "},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Undoes what the previous row changed, so that one condition at a time is wrong. It must come
    // before prepara, which would otherwise have its change overwritten.
    ejecutaAdmin("update empresa set version = '0.0.7', nconcurrencias = 5");
    ejecutaAdmin(
        "create or replace function centro.serverdate(fecha text) returns integer language sql as "
        "$$ select case when public.textoafecha(fecha) = current_date then 1 else 0 end $$");
    const std::string usuario = caso.prepara();
    respuestas.cajas.clear();
    // Emptied so that finding the name there after the press proves that a refused login still
    // stores it.
    ajuste("user", "");
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();

    EXPECT_EQ(presiona(dialogo, usuario, kClave), 0);

    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
    EXPECT_EQ(respuestas.cajas[0].texto, caso.mensaje);
    EXPECT_EQ(conn, nullptr);
    EXPECT_FALSE(IsConectado);
    EXPECT_EQ(sesiones(usuario, 0), 0);
    // These refusals happen with the right password, so they must not bring the user closer to the
    // lock.
    EXPECT_EQ(dialogo.intentosFallidos(usuario.c_str()), 0);
    EXPECT_EQ(ajuste("user"), usuario);
    EXPECT_STREQ(gsucid, "0001");
    // Counts the rows of all users, so a date stamped by this row of the table or an earlier one
    // would show.
    EXPECT_EQ(consulta("select count(*) from parametros where fechacalculo is not null"), "0");
  }
}

// With a limit of 1 the first login makes one connection and enters; the second would make two and
// is refused.
TEST_F(LoginTest, ElLimiteDeConexionesCuentaLaNuevaYLasDeOtrasEstaciones) {
  ejecutaAdmin("update empresa set nconcurrencias = 1");
  const std::string usuario = creaUsuario("l");
  {
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();
    EXPECT_EQ(presiona(dialogo, usuario, kClave), 1);
    EXPECT_TRUE(IsConectado);
  }
  // Taking the connection out of the global leaves it open on the server while the second dialog
  // knows nothing of it, as if it belonged to another workstation.
  PGconn* primera = conn;
  conn = nullptr;
  Login_Window segunda(app.getRootWindow());
  segunda.create();
  EXPECT_EQ(presiona(segunda, usuario, kClave), 0);
  EXPECT_EQ(ultimaCaja().texto, "Tu usuario ya esta conectado ");
  // conn no longer points to this connection, so it has to be closed by hand.
  PQfinish(primera);
}

// A wrong password and a statement that fails both count, and neither
// leaves a session open on the server.
TEST_F(LoginTest, LasFallasCuentanPorUsuarioYCierranLaConexion) {
  const std::string usuario = creaUsuario("p");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  // May be null or open; what matters is that a wrong password leaves the global exactly as it
  // was.
  PGconn* abierta = conn;

  EXPECT_EQ(presiona(dialogo, usuario, "equivocada"), 0);
  EXPECT_EQ(ultimaCaja().titulo, "Error en Validación");
  EXPECT_EQ(ultimaCaja().texto, "Usuario o contraseña incorrectos");
  EXPECT_EQ(dialogo.intentosFallidos(usuario.c_str()), 1);
  EXPECT_EQ(conn, abierta) << "the session open before stays";
  EXPECT_EQ(sesiones(usuario, 0), 0);

  // The password is right this time, but the branch does not exist, so the failure comes from a
  // statement after connecting, and its message names empresa.
  campoDe(&dialogo, "Sucursal:")->setText("sin_sucursal", TRUE);
  // The result is 1 although the login failed; the count of 2 and the null conn below are what
  // show the failure.
  EXPECT_EQ(presiona(dialogo, usuario, kClave), 1);
  EXPECT_NE(ultimaCaja().texto.find("empresa"), std::string::npos) << ultimaCaja().texto;
  EXPECT_EQ(dialogo.intentosFallidos(usuario.c_str()), 2);
  EXPECT_EQ(conn, nullptr);
  EXPECT_FALSE(IsConectado);
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

TEST_F(LoginTest, LaQuintaPresionTrasCuatroFallasBloqueaAEseUsuario) {
  const std::string fallido = creaUsuario("x");
  const std::string otro = creaUsuario("y");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  // Shown first, so that finding it hidden at the end is the work of the lock.
  dialogo.show();
  // Four failures still answer with the ordinary refusal. The count is looked at on the next
  // press: 4 is more than 3, so the fifth locks before trying any password.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(presiona(dialogo, fallido, "equivocada"), 0);
  // Another name typed meanwhile has attempts of its own and is not locked.
  EXPECT_EQ(presiona(dialogo, otro, "equivocada"), 0);
  EXPECT_EQ(dialogo.intentosFallidos(otro.c_str()), 1);
  EXPECT_TRUE(dialogo.shown());
  // Leaves only the box of the fifth press to be judged.
  respuestas.cajas.clear();

  // The right password now is never tried: the name is locked.
  EXPECT_EQ(presiona(dialogo, fallido, kClave), 1);

  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "CUENTA BLOQUEDA");
  EXPECT_EQ(respuestas.cajas[0].texto,
            "El sistema ha bloqueado la cuenta, se han realizado mas de 3 intentos");
  EXPECT_FALSE(dialogo.shown());
  EXPECT_FALSE(IsConectado);
  // Tries the server itself: the lock must hold outside this dialog, and must not reach the other
  // user who also failed.
  EXPECT_FALSE(puedeConectarse(fallido));
  EXPECT_TRUE(puedeConectarse(otro));
}

TEST_F(LoginTest, UnBloqueoQueNoSeLograSeInformaComoFalla) {
  const std::string usuario = creaUsuario("z");
  // Locking uses the password kept in this setting. With a wrong one the lock itself is refused,
  // and the dialog has to say so instead of announcing a locked account.
  ajuste("clavesistema", "no-es-la-clave");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  for (int i = 0; i < 4; ++i) presiona(dialogo, usuario, "equivocada");
  respuestas.cajas.clear();

  presiona(dialogo, usuario, kClave);

  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "No se pudo bloquear la cuenta: Usuario o contraseña incorrectos");
  // The role must still be able to connect, which is why the box may not claim otherwise.
  EXPECT_TRUE(puedeConectarse(usuario));
}

// A refused connection reaches the user as a Spanish sentence, and counts;
// the server's own words stay in the trace.
TEST_F(LoginTest, UnaConexionRechazadaSeExplicaEnEspanol) {
  const std::string usuario = creaUsuario("r");
  const std::string bloqueado = creaUsuario("k");
  ejecutaAdmin("alter role " + bloqueado + " nologin");
  const std::string host = std::getenv("PGHOST");
  // Each row pairs the sentence the user reads with a fragment of the original error expected on
  // standard output. In the last row port 1 gives the socket name .s.PGSQL.1, so PGHOST has to be
  // a socket directory for that fragment to appear.
  const struct {
    const char* nombre;
    std::string usuario;
    const char* clave;
    const char* ajuste;  // the workstation setting changed, if any
    const char* valor;
    std::string mensaje;
    const char* servidorDice;
  } casos[] = {
      {"clave equivocada", usuario, "equivocada", nullptr, "", "Usuario o contraseña incorrectos",
       "password authentication failed"},
      {"usuario que no existe", nombreBase + "_nadie", kClave, nullptr, "",
       "Usuario o contraseña incorrectos", "password authentication failed"},
      {"cuenta bloqueada", bloqueado, kClave, nullptr, "", "La cuenta está bloqueada",
       "is not permitted to log in"},
      {"base que no existe", usuario, kClave, "db", "sin_base",
       "No existe la base de datos sin_base en el servidor", "\"sin_base\" does not exist"},
      {"sin servidor", usuario, kClave, "puerto", "1",
       "No se puede conectar con el servidor " + host + " en el puerto 1", ".s.PGSQL.1"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Changed before the dialog is built, so the value is in place whether it is read on
    // construction or on the press.
    if (caso.ajuste) ajuste(caso.ajuste, caso.valor);
    Login_Window dialogo(app.getRootWindow());
    dialogo.create();
    respuestas.cajas.clear();
    // The count survives a new dialog: each refusal adds one.
    const int antes = dialogo.intentosFallidos(caso.usuario.c_str());
    // Captures just the press, so the fragment searched for below cannot come from an earlier row.
    testing::internal::CaptureStdout();
    EXPECT_EQ(presiona(dialogo, caso.usuario, caso.clave), 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
    EXPECT_EQ(respuestas.cajas[0].texto, caso.mensaje);
    EXPECT_NE(salida.find(caso.servidorDice), std::string::npos) << salida;
    // Compared with the count before the press because two rows use the same user: a fixed number
    // would depend on their order.
    EXPECT_EQ(dialogo.intentosFallidos(caso.usuario.c_str()), antes + 1);
    // Puts the real database or port back; otherwise the row after "sin_base" would fail for the
    // wrong database instead of the wrong port.
    if (caso.ajuste)
      ajuste(caso.ajuste, caso.ajuste == std::string("db") ? nombreBase : std::getenv("PGPORT"));
  }
}

// Only application users can be locked, and only by the lock role.
TEST_F(LoginTest, LaFuncionDeBloqueoSoloAlcanzaAUsuariosDeLaAplicacion) {
  const std::string usuario = creaUsuario("b");
  // The answer is ignored on purpose: the two queries that follow check that no attempt was noted
  // and that the role can still log in.
  consulta("select bloqueacuenta('postgres')");
  EXPECT_EQ(consulta("select count(*) from public.intentoslogin where usuario = 'postgres'"), "0");
  EXPECT_EQ(consulta("select rolcanlogin::text from pg_roles where rolname = 'postgres'"), "true");
  const ConexionPropia propio = conecta(usuario, kClave);
  // The schema is written out so that the call finds the function without a search path, and the
  // error is about permission and not about an unknown name.
  PGresult* r = PQexec(propio.get(), "select centro.bloqueacuenta('postgres')");
  EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
  EXPECT_NE(std::string(PQresultErrorMessage(r)).find("permission denied"), std::string::npos);
  PQclear(r);
}

TEST_F(LoginTest, SalirCierraLaConexionYBorraLaClave) {
  const std::string usuario = creaUsuario("q");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  presiona(dialogo, usuario, kClave);
  // Without an open connection here, the null conn after closing would prove nothing.
  ASSERT_NE(conn, nullptr);
  // Typed again, so that the empty field below is due to the closing and not to the login that
  // came before.
  campoDe(&dialogo, "Password:")->setText(kClave);

  EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 0);

  EXPECT_EQ(conn, nullptr);
  EXPECT_FALSE(IsConectado);
  EXPECT_EQ(campoDe(&dialogo, "Password:")->getText(), "");
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

TEST_F(LoginTest, LasOpcionesSoloSeAbrenSiLaEstacionLoPermite) {
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  // Looked up by the start of its caption, since the ending changes between >> and << as the
  // options open and close.
  auto* boton = dynamic_cast<FXButton*>(etiquetaQueEmpiezaCon(&dialogo, "Opciones"));
  // The group that is shown or hidden sits two levels above the server field.
  auto* grupo = campoDe(&dialogo, "Servidor:")->getParent()->getParent();
  ASSERT_NE(boton, nullptr);
  auto pulsa = [&] { dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_CONFIGURAR), nullptr); };

  ajuste("permitirop", "N");
  pulsa();
  EXPECT_FALSE(grupo->shown());
  EXPECT_EQ(boton->getText(), "Opciones >>");

  // With the entry absent, not merely different from "N", the options open: permission is the
  // default.
  app.reg().deleteEntry("SETTINGS", "permitirop");
  pulsa();
  EXPECT_TRUE(grupo->shown());
  EXPECT_EQ(boton->getText(), "Opciones <<");
  EXPECT_EQ(dialogo.getWidth(), 450);
  EXPECT_EQ(dialogo.getHeight(), 215);

  ajuste("permitirop", "N");  // closing needs no permission
  pulsa();
  EXPECT_FALSE(grupo->shown());
  EXPECT_EQ(boton->getText(), "Opciones >>");
  EXPECT_EQ(dialogo.getWidth(), 365);
  EXPECT_EQ(dialogo.getHeight(), 94);
}

// One refused and one accepted password, each different, go through the same capture, so both
// paths are searched for their own text.
TEST_F(LoginTest, NingunaClaveLlegaALaSalidaEstandar) {
  const std::string usuario = creaUsuario("o");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  testing::internal::CaptureStdout();
  presiona(dialogo, usuario, "Equivocada.77");
  presiona(dialogo, usuario, kClave);
  const std::string salida = testing::internal::GetCapturedStdout();
  // Makes sure that the second press got in; otherwise the output of a successful login would not
  // have been examined.
  EXPECT_TRUE(IsConectado);
  EXPECT_EQ(salida.find("Equivocada.77"), std::string::npos) << salida;
  EXPECT_EQ(salida.find(kClave), std::string::npos) << salida;
}

}  // namespace

namespace {

// Has none of the helpers of LoginTest, so its test fills the fields and sends the command itself.
class LoginCatalogoTest : public SesionTest {};

// The login ends by loading the code tables as the user who logged in.
TEST_F(LoginCatalogoTest, UnIngresoCargaElCatalogoDeLaSucursal) {
  ejecutaArchivo("db/demo/20-catalog.sql");
  // Three rows, whose generated keys are expected to be 1 to 3; the checks on the first and last
  // key below rest on that.
  ejecutaAdmin("insert into asesor (nomasesor) values ('Ana'), ('Beto'), ('Carla')");
  const std::string usuario = creaUsuario("c");
  Login_Window dialogo(app.getRootWindow());
  dialogo.create();
  campoDe(&dialogo, "Login:")->setText(usuario.c_str(), TRUE);
  campoDe(&dialogo, "Password:")->setText(kClave);
  // The catalogue is static and may be marked as loaded by an earlier test; cleared here, the flag
  // can only be true again if this login loads it.
  Catalogo::setLoad(false);
  testing::internal::CaptureStdout();
  dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr);
  const std::string salida = testing::internal::GetCapturedStdout();

  // Stops here if the login failed, since begin() and rbegin() are dereferenced below and an empty
  // catalogue has no first or last entry.
  ASSERT_TRUE(IsConectado);
  EXPECT_TRUE(Catalogo::bLoad);
  EXPECT_EQ(std::to_string(Catalogo::EstadosMex.size()), consulta("select count(*) from estadomex"));
  EXPECT_EQ(std::to_string(Catalogo::CiudadesMex.size()), consulta("select count(*) from ciudadmex"));
  EXPECT_EQ(std::to_string(Catalogo::Colonias.count), consulta("select count(*) from colonia"));
  EXPECT_EQ(std::to_string(Catalogo::Udis.size()), consulta("select count(*) from udis"));
  EXPECT_EQ(Catalogo::Asesores.begin()->first, 1);
  EXPECT_EQ(Catalogo::Asesores.rbegin()->first, 3);
  EXPECT_NE(salida.find("13     \nLeyendo ciudades\n"), std::string::npos);
  // The flag outlives the test, so it is cleared again for whichever test runs next in the
  // process.
  Catalogo::setLoad(false);
}

}  // namespace
