#include "foundation/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

class EngineTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    ejecuta("create table movimiento (id serial primary key, concepto text not null)");
  }
  void inserta(const char* concepto) {
    const Resultado r = Engine::Ejecuta(sqlf("insert into movimiento (concepto) values ('%s');", concepto));
  }
};

TEST_F(EngineTest, LasTransaccionesAnidadasSoloLleganAlServidorEnElNivelExterior) {
  TrazaSentencias traza(conn);
  Engine::BeginTransaction();
  Engine::BeginTransaction();
  inserta("uno");
  Engine::CommitTransaction();
  EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
  Engine::CommitTransaction();
  EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
  EXPECT_EQ(Engine::miTransactionCount, 0);

  const auto enviadas = traza.sentencias();
  ASSERT_EQ(enviadas.size(), 3u);
  EXPECT_EQ(enviadas[0], "BEGIN;");
  EXPECT_EQ(enviadas[2], "COMMIT;");
  EXPECT_EQ(cuenta("movimiento"), 1);
}

TEST_F(EngineTest, UnaFallaSeguidaDeRollbackNoDejaNadaYElContadorVuelveACero) {
  TrazaSentencias traza(conn);
  Engine::BeginTransaction();
  try {
    Engine::BeginTransaction();
    inserta("uno");
    Engine::CommitTransaction();
    const Resultado r2 = Engine::Ejecuta("insert into movimiento (concepto) values (null);");
    FAIL() << "la insercion debia fallar";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("null"), std::string::npos) << e.what();
    Engine::RollBackTransaction();
  }
  EXPECT_EQ(Engine::miTransactionCount, 0);
  EXPECT_EQ(traza.sentencias().back(), "ROLLBACK;");
  EXPECT_EQ(cuenta("movimiento"), 0);

  Engine::BeginTransaction();
  inserta("dos");
  EXPECT_EQ(traza.sentencias()[traza.sentencias().size() - 2], "BEGIN;");
  Engine::RollBackTransaction();
}

// Nothing began, so nothing reaches the server.
TEST_F(EngineTest, RollbackYCommitEnNivelCero) {
  TrazaSentencias traza(conn);
  Engine::RollBackTransaction();
  Engine::CommitTransaction();
  EXPECT_TRUE(traza.sentencias().empty());
  EXPECT_EQ(Engine::miTransactionCount, 0);
}

TEST_F(EngineTest, UnCommitQueElServidorRevierteSeReportaComoFalla) {
  Engine::BeginTransaction();
  inserta("uno");
  PQclear(PQexec(conn, "select 1/0;"));
  EXPECT_THROW(Engine::CommitTransaction(), ErrorTexto);
  EXPECT_EQ(Engine::miTransactionCount, 0);
  EXPECT_EQ(cuenta("movimiento"), 0);
}

TEST_F(EngineTest, ElGuardaRevierteSiNoSeConfirma) {
  try {
    Transaccion t;
    inserta("uno");
    throw ErrorTexto("validacion");
  } catch (const ErrorTexto&) {
  }
  EXPECT_EQ(cuenta("movimiento"), 0);
  {
    Transaccion t;
    inserta("dos");
    t.Confirma();
  }
  EXPECT_EQ(cuenta("movimiento"), 1);
}

// A transaction reaches each connection with its first statement there, and
// ends on every one: begun before a branch link or during it, pinned to the
// login branch or following the link.
TEST_F(EngineTest, UnaTransaccionCubreCadaConexionEnLaQueCorreUnaSentencia) {
  connR = conecta().release();
  PQclear(PQexec(connR, "create table remoto (concepto text)"));
  TrazaSentencias local(conn), sucursal(connR);
  {
    Transaccion t;
    inserta("antes del enlace");
    bLocal = false;
    const Resultado r = Engine::Ejecuta("insert into remoto values ('en la sucursal');");
    const Resultado l = Engine::Ejecuta("insert into movimiento (concepto) values ('local');", conn);
  }
  bLocal = true;
  EXPECT_EQ(local.sentencias().front(), "BEGIN;");
  EXPECT_EQ(local.sentencias().back(), "ROLLBACK;");
  EXPECT_EQ(sucursal.sentencias().front(), "BEGIN;");
  EXPECT_EQ(sucursal.sentencias().back(), "ROLLBACK;");
  EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
  EXPECT_EQ(PQtransactionStatus(connR), PQTRANS_IDLE);
  EXPECT_EQ(cuenta("movimiento"), 0);
  EXPECT_EQ(cuenta("remoto"), 0);

  {
    Transaccion t;
    inserta("local");
    const Resultado r = Engine::Ejecuta("insert into remoto values ('en la sucursal');", connR);
    t.Confirma();
  }
  EXPECT_EQ(local.sentencias().back(), "COMMIT;");
  EXPECT_EQ(sucursal.sentencias().back(), "COMMIT;");
  EXPECT_EQ(cuenta("movimiento"), 1);
  EXPECT_EQ(cuenta("remoto"), 1);
}

// One connection's part failed without a word to the program, or the
// connection was closed: the COMMIT fails and no other part stays.
TEST_F(EngineTest, UnaParteFallidaOCerradaReviertaLasDemasYElCommitFalla) {
  connR = conecta().release();
  PQclear(PQexec(connR, "create table remoto (concepto text)"));
  const std::function<void()> fallas[] = {
      [] { PQclear(PQexec(connR, "select 1/0;")); },
      [] {
        Engine::OlvidaConexion(connR);
        PQclear(PQexec(connR, "ROLLBACK;"));
      },
  };
  for (const auto& falla : fallas) {
    Engine::BeginTransaction();
    inserta("local");
    const Resultado r = Engine::Ejecuta("insert into remoto values ('en la sucursal');", connR);
    falla();
    EXPECT_THROW(Engine::CommitTransaction(), ErrorTexto);
    EXPECT_EQ(Engine::miTransactionCount, 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(cuenta("movimiento"), 0);
    EXPECT_EQ(cuenta("remoto"), 0);
  }
}

// A result clears itself and what it published as `res`; moving it moves
// the ownership, never a second clear.
TEST_F(EngineTest, UnResultadoSeLiberaSoloYSePuedeMover) {
  static_assert(!std::is_copy_constructible_v<Resultado>);
  Resultado afuera;
  {
    Resultado r = Engine::Ejecuta("select 1 union all select 2;");
    EXPECT_EQ(res, r.get());
    EXPECT_EQ(r.filas(), 2);
    afuera = std::move(r);
    EXPECT_EQ(r.get(), nullptr);
  }
  EXPECT_EQ(afuera.filas(), 2);
  EXPECT_EQ(res, afuera.get());
  afuera = Resultado();
  EXPECT_EQ(res, nullptr);
  EXPECT_EQ(Engine::Busca("select 1 where false;").filas(), 0);
  EXPECT_EQ(Engine::Busca("select * from tabla_que_no_existe;").filas(), 0);
}

// A server gone is neither "no row" nor a refused statement.
TEST_F(EngineTest, UnaConexionPerdidaSeReportaComoTal) {
  const std::function<void()> operaciones[] = {
      [] { (void)Engine::Busca("select 1;"); },
      [] { (void)Engine::Ejecuta("select 1;"); },
      [] {
        Transaccion t;
        (void)Engine::Ejecuta("select 1;");
      },
  };
  for (const auto& opera : operaciones) {
    PQclear(
        PQexec(conecta().get(), sqlf("select pg_terminate_backend(%i, 5000);", PQbackendPID(conn)).c_str()));
    try {
      opera();
      ADD_FAILURE() << "debia perderse la conexion";
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), "Se perdió la conexión con el servidor");
      EXPECT_NE(dynamic_cast<const ConexionPerdida*>(&e), nullptr);
    }
    Engine::RollBackTransaction();
    PQfinish(conn);
    conn = conecta().release();
    PQclear(PQexec(conn, (std::string("set search_path to public, ") + esquema()).c_str()));
  }
}

TEST_F(EngineTest, UnTextoConComillaBarraYPuntoYComaLlegaIntacto) {
  const std::string dificil = "O'Brien \\ ; drop table movimiento; -- '' \t fin";
  inserta(dificil.c_str());
  EXPECT_EQ(valor("select concepto from movimiento"), dificil);
  EXPECT_EQ(valor(sqlf("select length('%s')::text;", dificil)), std::to_string(dificil.size()));
  try {
    const Resultado r4 = Engine::Ejecuta(sqlf("select textoafecha('%s');", dificil));
    FAIL();
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("Fecha invalida: " + dificil), std::string::npos) << e.what();
  }
}

TEST_F(EngineTest, LaFechaDelServidorAceptaLasFormasDeLosProgramas) {
  struct Caso {
    const char* texto;
    const char* fecha;
  } casos[] = {
      {"15/03/2005", "2005-03-15"},
      {"5/3/2005", "2005-03-05"},
      {"2005-03-15", "2005-03-15"},
      {"2005-3-5", "2005-03-05"},
      {"29/02/2004", "2004-02-29"},
      {"31/12/9999", "9999-12-31"},
      {"0001-01-01", "0001-01-01"},
      {" ", ""},
      {"", ""},
      {"0000-00-00", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(valor(sqlf("select coalesce(textoafecha('%s')::text, '');", c.texto)), c.fecha) << c.texto;
}

TEST_F(EngineTest, UnaFechaMalFormadaRevierteLaTransaccionDelLlamador) {
  for (const char* mala : {"31/02/2005", "29/02/2001", "2004-04-31", "0/1/2005", "1/0/2005", "0000-01-01",
                           "2005/03/15", "15-03-2005", "ayer", "2005-13-01", "2005-00-10", "99/99/9999"}) {
    try {
      Transaccion t;
      inserta("antes de la fecha");
      const Resultado r5 = Engine::Ejecuta(sqlf("select textoafecha('%s');", mala));
      t.Confirma();
      FAIL() << mala;
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("Fecha invalida: ") + mala), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Engine::miTransactionCount, 0);
  }
  EXPECT_EQ(cuenta("movimiento"), 0);
}

// The errors the server words in English reach the user in Spanish; the
// rest keep the server's own message.
TEST_F(EngineTest, UnNumeroOUnTextoQueNoCabenSeDicenEnEspanol) {
  ejecuta("create table cabe (importe numeric(14,2), contador integer, nombre varchar(40))");
  const struct Caso {
    const char* sentencia;
    const char* mensaje;
  } casos[] = {
      {"insert into cabe (importe) values (12345678901234.5);",
       "La cantidad es demasiado grande para guardarse"},
      {"insert into cabe (contador) values (2147483647 + 1);",
       "La cantidad es demasiado grande para guardarse"},
      {"insert into cabe (nombre) values (repeat('x', 41));",
       "El texto es demasiado largo: no puede pasar de 40 caracteres"},
      {"select 1 / 0;", "division by zero"},
  };
  for (const Caso& caso : casos) {
    try {
      const Resultado r = Engine::Ejecuta(caso.sentencia);
      ADD_FAILURE() << caso.sentencia;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje) << caso.sentencia;
    }
  }
  EXPECT_EQ(cuenta("cabe"), 0);
}

TEST(FormatoSql, NumerosConSuFormatoYErroresDeTipo) {
  EXPECT_EQ(sqlf("select * from spsbanco(%li,'%s',%.2f,%i);", 42L, "a'b", 12.345, 7),
            "select * from spsbanco(42,'a''b',12.35,7);");
  EXPECT_EQ(sqlf("select '%.3s' || '%%';", "abcdef"), "select 'abc' || '%';");
  EXPECT_THROW(sqlf("select %i;", "texto"), std::logic_error);
  EXPECT_THROW(sqlf("select '%s';", 5), std::logic_error);
  EXPECT_THROW(sqlf("select %i, %i;", 5), std::logic_error);
}

}  // namespace
