#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "historia/cajaendia.h"

// A loan that goes past due and comes back, each step on its own day
// (tests/historia/conreloj) through the counter: 10,000.00 at 24 %
// (arrears 36 %), 12 monthly instalments from 01/02/2026, granted and paid
// out on 01/01/2026, of a type that moves a loan to past due after 10
// days. Instalment 1 (745.60 of capital, 200.00 of interest) is not paid
// on 01/02: from 12/02 it is more than 10 days overdue. On 20/02 the
// member pays what the counter asks for it; on 01/03 instalment 2 (760.51
// and 185.09) on its day.
namespace {

class DevengoVencidoTest : public CajaEnDiaTest {
protected:
  void SetUp() override {
    CajaEnDiaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update tipoprestamo set diastraspasoavencida = 10 where tipoprestamoid = 'F'");
    enDia("2026-01-01");
    const long prestamo = otorgaPrestamoEn(2026, "F", "PR00000001");
    desembolsa("PR00000001");
    enDia("2026-02-20");
    pagaLoQueDebe(prestamo);
    enDia("2026-03-01");
    paga(prestamo, "760.51", "185.09", "29.61");
    enDia("");
  }

  std::string devengado(const char* fecha) {
    return valor(sqlf("select devengado from posicionprestamos('%s')", fecha));
  }
  std::string porTipo(const char* fecha) {
    return valor(
        sqlf("select concat_ws(' ', vencido, vigente) from srptintdevxtipo('%s') where tipo = 'F'", fecha));
  }
};

// Day by day on the capital pending, 24 % / 36000 a day, so 10,000.00 earn
// 6.6667 a day:
// - 10/02, 9 days overdue, current: 2/01 to 10/02, 40 days, 400,000.00 x
//   24 / 36000 = 266.6667 -> 266.67.
// - 15/02, 14 days overdue, past due: it stopped accruing at the end of
//   11/02, 41 days, 410,000.00 -> 273.3333 -> 273.33, kept as past due.
// - 15/03, current again: the 41 days, 20/02 on 10,000.00 (the payment's
//   capital earns through its day), 21/02 to 1/03 (9 days) on 9,254.40 and
//   2/03 to 15/03 (14 days) on 8,493.89: 410,000.00 + 10,000.00 +
//   83,289.60 + 118,914.46 = 622,204.06 -> 414.8027 -> 414.80, less the
//   200.00 and 185.09 of interest paid: 29.71. The 8 days 12/02 to 19/02,
//   past due at their end, never accrue.
TEST_F(DevengoVencidoTest, ElDevengoSeDetieneMientrasEstaVencido) {
  const struct {
    const char *fecha, *devengado, *porTipo;
  } casos[] = {{"2026-02-10", "266.67", "0 266.67"},
               {"2026-02-15", "273.33", "273.33 0"},
               {"2026-03-15", "29.71", "0 29.71"}};
  for (const auto& c : casos) {
    EXPECT_EQ(devengado(c.fecha), c.devengado) << c.fecha;
    EXPECT_EQ(porTipo(c.fecha), c.porTipo) << c.fecha;
  }
}

}  // namespace
