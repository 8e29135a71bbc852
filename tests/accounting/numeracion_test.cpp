#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conpolizas.h"
#include "foundation/sql.h"

namespace {

// Eight tellers post at once in the same series and period; one posting in
// five is abandoned (rolled back) after drawing its number. The committed
// vouchers carry every number from 1 up, once each.
TEST_F(PolizaTest, OchoConexionesObtienenNumerosDistintosYSinHuecos) {
  constexpr int conexiones = 8, porConexion = 25;
  const auto fallas = enParalelo(conexiones, [](int n, const Corre& corre) {
    for (int i = 0; i < porConexion; ++i) {
      corre("begin");
      corre(
          "with p as (select spipoliza(r.referencia, 'A1', 'A', r.numero_poliza, 2025, 3, '', '2025-3-7', "
          "'D',"
          " '', '', 'Deposito', '2025-3-7') as id from rconspoliza(2025, 3, 'D', 'A1', 'A') r)"
          " select spimovipoliza(id, '1-01-01-01-00-00-00', 'R', '', 10, 0, '', '', ''),"
          " spimovipoliza(id, '2-01-01-01-00-00-00', 'R', '', 0, 10, '', '', '') from p");
      corre((i + n) % 5 == 0 ? "rollback" : "commit");
    }
  });
  EXPECT_EQ(fallas, std::vector<std::string>(conexiones));
  const std::string guardadas = valor("select count(*) from polizas");
  EXPECT_EQ(guardadas, std::to_string(conexiones * porConexion - conexiones * porConexion / 5));
  EXPECT_EQ(valor("select count(distinct numero_poliza) || '/' || min(numero_poliza) || '/' ||"
                  " max(numero_poliza) from polizas"),
            guardadas + "/1/" + guardadas);
  EXPECT_EQ(valor("select count(distinct referencia) || '/' || max(referencia) from polizas"),
            guardadas + "/" + guardadas);
}

}  // namespace
