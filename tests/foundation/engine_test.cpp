#include "foundation/engine.h"

#include <gtest/gtest.h>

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
    Engine::Ejecuta(sqlf("insert into movimiento (concepto) values ('%s');", concepto));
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
    Engine::Ejecuta("insert into movimiento (concepto) values (null);");
    FAIL() << "la insercion debia fallar";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("null"), std::string::npos) << e.what();
    Engine::RollBackTransaction();
  }
  EXPECT_EQ(Engine::miTransactionCount, 0);
  EXPECT_EQ(traza.sentencias().back(), "ROLLBACK;");
  EXPECT_EQ(cuenta("movimiento"), 0);

  Engine::BeginTransaction();
  EXPECT_EQ(traza.sentencias().back(), "BEGIN;");
  Engine::RollBackTransaction();
}

TEST_F(EngineTest, RollbackYCommitEnNivelCero) {
  TrazaSentencias traza(conn);
  Engine::RollBackTransaction();
  EXPECT_TRUE(traza.sentencias().empty());
  EXPECT_EQ(Engine::miTransactionCount, 0);
  // COMMIT outside a transaction only draws a warning from the server.
  Engine::CommitTransaction();
  ASSERT_EQ(traza.sentencias().size(), 1u);
  EXPECT_EQ(traza.sentencias()[0], "COMMIT;");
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

TEST_F(EngineTest, LasTransaccionesVanALaConexionEnUso) {
  enlazaSucursal();
  TrazaSentencias local(conn), sucursal(connR);
  Engine::BeginTransaction();
  Engine::Ejecuta("insert into movimiento (concepto) values ('remoto');");
  Engine::RollBackTransaction();
  bLocal = true;
  EXPECT_TRUE(local.sentencias().empty());
  EXPECT_EQ(sucursal.sentencias().front(), "BEGIN;");
  EXPECT_EQ(sucursal.sentencias().back(), "ROLLBACK;");
  EXPECT_EQ(cuenta("movimiento"), 0);
}

TEST_F(EngineTest, UnTextoConComillaBarraYPuntoYComaLlegaIntacto) {
  const std::string dificil = "O'Brien \\ ; drop table movimiento; -- '' \t fin";
  inserta(dificil.c_str());
  EXPECT_EQ(valor("select concepto from movimiento"), dificil);
  EXPECT_EQ(valor(sqlf("select length('%s')::text;", dificil)), std::to_string(dificil.size()));
  try {
    Engine::Ejecuta(sqlf("select textoafecha('%s');", dificil));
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
      {" ", ""},
      {"", ""},
      {"0000-00-00", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(valor(sqlf("select coalesce(textoafecha('%s')::text, '');", c.texto)), c.fecha) << c.texto;
}

TEST_F(EngineTest, UnaFechaMalFormadaRevierteLaTransaccionDelLlamador) {
  for (const char* mala : {"31/02/2005", "2005/03/15", "15-03-2005", "ayer", "2005-13-01"}) {
    try {
      Transaccion t;
      inserta("antes de la fecha");
      Engine::Ejecuta(sqlf("select textoafecha('%s');", mala));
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

TEST(FormatoSql, NumerosConSuFormatoYErroresDeTipo) {
  EXPECT_EQ(sqlf("select * from spsbanco(%li,'%s',%.2f,%i);", 42L, "a'b", 12.345, 7),
            "select * from spsbanco(42,'a''b',12.35,7);");
  EXPECT_EQ(sqlf("select '%.3s' || '%%';", "abcdef"), "select 'abc' || '%';");
  EXPECT_THROW(sqlf("select %i;", "texto"), std::logic_error);
  EXPECT_THROW(sqlf("select '%s';", 5), std::logic_error);
  EXPECT_THROW(sqlf("select %i, %i;", 5), std::logic_error);
}

}  // namespace
