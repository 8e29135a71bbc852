#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "savings/inversionbd.h"

namespace {

// Two investments whose deposits were posted at the counter: 20,000.00
// opened 73 days ago and due today, 10,000.00 opened 10 days ago at 7.5 %
// and due in 20 (interest to today 10,000.00 x 7.5 x 10 / 36000 = 20.83;
// the first 20,000.00 x 9.863014 x 73 / 36000 = 400.00).
class InversionesALaFechaTest : public InversionBDTest {
protected:
  void SetUp() override {
    InversionBDTest::SetUp();
    if (HasFatalFailure()) return;
    vencida = inviertePagada(20000, 9.863014, 73);
    inviertePagada(10000, 7.5, 10, 20);
  }

  // What the investments report and the deposit summary show on a day:
  // count and sum of the amounts.
  std::string reportes(const std::string& dia) const {
    return valor("select (select count(*) || ' ' || coalesce(sum(deposito), 0) from inversionesxtipo(" + dia +
                 ")) || ' / ' || (select count(*) || ' ' || coalesce(sum(monto), 0) from resumencaptacion(" +
                 dia + ", '0001'))");
  }

  long vencida = 0;
};

// Held until the capital is paid out: the deposit's own movement, which
// carries the capital paid in, does not end an investment; its payout
// does, from its day on.
TEST_F(InversionesALaFechaTest, UnaInversionSigueHastaQueSePagaSuCapital) {
  const std::string hoy = "to_char(current_date, 'DD/MM/YYYY')";
  const std::string ayer = "to_char(current_date - 1, 'DD/MM/YYYY')";
  EXPECT_EQ(reportes(hoy), "2 30000.00 / 2 30000.00");
  EXPECT_EQ(
      valor("select string_agg(interes::text, ' ' order by deposito) from inversionesxtipo(" + hoy + ")"),
      "20.83 400.00");
  ASSERT_EQ(error(sqlf("select * from retiroinversion(%li)", vencida)), "");
  EXPECT_EQ(reportes(hoy), "1 10000.00 / 1 10000.00");
  EXPECT_EQ(reportes(ayer), "2 30000.00 / 2 30000.00");
}

}  // namespace
