#include "shell/sesion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "sesiontest.h"

namespace {

class IngresoTest : public SesionTest {
protected:
  Servidor servidor() const { return {std::getenv("PGHOST"), std::getenv("PGPORT"), nombreBase}; }

  // The steps the login took part in, in their order.
  PasosIngreso anotador() {
    PasosIngreso pasos;
    pasos.conectado = [this] {
      pasosDados.push_back("conectado");
      if (alConectar) alConectar();
    };
    pasos.aceptado = [this](const std::string& vigencia) { pasosDados.push_back("aceptado " + vigencia); };
    pasos.cargando = [this](bool cargando) { pasosDados.push_back(cargando ? "cargando" : "cargado"); };
    return pasos;
  }

  std::string clave = kClave;
  std::string sucursal;
  std::vector<std::string> pasosDados;
  std::function<void()> alConectar;
};

using Pasos = std::vector<std::string>;

// Each way a login is refused answers its own reason; the server's text
// comes only with a refused connection or a failed statement. A refused
// connection leaves the session before it open; once the new connection is
// open, a refusal closes it and leaves nothing behind.
TEST_F(IngresoTest, CadaRechazoDaSuMotivo) {
  struct Caso {
    const char* nombre;
    Rechazo rechazo;
    const char* error;                     // part of the server's text; "" when none is given
    std::function<std::string()> prepara;  // answers the user to log in with
  } casos[] = {
      {"clave equivocada", Rechazo::sinConexion, "password authentication failed",
       [this] {
         clave = "equivocada";
         return creaUsuario("e");
       }},
      {"cuenta bloqueada", Rechazo::sinConexion, "not permitted to log in",
       [this] {
         const std::string usuario = creaUsuario("b");
         ejecutaAdmin("alter role " + usuario + " nologin");
         return usuario;
       }},
      {"sucursal sin tablas", Rechazo::sentencia, "empresa",
       [this] {
         sucursal = "sin_sucursal";
         return creaUsuario("s");
       }},
      {"conexion perdida", Rechazo::sentencia, "Se perdió la conexión",
       [this] {
         const std::string usuario = creaUsuario("p");
         alConectar = [this, usuario] {
           consulta("select count(pg_terminate_backend(pid, 5000)) from pg_stat_activity where usename = '" +
                    usuario + "'");
         };
         return usuario;
       }},
      {"ya conectado", Rechazo::yaConectado, "",
       [this] {
         ejecutaAdmin("update empresa set nconcurrencias = 0");
         return creaUsuario("c");
       }},
      {"otra version", Rechazo::otraVersion, "",
       [this] {
         ejecutaAdmin("update empresa set version = '0.0.8'");
         return creaUsuario("v");
       }},
      {"otra fecha", Rechazo::otraFecha, "",
       [this] {
         ejecutaAdmin(
             "create or replace function centro.serverdate(fecha text) returns integer language sql as "
             "'select 0'");
         return creaUsuario("f");
       }},
      {"sin vigencia", Rechazo::sinVigencia, "", [this] { return creaUsuario("n", ""); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ejecutaAdmin("update empresa set version = '0.0.7', nconcurrencias = 5");
    ejecutaAdmin(
        "create or replace function centro.serverdate(fecha text) returns integer language sql as "
        "$$ select case when public.textoafecha(fecha) = current_date then 1 else 0 end $$");
    clave = kClave;
    sucursal = esquema();
    pasosDados.clear();
    alConectar = nullptr;
    const std::string usuario = caso.prepara();
    PGconn* antes = conn;
    const bool sinConexion = caso.rechazo == Rechazo::sinConexion;

    const ResultadoIngreso ingreso =
        ingresa(servidor(), sucursal.c_str(), usuario.c_str(), clave.c_str(), anotador());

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
}

TEST_F(IngresoTest, UnIngresoAceptadoPasaPorCadaPasoYQuedaConectado) {
  const std::string usuario = creaUsuario("a");

  const ResultadoIngreso ingreso = ingresa(servidor(), esquema(), usuario.c_str(), kClave, anotador());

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
  Catalogo::setLoad(false);
}

}  // namespace
