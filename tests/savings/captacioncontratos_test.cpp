#include <gtest/gtest.h>

#include <string>

#include "cashdesk/cajabd.h"

namespace {

// The counter's member with savings of the product AH, as the manager works.
class CaptacionDeContratosTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    actuaComoGerente();
  }
  // A contract of AH in force from today, open-ended or maturing in 90
  // days, as the contracts window stores it.
  void abreContrato(bool aPlazo) {
    const std::string vence = aPlazo ? "(current_date + 90)::text" : "''";
    ASSERT_EQ(error("select spicontrato(" + std::to_string(socioId) +
                    ", 'AH', current_date::text, 0, '', 1, 0, " + vence + ", 0, 0, 0, 0)"),
              "");
  }
  // The savings the deposit-taking summary lists today: each contract's
  // amount, in contract order.
  std::string montos() {
    return valor(
        "select string_agg(monto::numeric(14,2)::text, ' ' order by numero) from captaciontotal("
        "to_char(current_date, 'DD/MM/YYYY'), '') where tipodeposito = 'Ahorro'");
  }
};

// The member's savings of a product are one balance, whatever contracts of
// it are in force: 100.00 + 250.50 = 350.50, listed once, on the earliest
// contract; a second and a third contract of the product (at term and
// open-ended) show 0.00, or the summary would hold 1,051.50 for the
// member's 350.50.
TEST_F(CaptacionDeContratosTest, ElAhorroDelSocioSeCuentaUnaVez) {
  abreContrato(false);
  ASSERT_EQ(error(registroDe(socioId, R"([{"tipo":"AH","debe":100.00}])")), "");
  ASSERT_EQ(error(registroDe(socioId, R"([{"tipo":"AH","debe":250.50}])")), "");
  EXPECT_EQ(montos(), "350.50");
  abreContrato(true);
  abreContrato(false);
  EXPECT_EQ(montos(), "350.50 0.00 0.00");
}

}  // namespace
