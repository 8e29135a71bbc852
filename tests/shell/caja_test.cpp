/*
 * Drives the teller main window through its own message handlers, with no event loop, and checks
 * the connection line, the permission gate, the menus and the clock. Each test starts with inicia,
 * which builds the window and answers its login dialog from a script. Commands and clock ticks
 * then go straight to handle, and the boxes they raise collect in respuestas.cajas. The tests also
 * read the globals conn, connR, bLocal and IsConectado, so what one command leaves behind is the
 * starting state of the next.
 */
#include "shell/caja.h"

#include <gtest/gtest.h>

#include <fxkeys.h>

#include <functional>
#include <regex>

#include "cajatest.h"
#include "foundation/conexiones.h"

namespace {

TEST_F(CajaTest, ElIngresoEscribeLaLineaDeConexion) {
  const std::string usuario = creaUsuario("a");
  inicia(usuario, kClave);
  EXPECT_TRUE(IsConectado);
  // The test server is a socket folder: the line names no path.
  EXPECT_EQ(lineaConexion(), "Usuario: " + usuario + " - Suc. \\\\local\\" + nombreBase + "\\centro *");
  // Only the setting changes and the session stays open, so readRegistry must rebuild the line
  // with the new server while the closing asterisk remains.
  ajuste("servidor", "cajas.centro");
  caja->readRegistry();
  EXPECT_EQ(lineaConexion(),
            "Usuario: " + usuario + " - Suc. \\\\cajas.centro\\" + nombreBase + "\\centro *");
}

TEST_F(CajaTest, SinIngresoNiAjustesLaLineaMuestraXxxDesconectado) {
  app.reg().deleteSection("SETTINGS");
  inicia("", nullptr);
  // inicia sets "user" even when the name is empty, so the section is cleared again to let
  // readRegistry fall back to xxx for every part.
  app.reg().deleteSection("SETTINGS");
  caja->readRegistry();
  EXPECT_EQ(lineaConexion(), "Usuario: xxx - Suc. \\\\xxx\\xxx\\xxx ¡DESCONECTADO!");
}

// Disconnecting is gated by module "0102": only an explicit "S" lets it run.
TEST_F(CajaTest, DesconectarSoloConPermisoExplicito) {
  // The cases below store marks such as "" and "s", which a check on permiso could refuse before
  // the gate ever sees them.
  ejecutaAdmin("alter table permisomodulo drop constraint permisomodulo_permiso_check");
  ejecutaAdmin("insert into modulo values ('0102', 'Desconectar') on conflict do nothing");
  struct Caso {
    const char* marca;  // null: no row for the module
    // "S" has to stay last: it ends the session, and the refused cases before it expect conn to be
    // open.
    bool desconecta;
  } casos[] = {{nullptr, false}, {"N", false}, {"", false}, {"s", false}, {"S", true}};
  const std::string usuario = creaUsuario("d");
  inicia(usuario, kClave);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.marca ? caso.marca : "sin fila");
    ejecutaAdmin("delete from permisomodulo");
    if (caso.marca)
      ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0102', '" + usuario +
                   "', '" + caso.marca + "')");
    // Drops the boxes of the login or of the previous case, so the count below belongs to this
    // command alone.
    respuestas.cajas.clear();
    const std::string antes = lineaConexion();

    caja->handle(caja, FXSEL(SEL_COMMAND, Caja::ID_DESCONECTAR), nullptr);

    if (caso.desconecta) {
      EXPECT_TRUE(respuestas.cajas.empty());
      EXPECT_EQ(conn, nullptr);
      EXPECT_FALSE(IsConectado);
      // Once disconnected, the line names just the branch, without the server and database it
      // showed before.
      EXPECT_EQ(lineaConexion(), "Usuario: " + usuario + " - Suc. centro ¡DESCONECTADO!");
      EXPECT_EQ(sesiones(usuario, 0), 0);
    } else {
      ASSERT_EQ(respuestas.cajas.size(), 1u);
      EXPECT_EQ(respuestas.cajas[0].titulo, "Acceso NO AUTORIZADO");
      EXPECT_EQ(respuestas.cajas[0].texto, "No tiene acceso a la opción ...");
      EXPECT_NE(conn, nullptr);
      EXPECT_EQ(lineaConexion(), antes);
    }
  }
  // Without a connection a gated command says so instead of denying.
  respuestas.cajas.clear();
  // Relies on the final "S" case having left conn null.
  caja->handle(caja, FXSEL(SEL_COMMAND, Caja::ID_IMPRESORA), nullptr);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "¡DESCONECTADO!");
}

TEST_F(CajaTest, MenusTeclasYReloj) {
  inicia("", nullptr);
  FXMenuBar* barra = busca<FXMenuBar>(caja);
  ASSERT_NE(barra, nullptr);
  std::vector<std::string> titulos;
  for (FXMenuTitle* titulo : todos<FXMenuTitle>(barra)) titulos.push_back(titulo->getText().text());
  EXPECT_EQ(titulos,
            (std::vector<std::string>{"Inicio", "Socio-Cliente", "Contabilidad", "Depreciacion", "Prestamos",
                                      "Bancos", "Caja", "Inversiones", "Procesos", "Ayuda"}));
  EXPECT_EQ(todos<FXMenuCommand>(barra).size(), 60u);

  // The 0 in MKUINT means no modifier: the plain function key must be bound.
  for (FXuint tecla : {KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8})
    EXPECT_TRUE(caja->getAccelTable()->hasAccel(MKUINT(tecla, 0))) << tecla;

  // The tick is delivered by hand because no event loop runs to fire the timer.
  caja->handle(caja, FXSEL(SEL_TIMEOUT, Caja::ID_CLOCK), nullptr);
  FXTextField* reloj = busca<FXTextField>(busca<FXStatusBar>(caja));
  ASSERT_NE(reloj, nullptr);
  // Twelve-hour clock with two-digit hours: 12:05:09 AM matches, while 00:05:09 AM and 13:05:09 PM
  // do not.
  EXPECT_TRUE(
      std::regex_match(reloj->getText().text(), std::regex("(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9] (AM|PM)")))
      << reloj->getText().text();
}

// Conectar with a wrong password, then Cerrar: the session that was open is
// still open and the line says so. Desconectar ends the branch link too.
TEST_F(CajaTest, UnReingresoFallidoConservaLaSesionYDesconectarTerminaElEnlace) {
  const std::string usuario = creaUsuario("c");
  inicia(usuario, kClave);
  respuestas.alEjecutar([](FXDialogBox& dialogo) -> FXuint {
    dialogo.create();
    campoDe(&dialogo, "Password:")->setText("equivocada");
    dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr);
    // Zero is what a cancelled login returns, so the window sees the dialog closed after the
    // failed attempt.
    return 0;
  });
  caja->handle(caja, FXSEL(SEL_COMMAND, Caja::ID_CONECTAR), nullptr);
  ASSERT_NE(conn, nullptr);
  EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
  EXPECT_EQ(sesiones(usuario, 1), 1);
  EXPECT_EQ(lineaConexion().back(), '*');

  ejecutaAdmin("insert into modulo values ('0102', 'Desconectar') on conflict do nothing");
  ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0102', '" + usuario +
               "', 'S')");
  // release hands the raw connection to the global, so Desconectar has to close it as well as
  // conn.
  connR = conecta(usuario, kClave).release();
  bLocal = false;
  caja->handle(caja, FXSEL(SEL_COMMAND, Caja::ID_DESCONECTAR), nullptr);
  EXPECT_EQ(conn, nullptr);
  EXPECT_EQ(connR, nullptr);
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

// The server gone: the gate says so instead of "no permission", and the
// main window ends the session and offers to connect again.
TEST_F(CajaTest, UnaConexionPerdidaSeDiceYSeOfreceReconectar) {
  const std::string usuario = creaUsuario("l");
  inicia(usuario, kClave);
  // The 5000 makes the server wait up to five seconds for the backend to end, so the next command
  // meets a dead connection.
  ejecutaAdmin("select pg_terminate_backend(pid, 5000) from pg_stat_activity where usename = '" + usuario +
               "'");
  respuestas.cajas.clear();

  caja->handle(caja, FXSEL(SEL_COMMAND, Caja::ID_IMPRESORA), nullptr);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "Se perdió la conexión con el servidor");

  // Queued before the tick, since the tick itself asks the question and needs its answer ready.
  respuestas.respondeNo();
  caja->handle(caja, FXSEL(SEL_TIMEOUT, Caja::ID_CLOCK), nullptr);
  ASSERT_EQ(respuestas.cajas.size(), 2u);
  EXPECT_EQ(respuestas.cajas[1].tipo, TipoCaja::Pregunta);
  EXPECT_NE(respuestas.cajas[1].texto.find("Se perdió la conexión con el servidor"), std::string::npos);
  EXPECT_FALSE(IsConectado);
  EXPECT_EQ(conn, nullptr);
  EXPECT_NE(lineaConexion().find("¡DESCONECTADO!"), std::string::npos);
  // A second tick finds the session already ended, so the box count must stay at 2.
  caja->handle(caja, FXSEL(SEL_TIMEOUT, Caja::ID_CLOCK), nullptr);
  EXPECT_EQ(respuestas.cajas.size(), 2u) << "asked once";
}

}  // namespace
