#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "historia/reloj.h"
#include "savings/inversionbd.h"

namespace {

// Two investments of the member opened, paid in and paid out on their own
// days, the cluster's clock moved to each (tests/historia/conreloj):
// - A: 20,000.00 at 9 % from 01/06/2026 to 30/08/2026, paid in on 01/06
//   and paid out on 30/08;
// - B: 10,000.00 at 7.5 %, its opening typed as 01/07/2026, due on
//   31/07/2026, but paid in on 10/07: it is held, and earns, from 10/07.
class InversionesALaFechaTest : public InversionBDTest {
protected:
  void SetUp() override {
    InversionBDTest::SetUp();
    if (HasFatalFailure()) return;
    relojEn("2026-06-01");
    const long a = abre(20000, 9, "01/06/2026", "30/08/2026");
    ASSERT_EQ(error(sqlf("select depositoinversion(%li)", a)), "");
    relojEn("2026-07-10");
    const long b = abre(10000, 7.5, "01/07/2026", "31/07/2026");
    ASSERT_EQ(error(sqlf("select depositoinversion(%li)", b)), "");
    relojEn("2026-08-30");
    ASSERT_EQ(error(sqlf("select * from retiroinversion(%li)", a)), "");
    relojEn("");
  }
  void TearDown() override {
    relojEn("");
    InversionBDTest::TearDown();
  }

  // An investment stored as the investment window stores it; answers its id.
  long abre(double capital, double tasa, const char* desde, const char* vence) {
    return std::stol(
        valor(sqlf("select inversionid from spiinversion(%li, 'PF', 1, %m, 0, 0, '%s', '%s', '',"
                   " 0, %m, 0, '', '', 'N', %m, 0, 0)",
                   socioId, capital, desde, vence, tasa, capital)));
  }

  // What the investments report and the deposit summary show on a day:
  // count and sum of the amounts, and each investment's interest.
  std::string reportes(const char* dia) const {
    return valor(
        sqlf("select (select count(*) || ' ' || coalesce(sum(deposito), 0) || ' '"
             "          || coalesce(string_agg(interes::text, ' ' order by deposito desc), '')"
             "          from inversionesxtipo('%s'))"
             " || ' / ' || (select count(*) || ' ' || coalesce(sum(monto), 0) from resumencaptacion('%s', "
             "'0001'))",
             dia, dia));
  }
};

// 05/07: A alone, 34 days run: 20,000.00 x 9 x 34 / 36000 = 170.00; B,
// typed as opened on 01/07, is not paid in yet. 15/07: A 44 days, 220.00;
// B 5 days from its deposit, 10,000.00 x 7.5 x 5 / 36000 = 10.4166 ->
// 10.42. 29/08: A 89 days, 20,000.00 x 9 x 89 / 36000 = 445.00; B matured
// and not paid out is still owed, its 21 days from 10/07 to maturity:
// 10,000.00 x 7.5 x 21 / 36000 = 43.75. 31/08: A was paid out on 30/08.
TEST_F(InversionesALaFechaTest, UnaInversionVaDeSuDepositoASuPago) {
  EXPECT_EQ(reportes("05/07/2026"), "1 20000.00 170.00 / 1 20000.00");
  EXPECT_EQ(reportes("15/07/2026"), "2 30000.00 220.00 10.42 / 2 30000.00");
  EXPECT_EQ(reportes("29/08/2026"), "2 30000.00 445.00 43.75 / 2 30000.00");
  EXPECT_EQ(reportes("31/08/2026"), "1 10000.00 43.75 / 1 10000.00");
}

// The investments opened in a range are those whose money came in then:
// B, typed as opened on 01/07, is listed from its deposit on 10/07, its
// term from then to maturity, 21 days: 10,000.00 x 7.5 x 21 / 36000 =
// 43.75. A opened and was paid in on 01/06: 20,000.00 x 9 x 90 / 36000 =
// 450.00.
TEST_F(InversionesALaFechaTest, LasRealizadasSonLasDeSuDeposito) {
  const char* realizadas =
      "select coalesce(string_agg(concat_ws(' ', fechainversion, deposito, interes), ', ' order by "
      "inversionid),"
      " '') from spsinversiontipo('', '', '%s', '%s', 0)";
  EXPECT_EQ(valor(sqlf(realizadas, "01/06/2026", "30/06/2026")), "2026-06-01 20000.00 450.00");
  EXPECT_EQ(valor(sqlf(realizadas, "01/07/2026", "09/07/2026")), "");
  EXPECT_EQ(valor(sqlf(realizadas, "10/07/2026", "31/07/2026")), "2026-07-10 10000.00 43.75");
}

}  // namespace
