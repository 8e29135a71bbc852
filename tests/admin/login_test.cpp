#include "shell/wlogin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "admintest.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"

namespace {

class LoginAdminTest : public AdminTest {
protected:
  void SetUp() override {
    AdminTest::SetUp();
    if (HasFatalFailure()) return;
    restablece();
  }
  // The company and the server's date as a login passes them.
  void restablece() {
    ejecutaAdmin("update empresa set version = '0.0.7'");
    ejecutaAdmin(
        "create or replace function centro.serverdate(fecha text) returns integer language sql as "
        "$$ select case when public.textoafecha(fecha) = current_date then 1 else 0 end $$");
  }
  // A dialog as "&Conectar" builds it.
  std::unique_ptr<Login_Window> dialogo() {
    auto d = std::make_unique<Login_Window>(app.getRootWindow());
    d->create();
    d->show();
    return d;
  }
  long presiona(Login_Window& d, const std::string& usuario, const std::string& clave) {
    campoDe(&d, "Login:")->setText(usuario.c_str(), TRUE);
    campoDe(&d, "Password:")->setText(clave.c_str());
    return d.handle(&d, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr);
  }
};

// A role without expiry gets in with an empty date; the administration
// client keeps no calculation date and no branch link, and reads the
// company's default group for new users.
TEST_F(LoginAdminTest, UnRolSinVigenciaEntraConLaFechaVacia) {
  pgUserR[0] = '\0';
  const std::string usuario = creaUsuario("a", "");
  auto d = dialogo();

  EXPECT_EQ(presiona(*d, usuario, kClave), 1);

  EXPECT_TRUE(IsConectado);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Validando usuario");
  EXPECT_EQ(respuestas.cajas[0].texto, "Bienvenido " + usuario + " tu contraseña es valida hasta el  ");
  EXPECT_EQ(consulta("select count(*) from parametros where fechacalculo is not null"), "0");
  EXPECT_STREQ(pgUserR, "");
  EXPECT_STREQ(gpggrupodefault, "usuarios");
  EXPECT_STREQ(gPort, "3000");
  EXPECT_FALSE(d->shown());
}

// Each refusal shows its message, and the refused attempt leaves none of its
// connections on the server.
TEST_F(LoginAdminTest, CadaRechazoMuestraSuMensajeYCierraSuConexion) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* clave;
    const char* mensaje;
  } casos[] = {
      {"otra version", [this] { ejecutaAdmin("update empresa set version = '0.0.8'"); }, kClave,
       "La Version de la BD es diferente a tu Versión del Programa\n\nFavor de Actualizar tu Versión del "
       "Programa"},
      {"otra fecha",
       [this] {
         ejecutaAdmin(
             "create or replace function centro.serverdate(fecha text) returns integer language sql as "
             "'select 0'");
       },
       kClave, "La fecha de TU computadora NO COINCIDE con la del SERVIDOR"},
      {"clave equivocada", [] {}, "equivocada", "Usuario o contraseña incorrectos"},
      {"sin empresa", [this] { ejecutaAdmin("delete from empresa"); }, kClave,
       "No estan capturados los parametros de la empresa"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    restablece();
    const std::string usuario = creaUsuario(std::string("r") + std::to_string(&caso - casos));
    caso.prepara();
    respuestas.cajas.clear();
    auto d = dialogo();

    presiona(*d, usuario, caso.clave);

    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
    EXPECT_NE(respuestas.cajas[0].texto.find(caso.mensaje), std::string::npos) << respuestas.cajas[0].texto;
    EXPECT_FALSE(IsConectado);
    EXPECT_EQ(sesiones(usuario, 0), 0);
    EXPECT_TRUE(d->shown());
  }
}

// With one connection allowed, a retry after a failure is not taken for a
// second session.
TEST_F(LoginAdminTest, UnReintentoTrasUnaFallaNoCuentaComoOtraSesion) {
  ejecutaAdmin("update empresa set nconcurrencias = 1");
  const std::string usuario = creaUsuario("n");
  auto d = dialogo();
  ejecutaAdmin("update empresa set version = '0.0.8'");
  EXPECT_EQ(presiona(*d, usuario, kClave), 0);
  ejecutaAdmin("update empresa set version = '0.0.7'");
  respuestas.cajas.clear();

  EXPECT_EQ(presiona(*d, usuario, kClave), 1);

  EXPECT_TRUE(IsConectado);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Validando usuario");
}

// Four failures of one user, even across two openings of the dialog, and
// the next press locks the role on the server: the right password is
// refused from then on.
TEST_F(LoginAdminTest, LaCuentaSeBloqueaTrasCuatroFallasAunqueSeVuelvaAConectar) {
  const std::string usuario = creaUsuario("b");
  {
    auto primero = dialogo();
    for (int i = 0; i < 2; ++i) presiona(*primero, usuario, "equivocada");
  }
  auto d = dialogo();
  for (int i = 0; i < 2; ++i) presiona(*d, usuario, "equivocada");
  EXPECT_EQ(d->intentosFallidos(usuario.c_str()), 4);
  respuestas.cajas.clear();

  presiona(*d, usuario, kClave);

  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "CUENTA BLOQUEDA");
  EXPECT_FALSE(IsConectado);
  EXPECT_FALSE(d->shown());
  EXPECT_FALSE(puedeConectarse(usuario));
  auto otro = dialogo();
  respuestas.cajas.clear();
  presiona(*otro, usuario, kClave);
  EXPECT_FALSE(IsConectado);
  EXPECT_EQ(sesiones(usuario, 0), 0);
}

// The options open whatever the workstation's setting says.
TEST_F(LoginAdminTest, LasOpcionesSeAbrenAunqueLaEstacionNoLoPermita) {
  ajuste("permitirop", "N");
  auto d = dialogo();
  d->handle(d.get(), FXSEL(SEL_COMMAND, Login_Window::ID_CONFIGURAR), nullptr);
  FXButton* boton = busca<FXButton>(d.get(), [](FXButton* b) { return b->getText().find("Opciones") == 0; });
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->getText(), "Opciones <<");
  EXPECT_EQ(d->getWidth(), 450);
}

}  // namespace
