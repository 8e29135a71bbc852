#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "cajabd.h"
#include "foundation/conexion.h"
#include "foundation/conexiones.h"

namespace {

// A receipt whose answer is lost. The fixture makes the receipt's COMMIT
// wait at the server for a lock the test holds (a deferred trigger on the
// line that carries the key), so the test decides, while the COMMIT is at the server,
// whether the program loses its answer or the server loses the posting.
class RespuestaPerdida : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    gSabana = 0;
    ejecuta("update empresa set sabana = 0");
    copiaCampo(gsucursal, esquema());
    ejecuta(
        "create function esperaalcommit() returns trigger language plpgsql as $$ begin"
        " perform pg_advisory_lock_shared(4242); perform pg_advisory_unlock_shared(4242); return null; end "
        "$$;"
        "create constraint trigger esperaalcommit after insert on movicaja deferrable initially deferred"
        " for each row when (new.claveposteo is not null) execute function esperaalcommit();"
        "select pg_advisory_lock(4242)");
  }

  // Posts the receipt as the teller's F8 does, on a thread of its own;
  // answers what the teller is told, empty when it posted.
  std::future<std::string> envia(cMovCaja& r) {
    return std::async(std::launch::async, [&r] {
      try {
        r.AddNew();
      } catch (const ErrorTexto& e) {
        return std::string(e.what());
      }
      return std::string();
    });
  }

  // The pids of the program's backends waiting on an advisory lock, once
  // there are as many as given.
  std::vector<std::string> esperando(size_t cuantos) {
    std::vector<std::string> pids;
    for (int i = 0; i < 200 && pids.size() < cuantos; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      pids.clear();
      for (const auto& fila : consultaFilas("select pid from pg_stat_activity where usename = '" + rolActual +
                                            "' and wait_event = 'advisory' order by backend_start"))
        pids.push_back(fila[0]);
    }
    EXPECT_EQ(pids.size(), cuantos);
    return pids;
  }

  // The teller logs in again after the loss.
  void reconectaPrograma() {
    cierraConexion(conn);
    ConexionPropia nueva = conecta(rolActual, kClave);
    PQclear(PQexec(nueva.get(), (std::string("set search_path to public, ") + esquema()).c_str()));
    conn = nueva.release();
  }

  long recibos() { return std::stol(consulta("select count(distinct referenciacaja) from movicaja")); }
};

// The COMMIT reached the server and the answer did not come back: the
// program asks on a new connection, whose question waits for the posting
// to end, and tells the teller the receipt stood, with its folio. Sent
// again with its key, the receipt answers that folio and posts nothing.
TEST_F(RespuestaPerdida, ElReciboQueQuedoSeDiceConSuFolioYNoSeRegistraDosVeces) {
  cMovCaja r = recibo({deposito("AH", 100)});
  std::future<std::string> dicho = envia(r);
  esperando(1);
  shutdown(PQsocket(conn), SHUT_RDWR);
  esperando(2);
  ejecuta("select pg_advisory_unlock(4242)");
  EXPECT_EQ(dicho.get(), "Se perdió la conexión con el servidor. El recibo CA-1 quedó registrado");
  EXPECT_EQ(recibos(), 1);

  reconectaPrograma();
  r.setIsNew(true);
  r.AddNew();
  EXPECT_EQ(r.getFolio(), 1);
  EXPECT_EQ(recibos(), 1);
  EXPECT_EQ(consulta("select sum(debe) from movicaja"), "100.00");
}

// The server went down with the COMMIT: the teller is told the receipt did
// not stand, and posting it again posts it once, on the folio given back.
TEST_F(RespuestaPerdida, ElReciboQueNoQuedoSePuedeRegistrarDeNuevo) {
  cMovCaja r = recibo({deposito("AH", 100)});
  std::future<std::string> dicho = envia(r);
  const std::vector<std::string> posteo = esperando(1);
  ASSERT_EQ(posteo.size(), 1u);
  ejecuta("select pg_terminate_backend(" + posteo[0] + ")");
  EXPECT_EQ(
      dicho.get(),
      "Se perdió la conexión con el servidor. El recibo no quedó registrado; puede registrarlo de nuevo");
  EXPECT_EQ(recibos(), 0);

  ejecuta("select pg_advisory_unlock(4242)");
  reconectaPrograma();
  r.setIsNew(true);
  r.AddNew();
  EXPECT_EQ(r.getFolio(), 1);
  EXPECT_EQ(recibos(), 1);
}

// The same key sent twice, as another program (the reconciliation run, an
// import) may: one receipt, and both answers name its folio.
TEST_F(RespuestaPerdida, UnaClaveEnviadaDosVecesRegistraUnRecibo) {
  ejecuta("select pg_advisory_unlock(4242)");
  const auto envio = [this](const char* importe) {
    return sqlf("select folio from registramovcaja(%li, '[{\"tipo\":\"AH\",\"debe\":", socioId) + importe +
           "}]', '[]', '0123456789abcdef0123456789abcdef')";
  };
  EXPECT_EQ(valor(envio("100")), "1");
  EXPECT_EQ(valor(envio("250")), "1");
  EXPECT_EQ(consulta("select count(*) || ' ' || sum(debe) from movicaja"), "1 100.00");
  EXPECT_EQ(valor("select serie || '-' || folio from reciboporclave('0123456789abcdef0123456789abcdef')"),
            "CA-1");
}

// The key answers the folio the receipt bears: one moved into another
// series answers its new folio, and a receipt without lines (a tally
// alone) keeps its key as well. Sent again with its key, neither posts.
TEST_F(RespuestaPerdida, LaClaveRespondeElFolioQueElReciboLleva) {
  ejecuta("select pg_advisory_unlock(4242)");
  const auto envia = [this](const char* lineas, const char* clave) {
    return valor(sqlf("select folio from registramovcaja(%li, '%s', '[]', '%s')", socioId, lineas, clave));
  };
  const char* movido = "0123456789abcdef0123456789abcdef";
  const char* sinLineas = "fedcba9876543210fedcba9876543210";
  ejecuta("update parametros set serieuser = 'ZZ' where usuarioid = session_user");
  EXPECT_EQ(envia("[{\"tipo\":\"AH\",\"debe\":100}]", movido), "1");
  ejecuta("update parametros set serieuser = 'CA' where usuarioid = session_user");
  EXPECT_EQ(valor("select folio from reasignar('ZZ', 1, to_char(current_date, 'YYYY-MM-DD'))"), "1");
  EXPECT_EQ(envia("[]", sinLineas), "2");

  struct Caso {
    const char* clave;
    const char* recibo;
  };
  for (const Caso& c : {Caso{movido, "CA-1"}, Caso{sinLineas, "CA-2"}}) {
    EXPECT_EQ(valor(sqlf("select serie || '-' || folio from reciboporclave('%s')", c.clave)), c.recibo);
    EXPECT_EQ("CA-" + envia("[{\"tipo\":\"AH\",\"debe\":250}]", c.clave), c.recibo);
  }
  EXPECT_EQ(consulta("select count(*) || ' ' || sum(debe) from movicaja"), "1 100.00");
  EXPECT_EQ(valor("select ultimo from foliocaja where serie = 'CA'"), "2");
}

}  // namespace
