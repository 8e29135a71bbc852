#include <gtest/gtest.h>

#include <string>

#include "historia/reloj.h"
#include "reports/reportecaja.h"
#include "reports/wrptmovimientosxfecha.h"

namespace {

// The member's receipts at the counter, each on its day (the cluster's
// clock moved to it): a savings deposit of 100.00 ten days ago; today her
// loan paid out (10,000.00), a deposit of 50.25, a withdrawal of 30.10 and
// a payment of 200.00 of capital on the loan (on a calculation date before
// anything falls due, a prepayment), which are no deposits or withdrawals
// of hers. By hand: up to ten days ago she deposited 100.00 in savings; up
// to today 150.25, and withdrew 30.10.
class ResumenMovimientosALaFechaTest : public ReporteCajaTest<RptMovimientosXFecha_Window> {
protected:
  void SetUp() override {
    ReporteCajaTest::SetUp();
    if (HasFatalFailure()) return;
    relojEn(consulta("select (current_date - 10)::text"));
    registra(socioId, {deposito("AH", 100)});
    relojEn("");
    const long prestamo = otorgaPrestamoEn(2025);
    registra(socioId, {desembolso("PR00000001", 10000)});
    diaDeCalculo("2025-01-15");
    registra(socioId, {deposito("AH", 50.25), retiro("AH", 30.10), pago(prestamo, 200, 0)});
    abre();
  }
  void TearDown() override {
    relojEn("");
    ReporteCajaTest::TearDown();
  }

  // Savings deposits and withdrawals of every member up to the day, from
  // the cash lines: types that keep a balance, loan lines left out.
  std::string aMano(const std::string& dia) {
    return consulta(
        "select sum(m.debe) || '/' || sum(m.haber) from movicaja m join tipomovimiento t on"
        " t.tipomovimientoid = m.tipomovimientoid where m.estatusmovicaja = 'A' and m.prestamoid is null"
        " and t.aplicasaldo = 'S' and m.fecha <= " +
        dia);
  }
};

// At a past date and today the totals line holds that period's savings
// deposits and withdrawals, and nothing under the other two classes.
TEST_F(ResumenMovimientosALaFechaTest, TotalesDeEsePeriodo) {
  struct Dia {
    std::string dia, fecha, deposito, retiro;
  };
  const Dia dias[] = {
      {"current_date - 10", valor("select to_char(current_date - 10, 'DD/MM/YYYY')"), "100.00", "0.00"},
      {"current_date", hoy(), "150.25", "30.10"},
  };
  for (const Dia& d : dias) {
    SCOPED_TRACE(d.fecha);
    ASSERT_EQ(aMano(d.dia), d.deposito + "/" + d.retiro);
    teclea(ventana, "Fecha Inic.:", "01/01/2000");
    teclea(ventana, "Fecha Final:", d.fecha.c_str());
    const std::string texto = imprime();
    const std::string totales =
        FXStringFormat("%-18s %-23.23s %14s %14s %14s %14s %14s %14s\r\n", " ", " ", d.deposito.c_str(),
                       d.retiro.c_str(), "0.00", "0.00", "0.00", "0.00")
            .text();
    EXPECT_NE(texto.find(totales), std::string::npos) << texto;
  }
}

}  // namespace
