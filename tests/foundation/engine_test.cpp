#include "foundation/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

class EngineTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    tablasPropias("create table movimiento (id serial primary key, concepto text not null)");
  }
  static void inserta(const char* concepto) {
    const Resultado r =
        Engine::Ejecuta(sqlf("insert into movimiento (concepto) values ('%s');", concepto), conn);
  }
};

// An inner guard's savepoint and its release travel with the statements the
// connection sends anyway: the nesting costs no round trip of its own.
TEST_F(EngineTest, UnGuardaAnidadoEsUnPuntoDeGuardadoSinViajesPropios) {
  TrazaSentencias traza(conn);
  {
    Transaccion exterior;
    {
      Transaccion interior;
      inserta("uno");
      interior.Confirma();
    }
    EXPECT_EQ(Engine::nivel(), 1);
    inserta("dos");
    exterior.Confirma();
  }
  EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
  EXPECT_EQ(Engine::nivel(), 0);
  const auto enviadas = traza.sentencias(TrazaSentencias::PuntosDeGuardado::Incluidos);
  ASSERT_EQ(enviadas.size(), 4u);
  EXPECT_EQ(enviadas[0], "BEGIN;");
  EXPECT_EQ(enviadas[1].rfind("SAVEPOINT guarda", 0), 0u) << enviadas[1];
  EXPECT_EQ(enviadas[2].rfind("RELEASE SAVEPOINT guarda", 0), 0u) << enviadas[2];
  EXPECT_EQ(enviadas[3], "COMMIT;");
  EXPECT_EQ(cuenta("movimiento"), 2);

  TrazaSentencias vacia(conn);
  {
    Transaccion sinSentencias;
    sinSentencias.Confirma();
  }
  { Transaccion revertidaSinSentencias; }
  EXPECT_TRUE(vacia.sentencias().empty());
}

// The outer transaction writes row 1, an inner guard row 2 and fails, the
// outer writes row 3 and confirms. Caught, the failure takes back only row
// 2; not caught, or an inner guard left without a word, nothing stays and
// the outer transaction reports it. With a branch link active, rows 2 and 3
// go to both connections: the linked one joins inside the inner guard.
TEST_F(EngineTest, UnaFallaInteriorSoloDeshaceLoSuyoYLaNoAtrapadaFallaElExterior) {
  struct Caso {
    const char* que;
    std::function<void(const std::function<void()>& escribeDos)> interior;
    bool confirmaExterior;
  } casos[] = {
      {"falla lanzada y atrapada",
       [](const auto& escribeDos) {
         try {
           Transaccion interior;
           escribeDos();
           throw ErrorTexto("revision");
         } catch (const ErrorTexto&) {
         }
       },
       true},
      {"sentencia rechazada y atrapada",
       [](const auto& escribeDos) {
         try {
           Transaccion interior;
           escribeDos();
           const Resultado r = Engine::Ejecuta("insert into movimiento (concepto) values (null);");
         } catch (const ErrorTexto&) {
         }
       },
       true},
      {"parte fallida sin aviso",
       [](const auto& escribeDos) {
         Transaccion interior;
         escribeDos();
         PQclear(PQexec(connEnUso(), "select 1/0;"));
         EXPECT_THROW(interior.Confirma(), ErrorTexto);
       },
       true},
      {"guarda interior abandonado",
       [](const auto& escribeDos) {
         Transaccion interior;
         escribeDos();
       },
       false},
      {"falla no atrapada",
       [](const auto& escribeDos) {
         Transaccion interior;
         escribeDos();
         throw ErrorTexto("revision");
       },
       false},
  };
  tablasPropias("create table remoto (id serial primary key, concepto text)");
  const auto escribe = [](const char* concepto) {
    inserta(concepto);
    if (connR) {
      const Resultado r =
          Engine::Ejecuta(sqlf("insert into remoto (concepto) values ('%s');", concepto), connR);
    }
  };
  const auto filas = [this](const char* tabla) {
    return valor(std::string("select coalesce(string_agg(concepto, ',' order by id), '') from ") + tabla);
  };
  for (const bool enlazada : {false, true}) {
    if (enlazada) enlazaSucursal();
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(caso.que) + (enlazada ? " con enlace" : " sin enlace"));
      ejecuta("truncate movimiento; truncate remoto;");
      bool fallo = false;
      try {
        Transaccion exterior;
        inserta("1");
        caso.interior([&] { escribe("2"); });
        escribe("3");
        exterior.Confirma();
      } catch (const ErrorTexto&) {
        fallo = true;
      }
      EXPECT_EQ(fallo, !caso.confirmaExterior);
      EXPECT_EQ(Engine::nivel(), 0);
      EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
      EXPECT_EQ(filas("movimiento"), caso.confirmaExterior ? "1,3" : "");
      EXPECT_EQ(filas("remoto"), caso.confirmaExterior && enlazada ? "3" : "");
    }
  }
}

TEST_F(EngineTest, UnCommitQueElServidorRevierteSeReportaComoFalla) {
  Transaccion t;
  inserta("uno");
  PQclear(PQexec(conn, "select 1/0;"));
  EXPECT_THROW(t.Confirma(), ErrorTexto);
  EXPECT_EQ(Engine::nivel(), 0);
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
    Transaccion t;
    inserta("local");
    const Resultado r = Engine::Ejecuta("insert into remoto values ('en la sucursal');", connR);
    falla();
    EXPECT_THROW(t.Confirma(), ErrorTexto);
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(cuenta("movimiento"), 0);
    EXPECT_EQ(cuenta("remoto"), 0);
  }
}

// Writes in a batch wait on their connection and travel with the next
// statement sent there, or with the COMMIT, in one round trip; the first one
// refused throws its own message and nothing of the transaction stays (its
// ROLLBACK is one more round trip). A
// batch at an inner level that fails takes back only its level. With two
// connections, what waits on both is sent before either commits.
TEST_F(EngineTest, LasEscriturasDeUnLoteViajanConLaSiguienteSentencia) {
  tablasPropias(
      "create function rechaza(text) returns text language plpgsql as"
      " $$ begin raise exception 'Concepto rechazado: %', $1; end $$");
  connR = conecta().release();
  PQclear(PQexec(connR, "create table remoto (concepto text)"));
  const auto escribe = [](const char* valor, PGconn* c = conn) {
    ejecutaEscritura(std::string("insert into ") + (c == conn ? "movimiento" : "remoto") +
                         " (concepto) values (" + valor + ");",
                     c);
  };

  const auto cuenta = [](const char* tabla) {
    const Resultado r = Engine::BuscaUna(std::string("select count(*) from ") + tabla + ";", conn);
    return std::string(PQgetvalue(r.get(), 0, 0));
  };
  struct Caso {
    const char* que;
    std::function<void()> cuerpo;
    int viajes;
    const char* filas;
    const char* remotas;
    const char* mensaje;
  } casos[] = {
      {"con el commit",
       [&] {
         LoteDeEscrituras lote;
         escribe("'1'");
         escribe("'2'");
       },
       1, "1,2", "", ""},
      {"con una consulta",
       [&] {
         {
           LoteDeEscrituras lote;
           escribe("'1'");
         }
         EXPECT_EQ(cuenta("movimiento"), "1");
       },
       2, "1", "", ""},
      {"rechazadas con el commit",
       [&] {
         LoteDeEscrituras lote;
         escribe("'1'");
         escribe("rechaza('2')");
         escribe("rechaza('3')");
       },
       2, "", "", "Concepto rechazado: 2"},
      {"rechazada con una consulta",
       [&] {
         {
           LoteDeEscrituras lote;
           escribe("rechaza('1')");
         }
         cuenta("movimiento");
         ADD_FAILURE() << "la consulta corrio tras una escritura rechazada";
       },
       2, "", "", "Concepto rechazado: 1"},
      {"nivel interior revertido",
       [&] {
         {
           LoteDeEscrituras lote;
           escribe("'1'");
         }
         try {
           Transaccion interior;
           LoteDeEscrituras lote;
           escribe("'2'");
           throw ErrorTexto("revision");
         } catch (const ErrorTexto&) {
         }
         escribe("'3'");
       },
       4, "1,3", "", ""},
      {"en dos conexiones",
       [&] {
         LoteDeEscrituras lote;
         escribe("'1'");
         escribe("'r'", connR);
       },
       2, "1", "r", ""},
      {"rechazada en la segunda conexion",
       [&] {
         LoteDeEscrituras lote;
         escribe("'1'");
         escribe("rechaza('r')", connR);
       },
       2, "", "", "Concepto rechazado: r"},
  };
  const auto filas = [this](const char* tabla) {
    return valor(std::string("select coalesce(string_agg(concepto, ',' order by concepto), '') from ") +
                 tabla);
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ejecuta("truncate movimiento");
    PQclear(PQexec(connR, "truncate remoto"));
    std::string mensaje;
    TrazaSentencias traza(conn);
    try {
      Transaccion t;
      caso.cuerpo();
      t.Confirma();
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, caso.mensaje);
    EXPECT_EQ(traza.viajes(), caso.viajes);
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(PQtransactionStatus(connR), PQTRANS_IDLE);
    EXPECT_EQ(filas("movimiento"), caso.filas);
    const Resultado remotas =
        ejecutaFuera(connR, "select coalesce(string_agg(concepto, ','), '') from remoto;");
    EXPECT_STREQ(PQgetvalue(remotas.get(), 0, 0), caso.remotas);
  }
}

// A guard without a savepoint sends none: its work is the outer level's.
// Failing after it wrote, caught or not, it leaves the transaction able
// only to roll back; failing before it wrote, the outer level goes on.
TEST_F(EngineTest, UnGuardaUnidoNoTomaPuntoDeGuardado) {
  struct Caso {
    const char* que;
    std::function<void()> interior;
    const char* mensaje;
    const char* filas;
  } casos[] = {
      {"confirmado",
       [] {
         Transaccion unida(Anidada::Unida);
         inserta("2");
         unida.Confirma();
       },
       "", "1,2,3"},
      {"falla tras escribir, atrapada",
       [] {
         try {
           Transaccion unida(Anidada::Unida);
           inserta("2");
           throw ErrorTexto("revision");
         } catch (const ErrorTexto&) {
         }
       },
       "La transaccion no pudo completarse y fue revertida", ""},
      {"falla antes de escribir, atrapada",
       [] {
         try {
           Transaccion unida(Anidada::Unida);
           throw ErrorTexto("revision");
         } catch (const ErrorTexto&) {
         }
       },
       "", "1,3"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ejecuta("truncate movimiento");
    std::string mensaje;
    TrazaSentencias traza(conn);
    try {
      Transaccion exterior;
      inserta("1");
      caso.interior();
      inserta("3");
      exterior.Confirma();
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, caso.mensaje);
    for (const std::string& enviada : traza.sentencias(TrazaSentencias::PuntosDeGuardado::Incluidos))
      EXPECT_EQ(enviada.find("SAVEPOINT"), std::string::npos) << enviada;
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(valor("select coalesce(string_agg(concepto, ',' order by concepto), '') from movimiento"),
              caso.filas);
  }
}

// A save's last write waits for the COMMIT when the save is the whole
// transaction, or when the caller's batch reaches it through guards without
// a savepoint; a guard with one stops the reach, and there it goes at once.
TEST_F(EngineTest, UnLoteDelLlamadorAlcanzaLosGuardasSinPuntoDeGuardado) {
  const auto escribe = [](const char* concepto) {
    escribeConElCommit(sqlf("insert into movimiento (concepto) values ('%s');", concepto), conn, {});
  };
  TrazaSentencias traza(conn);
  {
    Transaccion sola;
    escribe("sola");
    EXPECT_EQ(traza.viajes(), 0);
    sola.Confirma();
  }
  EXPECT_EQ(traza.viajes(), 1);

  Transaccion exterior;
  LoteDeEscrituras lote;
  {
    Transaccion unida(Anidada::Unida);
    Transaccion otraUnida(Anidada::Unida);
    escribe("al commit");
    EXPECT_TRUE(Engine::enLote());
    {
      Transaccion conPunto;
      EXPECT_FALSE(Engine::enLote());
      EXPECT_FALSE(Engine::escriturasAlCommit());
      escribe("en el acto");
      conPunto.Confirma();
    }
    EXPECT_EQ(traza.viajes(), 2);
    escribe("al commit tambien");
    otraUnida.Confirma();
    unida.Confirma();
  }
  EXPECT_EQ(traza.viajes(), 2);
  exterior.Confirma();
  EXPECT_EQ(traza.viajes(), 3);
  EXPECT_EQ(cuenta("movimiento"), 4);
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
  EXPECT_THROW((void)Engine::Busca("select * from tabla_que_no_existe;"), ErrorTexto);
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
    EXPECT_EQ(Engine::nivel(), 0);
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

// A prepared statement is parsed once per connection, even when it runs
// twice in one pipeline, and its parameters reach the server as given. One
// whose preparation fails reports the server's message and is prepared
// again the next time, so it fails the same way, never as a statement the
// connection lacks.
TEST_F(EngineTest, UnaSentenciaPreparadaSePreparaUnaVezPorConexionYSusParametrosLleganIntactos) {
  const std::string dificil = "O'Brien \\ ; \"comillas\", {llaves} -- fin";
  const auto inserta = [](const std::string& concepto) {
    escribeConElCommit(
        Preparada{"inserta_movimiento", "insert into movimiento (concepto) values ($1)", {concepto}}, conn,
        {});
  };
  TrazaSentencias traza(conn);
  for (const char* vuelta : {"primera", "segunda"}) {
    SCOPED_TRACE(vuelta);
    Transaccion t;
    LoteDeEscrituras lote;
    inserta(dificil);
    inserta(vuelta);
    t.Confirma();
  }
  EXPECT_EQ(traza.viajes(), 2);
  EXPECT_EQ(traza.sentencias(),
            (std::vector<std::string>{"BEGIN;", "EXECUTE inserta_movimiento", "EXECUTE inserta_movimiento",
                                      "COMMIT;", "BEGIN;", "EXECUTE inserta_movimiento",
                                      "EXECUTE inserta_movimiento", "COMMIT;"}));
  EXPECT_EQ(valor("select string_agg(concepto, '|' order by id) from movimiento"),
            dificil + "|primera|" + dificil + "|segunda");

  const Preparada falla{"lee_inexistente", "select * from tabla_inexistente where id = $1", {"1"}};
  for (const char* vuelta : {"primera", "segunda"}) {
    SCOPED_TRACE(vuelta);
    try {
      Transaccion t;
      (void)Engine::Ejecuta(falla, conn);
      ADD_FAILURE() << "debia fallar";
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find("tabla_inexistente"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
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
      {"1900-01-01", "1900-01-01"},
      {" ", ""},
      {"", ""},
      {"0000-00-00", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(valor(sqlf("select coalesce(textoafecha('%s')::text, '');", c.texto)), c.fecha) << c.texto;
  EXPECT_THROW({ const Resultado r = Engine::Ejecuta("select textoafecha('0001-01-01');"); }, ErrorTexto)
      << "antes de 1900";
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
    EXPECT_EQ(Engine::nivel(), 0);
  }
  EXPECT_EQ(cuenta("movimiento"), 0);
}

// The errors the server words in English reach the user in Spanish, naming
// the record and its field or key where there is one (a deadlock or
// serialization failure that still happens among them, and a code no row
// names by its class); a refusal our own functions raise keeps its text.
TEST_F(EngineTest, LoQueElServidorDiceEnInglesLlegaEnEspanol) {
  tablasPropias(
      "create table cabe (importe numeric(14,2), contador integer, nombre varchar(40));"
      "create table nota (texto text unique);"
      "create table precierre (clave integer primary key, sucursal char(4) not null, tasa numeric"
      "  constraint tasa_positiva check (tasa > 0));"
      "create table detalle (clave integer references precierre);"
      "insert into precierre values (7, '0001', 1); insert into detalle values (7);");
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
      {"insert into precierre values (7, '0002', 1);", "Ya existe un registro de precierre con clave = 7"},
      {"insert into precierre (clave, tasa) values (8, 1);",
       "Falta el dato sucursal de precierre: es obligatorio"},
      {"insert into precierre values (8, '0001', -1);",
       "Un dato de precierre no es valido (regla tasa_positiva)"},
      {"insert into detalle values (9);",
       "El registro de detalle hace referencia a clave = 9 que no existe en precierre"},
      {"delete from precierre;",
       "No se puede borrar el registro de precierre con clave = 7: lo usan registros de detalle"},
      {"do $$ begin raise exception using errcode = '40P01'; end $$;",
       "Otro usuario estaba modificando los mismos datos: la operacion no se guardo, intentela de nuevo"},
      {"do $$ begin raise exception using errcode = '40001'; end $$;",
       "Otro usuario estaba modificando los mismos datos: la operacion no se guardo, intentela de nuevo"},
      {"select 1 / 0;",
       "La operación dividiría entre cero (un dato que no puede ser cero lo es): no se guardó"},
      {"select 'doce'::numeric;",
       "El dato \"doce\" no tiene la forma esperada (un número, una fecha): la operación no se guardó"},
      {"select make_date(2026, 2, 30);",
       "Una fecha u hora está fuera de los valores posibles: la operación no se guardó"},
      {"select 'ayer por la tarde'::date;",
       "Una fecha u hora no tiene una forma válida: la operación no se guardó"},
      {"select sqrt(-1);", "Un dato no es válido para el servidor: la operación no se guardó"},
      {"insert into nota select string_agg(md5(i::text), '') from generate_series(1, 300) i;",
       "Un dato excede lo que el servidor puede guardar: la operación no se guardó"},
      {"select * from pg_authid;", "El servidor no le permite esta operación"},
      {"do $$ begin raise exception using errcode = 'foreign_key_violation', message = 'No existe el socio "
       "9';"
       " end $$;",
       "No existe el socio 9"},
  };
  for (const Caso& caso : casos) {
    try {
      const Resultado r = Engine::Ejecuta(caso.sentencia);
      ADD_FAILURE() << caso.sentencia;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje) << caso.sentencia;
    }
  }
  EXPECT_EQ(cuenta("cabe") + cuenta("nota"), 0);
  EXPECT_EQ(cuenta("precierre") + cuenta("detalle"), 2);
}

TEST(FormatoSql, NumerosConSuFormatoYErroresDeTipo) {
  EXPECT_EQ(sqlf("select * from spsbanco(%li,'%s',%.2f,%i);", 42L, "a'b", 12.345, 7),
            "select * from spsbanco(42,'a''b',12.35,7);");
  EXPECT_EQ(sqlf("select '%.3s' || '%%';", "abcdef"), "select 'abc' || '%';");
  EXPECT_THROW(sqlf("select %i;", "texto"), std::logic_error);
  EXPECT_THROW(sqlf("select '%s';", 5), std::logic_error);
  EXPECT_THROW(sqlf("select %i, %i;", 5), std::logic_error);
}

// An amount goes as its exact cents, however large, and a negative one can
// follow a minus without the two dashes starting a comment.
TEST(FormatoSql, ImportesConSusCentavos) {
  EXPECT_EQ(sqlf("select 10 - %m, %m, %m;", Dinero::deTexto("-1.5"), Dinero::deCentavos(99999999999999LL),
                 Dinero::deTexto("0.005")),
            "select 10 - (-1.50), 999999999999.99, 0.01;");
  EXPECT_THROW(sqlf("select %f;", Dinero::deCentavos(1)), std::logic_error);
  EXPECT_THROW(sqlf("select '%s';", Dinero::deCentavos(1)), std::logic_error);
}

// A quantity that is not money goes with every decimal it was typed with.
TEST(FormatoSql, NumerosExactos) {
  EXPECT_EQ(sqlf("select 1 - %m, %m, %m, %m;", Decimal::deTexto("-0.333"), Decimal::deTexto("0.000001234"),
                 Decimal::deTexto("1500"), Decimal::deReal(12.3456789)),
            "select 1 - (-0.333), 0.000001234, 1500, 12.3456789;");
  // A rate kept as a double goes as typed: %f would send 1.125000, round
  // 0.0000125 to 0.000013 and 0.00000004 to nothing.
  EXPECT_EQ(sqlf("select %m, %m, %m, %m, %m;", 1.125, 0.0000125, 0.00000004, -7.0025, 36),
            "select 1.125, 0.0000125, 0.00000004, (-7.0025), 36;");
  EXPECT_THROW(sqlf("select %f;", Decimal::deTexto("1.5")), std::logic_error);
}

}  // namespace
