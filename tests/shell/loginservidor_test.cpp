/*
 * Calls the database's login() function directly, without the dialog, and checks its answer of 1
 * or 0 for roles that differ in group, lock, expiry, rank and stored verifier, and then who may
 * run it. Roles are made through rol() or creaUsuario(), and names start with nombreBase to stay
 * apart from other roles of the server.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "sesiontest.h"

namespace {

// The server's check of a login and password pair, against the verifier
// the server keeps for each role.
class LoginServidorTest : public SesionTest {
protected:
  // The name goes into the SQL without quotes, so the suffix must be a plain lower-case
  // identifier: PostgreSQL would fold capitals, and the returned name would no longer match the
  // role.
  std::string rol(const std::string& sufijo, const std::string& opciones) {
    const std::string nombre = nombreBase + "_" + sufijo;
    roles.push_back(nombre);
    ejecutaAdmin("create role " + nombre + " " + opciones);
    return nombre;
  }

  // The call stands alone in its statement because the server function refuses to be combined with
  // anything else. An answer that is not a number makes stoi throw, which fails the test.
  int login(const std::string& usuario, const std::string& clave) {
    return std::stoi(valor(sqlf("select login('%s','%s');", usuario, clave)));
  }
};

TEST_F(LoginServidorTest, SoloUnUsuarioDeLaAplicacionConSuClaveEsUnParValido) {
  const std::string ana = creaUsuario("ana");
  const std::string acentos = rol("acentos", "login password 'Contraseña 1' in role usuarios");
  // Affects roles created from here until the reset, so just "antiguo" gets an md5 verifier.
  ejecutaAdmin("set password_encryption = 'md5'");
  const std::string antiguo = rol("antiguo", "login password 'viejo' in role usuarios");
  ejecutaAdmin("reset password_encryption");
  // This role and the next three have the right password, so a 0 for them comes from the group,
  // the lock, the expiry or the superuser rank.
  const std::string fuera = rol("fuera", std::string("login password '") + kClave + "'");
  const std::string bloqueado =
      rol("bloqueado", std::string("nologin password '") + kClave + "' in role usuarios");
  const std::string vencido = rol(
      "vencido", std::string("login password '") + kClave + "' valid until '2001-01-01' in role usuarios");
  const std::string superusuario =
      rol("super", std::string("superuser login password '") + kClave + "' in role usuarios");

  // The row with a separate accent writes ñ as n plus the combining tilde, bytes CC 83, and must
  // match the single letter stored. Its literal is split because the following "a" would be read
  // as part of the hexadecimal escape.
  struct Caso {
    const char* que;
    std::string usuario;
    std::string clave;
    int esperado;
  } casos[] = {
      {"su clave", ana, kClave, 1},
      {"otra clave", ana, "clave.2025", 0},
      {"clave vacia", ana, "", 0},
      {"letras con acento", acentos, "Contraseña 1", 1},
      {"acento como letra y marca", acentos,
       "Contrasen\xCC\x83"
       "a 1",
       1},
      {"verificador md5", antiguo, "viejo", 1},
      {"verificador md5, otra clave", antiguo, "nuevo", 0},
      {"fuera del grupo de usuarios", fuera, kClave, 0},
      {"sin permiso de entrar", bloqueado, kClave, 0},
      {"clave vencida", vencido, kClave, 0},
      {"superusuario", superusuario, kClave, 0},
      {"rol que no existe", nombreBase + "_nadie", kClave, 0},
      {"comillas", "o'brien", "x' or '1'='1", 0},
  };
  for (const Caso& caso : casos) EXPECT_EQ(login(caso.usuario, caso.clave), caso.esperado) << caso.que;
}

// Application users may ask; nobody else may.
TEST_F(LoginServidorTest, LosUsuariosDeLaAplicacionPuedenPreguntarYNadieMas) {
  const std::string ana = creaUsuario("ana");
  const std::string fuera = rol("fuera", std::string("login password '") + kClave + "'");
  const std::string pregunta = std::string("select ") + esquema() + ".login('" + ana + "', '" + kClave + "')";
  // Both roles can connect, so the difference lies in the right to run the function.
  for (const auto& [quien, puede] : {std::pair{ana, true}, std::pair{fuera, false}}) {
    const ConexionPropia c = conecta(quien, kClave);
    ASSERT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    PGresult* r = PQexec(c.get(), pregunta.c_str());
    EXPECT_EQ(PQresultStatus(r) == PGRES_TUPLES_OK, puede) << quien << ": " << PQresultErrorMessage(r);
    if (puede) {
      EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    }
    PQclear(r);
  }
}

}  // namespace
