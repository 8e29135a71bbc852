#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "inversionbd.h"

// The tax on cash deposits (IDE) an investment's deposit posts is the
// server's, as the manager posts it: 3 % of the cash that passes the exempt
// amount together with the member's cash deposits of the month.
namespace {

class IdeInversionTest : public InversionBDTest {
protected:
  // A stored investment of `deposito` with `efectivo` of it in cash and the
  // IDE the window worked out; the server's message on posting it, empty
  // when it was posted.
  std::string deposita(const char* deposito, const char* efectivo, const char* ide) {
    const long id = std::stol(consulta(
        sqlf("insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
             "  depositoneto, ide, fechainversion, fechavencimiento, fechapagoinversion,"
             "  tasainteresnormalinversion)"
             " values (%li, 'PF', siguientepagare(0), %s, %s, %s, current_date, current_date + 91, "
             "current_date, 9)"
             " returning inversionid",
             socioId, deposito, efectivo, ide)));
    referencia = consulta(sqlf("select referenciainversion from inversion where inversionid = %li", id));
    return error(sqlf("select depositoinversion(%li)", id));
  }
  std::string referencia;
};

// Worked by hand: 15,001.50 x 3 % = 450.045 -> 450.05. Then with 20,000.00
// exempt, 10,000.00 more takes the month's 15,001.50 to 25,001.50 and owes
// on the 5,001.50 past it: 150.045 -> 150.05; past it already, 1,000.00
// owes all of its 30.00. A cent off is refused and posts nothing.
TEST_F(IdeInversionTest, ElIdeQueSeAsientaEsElDelServidor) {
  ejecuta("update empresa set poride = 0.03, ideexento = 0");
  actuaComoGerente();
  const std::string rechazo = deposita("15001.50", "15001.50", "450.04");
  EXPECT_EQ(rechazo, "El IDE de la inversión " + referencia + " es 450.04 y el servidor calcula 450.05");
  EXPECT_EQ(consulta("select count(*) from movinversion"), "0");
  EXPECT_EQ(deposita("15001.50", "15001.50", "450.05"), "");

  ejecutaAdmin("update empresa set ideexento = 20000");
  const std::string otro = deposita("10000.00", "10000.00", "150.04");
  EXPECT_EQ(otro, "El IDE de la inversión " + referencia + " es 150.04 y el servidor calcula 150.05");
  EXPECT_EQ(deposita("10000.00", "10000.00", "150.05"), "");
  EXPECT_EQ(deposita("1000.00", "1000.00", "30.00"), "");
  EXPECT_EQ(
      consulta("select string_agg(rtrim(tipomovimientoid) || ' ' || deposito, ', ' order by movinversionid)"
               " from movinversion"),
      "IN 15001.50, ID 450.05, IN 10000.00, ID 150.05, IN 1000.00, ID 30.00");
}

}  // namespace
