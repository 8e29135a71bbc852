#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <thread>
#include <vector>

#include "conpolizas.h"
#include "foundation/sql.h"

namespace {

// Eight tellers post at once in the same series and period; one posting in
// five is abandoned (rolled back) after drawing its number. The committed
// vouchers carry every number from 1 up, once each.
TEST_F(PolizaTest, OchoConexionesObtienenNumerosDistintosYSinHuecos) {
  constexpr int conexiones = 8, porConexion = 25;
  std::vector<std::thread> cajeros;
  std::vector<std::string> fallas(conexiones);
  for (int n = 0; n < conexiones; ++n) {
    cajeros.emplace_back([this, n, &fallas] {
      const ConexionPropia conexion = conecta();
      PGconn* c = conexion.get();
      auto corre = [&](const std::string& sentencia) {
        PGresult* r = PQexec(c, sentencia.c_str());
        const ExecStatusType estado = PQresultStatus(r);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK && fallas[n].empty())
          fallas[n] = sentencia + ": " + PQresultErrorMessage(r);
        PQclear(r);
      };
      corre(std::string("set search_path to public, ") + esquema());
      for (int i = 0; i < porConexion; ++i) {
        corre("begin");
        corre(
            "select spipoliza(r.referencia, 'A1', 'A', r.numero_poliza, 2025, 3, '', '2025-3-7', 'D', '', '',"
            " 'Deposito', '2025-3-7') from rconspoliza(2025, 3, 'D', 'A1', 'A') r");
        corre(
            "select spimovipoliza(currval('polizas_polizaid_seq'), '1-01-01-01-00-00-00', 'R', '', 10, 0, '',"
            " '', '')");
        corre(
            "select spimovipoliza(currval('polizas_polizaid_seq'), '2-01-01-01-00-00-00', 'R', '', 0, 10, '',"
            " '', '')");
        corre((i + n) % 5 == 0 ? "rollback" : "commit");
      }
    });
  }
  for (std::thread& t : cajeros) t.join();
  for (const std::string& f : fallas) EXPECT_EQ(f, "");
  const std::string guardadas = valor("select count(*) from polizas");
  EXPECT_EQ(guardadas, std::to_string(conexiones * porConexion - conexiones * porConexion / 5));
  EXPECT_EQ(valor("select count(distinct numero_poliza) || '/' || min(numero_poliza) || '/' ||"
                  " max(numero_poliza) from polizas"),
            guardadas + "/1/" + guardadas);
  EXPECT_EQ(valor("select count(distinct referencia) || '/' || max(referencia) from polizas"),
            guardadas + "/" + guardadas);
}

}  // namespace
