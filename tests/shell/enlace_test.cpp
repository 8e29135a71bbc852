/*
 * Checks the link to another branch, in which EnlazaSucursal opens connR beside the login
 * connection conn and clears bLocal so that statements go to the branch. Two schemas of one
 * database, centro and norte, play the two branches, which lets a test inspect both sides of a
 * transaction. The link depends on global credentials that the fixture fills in before each test.
 * Tests that link repeatedly must also put connR, bLocal and those credentials back in order,
 * since they outlast a single link.
 */
#include "foundation/enlace.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "catalog/parametro.h"
#include "foundation/conexion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "sesiontest.h"

namespace {

// The test's database holds both branches: centro, where the user logged
// in, and norte, listed in the directory at the test server's socket.
class EnlaceTest : public SesionTest {
protected:
  void SetUp() override {
    SesionTest::SetUp();
    usuario = creaUsuario("e");
    // Centro has an empty server and norte names its own, a difference the directory tests rely
    // on. The positions 0 and 1 are the numbers by which the tests link to each branch.
    ejecutaAdmin(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', '" +
        nombreBase +
        "', 'centro', 0), "
        "('0002', 'Norte', '" +
        std::getenv("PGHOST") + "', '" + nombreBase + "', 'norte', 1)");
    // Gives the branch a company name of its own, so an unqualified read of empresa shows which
    // schema answered.
    ejecutaAdmin(
        "insert into norte.empresa (empresaid, sucid, nombrecaja) values (1, '0002', 'Sucursal Norte')");
    copiaCampo(gHost, std::getenv("PGHOST"));
    copiaCampo(gPortR, std::getenv("PGPORT"));
    copiaCampo(pgUserR, usuario.c_str());
    copiaCampo(pgPasswdR, kClave);
  }
  // Queries connR directly, whatever bLocal says. When no row comes back it returns the server's
  // error text, so a failed query shows up in the comparison. The value is copied into a string
  // before PQclear frees the result that owns it.
  std::string enSucursal(const char* sql) {
    PGresult* r = PQexec(connR, sql);
    const std::string valor = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : PQresultErrorMessage(r);
    PQclear(r);
    return valor;
  }
  std::string usuario;
};

TEST_F(EnlaceTest, ElEnlacePorSocioAbreLaSucursalConSuRutaDeBusqueda) {
  // The key starts with 0002, norte's sucid, and that is how the directory finds the branch.
  ASSERT_TRUE(EnlazaSucursal(nullptr, "00020000123"));
  EXPECT_FALSE(bLocal);
  EXPECT_EQ(connEnUso(), connR);
  EXPECT_STREQ(PQuser(connR), usuario.c_str());
  // The search path is what makes an unqualified table name resolve to the branch's schema.
  EXPECT_EQ(enSucursal("show search_path"), "public, norte");
  EXPECT_EQ(enSucursal("select nombrecaja from empresa"), "Sucursal Norte");
  EXPECT_TRUE(respuestas.cajas.empty());
}

TEST_F(EnlaceTest, UnaEscrituraEnLaSucursalSeguidaDeUnaFallaNoDejaNadaEnNingunaConexion) {
  ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
  try {
    Transaccion t;
    const Resultado r =
        Engine::Ejecuta("insert into parametros (usuarioid, serieuser) values ('remoto', 'R1');");
    // The branch connection sees its own uncommitted row, which proves the insert went there and
    // gives the rollback something to undo.
    EXPECT_EQ(enSucursal("select count(*) from norte.parametros"), "1");
    // The division by zero throws, so Confirma is not reached and t is destroyed unconfirmed,
    // which must roll back the insert.
    const Resultado r2 = Engine::Ejecuta("select 1/0;");
    t.Confirma();
    FAIL();
  } catch (const ErrorTexto&) {
  }
  EXPECT_EQ(consulta("select count(*) from norte.parametros"), "0");
  EXPECT_EQ(consulta("select count(*) from centro.parametros where usuarioid = 'remoto'"), "0");
  // After a failed statement PostgreSQL keeps the transaction in an error state until it is rolled
  // back; idle on both connections shows that it really ended.
  EXPECT_EQ(PQtransactionStatus(connR), PQTRANS_IDLE);
  EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
}

// Records kept on the login branch (a user's parameters) write inside the
// transaction too, begun before the link or during it: a rollback leaves
// nothing on either connection, and neither stays inside a transaction.
TEST_F(EnlaceTest, LosRegistrosDeLaSucursalLocalTambienSeRevierten) {
  // The table exists only in norte, so the unqualified insert below can succeed only through the
  // branch connection. The linking user did not create it and needs the grant.
  ejecutaAdmin("create table norte.enlazada (concepto text)");
  ejecutaAdmin("grant insert on norte.enlazada to " + usuario);
  for (const bool enlazaAntes : {true, false}) {
    SCOPED_TRACE(enlazaAntes ? "enlazada antes" : "enlazada dentro");
    if (enlazaAntes) {
      ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
    }
    {
      // This scope has no Confirma: leaving it destroys t and rolls back, and the checks after it
      // see the outcome.
      Transaccion t;
      cParametro parametro;
      parametro.setUsuarioID("local");
      parametro.setSerieUser("L1");
      parametro.setCuentaCaja("1-01-01");
      parametro.AddNew();
      if (!enlazaAntes) {
        // Here the transaction is already open on the login connection, and the new branch
        // connection has to join it.
        ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
      }
      const Resultado r = Engine::Ejecuta("insert into enlazada values ('remoto');");
    }
    EXPECT_EQ(consulta("select count(*) from centro.parametros where usuarioid = 'local'"), "0");
    EXPECT_EQ(consulta("select count(*) from norte.enlazada"), "0");
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(PQtransactionStatus(connR), PQTRANS_IDLE);
    // The second pass must start without a link, or it would not test linking inside the
    // transaction.
    cierraConexion(connR);
    bLocal = true;
  }
}

// A branch whose server reads backslashes as escapes still gets the text
// escaped for the other connection intact: every connection the program
// opens uses standard strings and UTF-8.
TEST_F(EnlaceTest, UnTextoEscapadoLlegaIgualPorCualquierConexion) {
  // Role settings take effect when a session starts, so both must be changed before the link
  // opens.
  ejecutaAdmin("alter role " + usuario + " set standard_conforming_strings = off");
  ejecutaAdmin("alter role " + usuario + " set client_encoding = 'LATIN1'");
  ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
  const std::string dificil = "Peña \\' or '1'='1 \\";
  // Switching bLocal by hand makes sqlf escape the text for the login connection, while the
  // statement is then sent through the branch's. If the branch read backslashes as escapes, the \'
  // in the text would no longer end where the escaping intended.
  bLocal = true;
  const std::string sentencia = sqlf("select '%s';", dificil);
  bLocal = false;
  const Resultado r = Engine::Ejecuta(sentencia);
  ASSERT_EQ(r.filas(), 1);
  EXPECT_EQ(PQgetvalue(r.get(), 0, 0), dificil);
}

TEST_F(EnlaceTest, UnSegundoEnlaceCierraElPrimero) {
  ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
  // Position 0 is centro, whose directory entry has no server, so the host is passed in. The new
  // search path and the single session left for the user show that the first link was replaced,
  // not kept alongside.
  ASSERT_TRUE(EnlazaSucursal(nullptr, 0, std::getenv("PGHOST")));
  EXPECT_EQ(enSucursal("show search_path"), "public, centro");
  EXPECT_EQ(sesiones(usuario, 1), 1);
}

// Whatever fails, the box tells why, no branch connection is left open and
// the login branch stays in use.
TEST_F(EnlaceTest, UnEnlaceFallidoSeMuestraYSigueLaSucursalLocal) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* clave;
    const char* mensaje;
  } casos[] = {
      {"sucursal desconocida", [] {}, "99990000001", "La sucursal no esta en el directorio de sucursales"},
      {"clave rechazada", [] { copiaCampo(pgPasswdR, "equivocada"); }, "00020000123",
       "Usuario o contraseña incorrectos"},
      {"otra fecha",
       [this] {
         // This replacement stays in the database and would make later links fail too, which is
         // why the case comes last.
         ejecutaAdmin(
             "create or replace function norte.serverdate(fecha text) returns integer language sql as "
             "'select 0'");
       },
       "00020000123", "La fecha de TU computadora NO COINCIDE con la del SERVIDOR"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Restores the password that the rejected-password case spoils, so that the good link below
    // can open.
    copiaCampo(pgPasswdR, kClave);
    // Starting from a working link makes the failure prove more: bLocal has to return from false
    // to true. The case is prepared only afterwards, since it would break this link as well.
    ASSERT_TRUE(EnlazaSucursal(nullptr, 1));
    caso.prepara();
    respuestas.cajas.clear();

    EXPECT_FALSE(EnlazaSucursal(nullptr, caso.clave));

    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
    EXPECT_NE(respuestas.cajas[0].texto.find(caso.mensaje), std::string::npos) << respuestas.cajas[0].texto;
    EXPECT_TRUE(bLocal);
    EXPECT_EQ(connEnUso(), conn);
  }
}

TEST_F(EnlaceTest, LaTrazaDelEnlaceNoEscribeLaClave) {
  testing::internal::CaptureStdout();
  EnlazaSucursal(nullptr, "00020000123");
  const std::string salida = testing::internal::GetCapturedStdout();
  // Finding the user and the password's label shows that the trace was captured; without that, the
  // absence of the password would prove nothing.
  EXPECT_NE(salida.find("pguserR==" + usuario), std::string::npos) << salida;
  EXPECT_NE(salida.find("pgpasswdR=="), std::string::npos);
  EXPECT_EQ(salida.find(kClave), std::string::npos) << salida;
}

TEST_F(EnlaceTest, DirectorioYLectorDeTarjetas) {
  // Centro has no server of its own, so the one passed in comes back; norte, in the next check,
  // keeps its own and ignores srv1.
  EXPECT_EQ(consulta("select servidor from buscasucursalid(0, 'srv1')"), "srv1");
  EXPECT_EQ(consulta(std::string("select servidor = '") + std::getenv("PGHOST") +
                     "' from buscasucursalid(1, 'srv1')"),
            "t");
  EXPECT_EQ(consulta("select esquema from buscasucursal('00020000123')"), "norte");
  // The reader's text holds the member key between %B and the first ^, and only that part is
  // returned.
  EXPECT_EQ(consulta("select clavesocio from clavelector('%B00020000123^PEREZ/JUAN^')"), "00020000123");
}

TEST_F(EnlaceTest, LosAvisosDelServidorSeGuardanCortadosA511) {
  instalaAvisos(conn);
  // Keeps whatever is printed for the long notice out of the test's output.
  testing::internal::CaptureStdout();
  PQclear(PQexec(conn, "do $$ begin raise notice '%', repeat('x', 600); end $$"));
  testing::internal::GetCapturedStdout();
  // The 600 letters exceed the limit even before the prefix is counted, so the stored text must be
  // cut at 511 characters.
  EXPECT_EQ(std::strlen(gsMsgServidor), 511u);
  // rfind from position 0 tests for a prefix: the start of the notice is kept and its end is lost.
  EXPECT_EQ(std::string(gsMsgServidor).rfind("NOTICE:  xxx", 0), 0u);
}

}  // namespace
