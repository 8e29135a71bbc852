#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "historia/cajaendia.h"

namespace {

// Three loans of 10,000.00 at 24 % (12 monthly instalments from 1
// February, instalment 1 745.60 of capital, 200.00 of interest and 32.00 of
// VAT) made at the counter on their days. PR00000001 and PR00000002 are
// granted and paid out on 01/01/2025; on 01/02/2025 PR00000001 pays 1,000.00
// of capital (instalment 1 and 254.40 ahead) and PR00000002 is settled
// (its 10,000.00 of capital). PR00000003 is granted and paid out on
// 01/01/2026. On 31/01/2025 the portfolio held 10,000.00 + 10,000.00 =
// 20,000.00 in two loans; on 30/06/2025 9,000.00 in one; today 9,000.00 +
// 10,000.00 = 19,000.00 in two.
class ReportesALaFechaTest : public CajaEnDiaTest {
protected:
  void SetUp() override {
    CajaEnDiaTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2025-01-01");
    const long primero = otorgaPrestamoEn(2025, "F", "PR00000001");
    const long segundo = otorgaPrestamoEn(2025, "F", "PR00000002");
    desembolsa("PR00000001");
    desembolsa("PR00000002");
    enDia("2025-02-01");
    paga(primero, "1000.00", "200.00", "32.00");
    paga(segundo, "10000.00", "200.00", "32.00");
    enDia("2026-01-01");
    otorgaPrestamoEn(2026, "F", "PR00000003");
    desembolsa("PR00000003");
    enDia("");
  }
};

// The portfolio by type, the credit summary and the cut-off report each
// add up to that day's capital and loans, which the books' portfolio
// account holds, at past dates and today.
TEST_F(ReportesALaFechaTest, CadaReporteSumaElCapitalDeEseDia) {
  struct Dia {
    std::string fecha, iso, esperado;
  };
  const Dia dias[] = {
      {"31/01/2025", "2025-01-31", "20000.00/2"},
      {"30/06/2025", "2025-06-30", "9000.00/1"},
      {valor("select to_char(current_date, 'DD/MM/YYYY')"), valor("select current_date"), "19000.00/2"},
  };
  for (const Dia& dia : dias) {
    SCOPED_TRACE(dia.fecha);
    EXPECT_EQ(libro(dia.iso), dia.esperado.substr(0, dia.esperado.find('/')));
    EXPECT_EQ(valor("select (select cartera from spscarteraxtipo('" + dia.fecha +
                    "') where finalidad = 'TOTALES') || '/' || (select prestamos from prestamosconsaldo('" +
                    dia.fecha + "'))"),
              dia.esperado);
    EXPECT_EQ(valor("select sum(capvigente + capvencido) || '/' || count(*) from spsresumenprestamos('" +
                    dia.fecha + "', '0001')"),
              dia.esperado);
    EXPECT_EQ(valor("select sum(saldo) || '/' || count(*) from spssaldofechacorte('0000', '9999', '" +
                    dia.fecha + "', 0)"),
              dia.esperado);
  }
  EXPECT_EQ(valor("select string_agg(referenciaprestamo || ' ' || saldo, ', ' order by referenciaprestamo)"
                  " from spssaldofechacorte('0000', '9999', '31/01/2025', 0)"),
            "PR00000001 10000.00, PR00000002 10000.00")
      << "el prestamo liquidado despues sigue en el corte de ese dia";
}

// The portfolio by type is what the ledger's portfolio accounts hold,
// PROCAMPO loans included: the demo's, loaded on 01/03/2025 (the PROCAMPO
// window's grant of 7,704.00 on 10/02/2025, due on 11/04/2025, handed over
// that day by the bank window's cheque, debiting the portfolio account the
// loans share). 09/02: PR00000001's 9,000.00 alone. 28/02: 9,000.00 +
// 7,704.00 = 16,704.00 in two credits, both current. 01/05: the PROCAMPO
// loan unpaid 20 days past its due date (11/04 to 01/05), so its 7,704.00
// is in the 8-30 range and reserves 15 %: 1,155.60.
TEST_F(ReportesALaFechaTest, LaCarteraPorTipoCuentaElProcampoComoElLibro) {
  enDia("2025-03-01");
  ejecutaAdmin(
      "select spitipomovibanco('02', 'Cheque', '-');"
      "select spibanco('0147852369', 'BBVA', '2025-01-01', 0, 0, 0, '1-01-02-01-00-00-00', 'GE', 1201);");
  ejecutaArchivo("db/demo/58-procampo.sql");
  enDia("");
  struct Dia {
    std::string fecha, iso, libro, cartera, procampo;
  };
  const Dia dias[] = {
      {"09/02/2025", "2025-02-09", "9000.00", "9000.00/1", ""},
      {"28/02/2025", "2025-02-28", "16704.00", "16704.00/2", "7704.00 7704.00 0.00 77.04"},
      {"01/05/2025", "2025-05-01", "16704.00", "16704.00/2", "7704.00 0.00 7704.00 1155.60"},
  };
  for (const Dia& dia : dias) {
    SCOPED_TRACE(dia.fecha);
    EXPECT_EQ(libro(dia.iso), dia.libro);
    EXPECT_EQ(valor("select (select cartera from spscarteraxtipo('" + dia.fecha +
                    "') where finalidad = 'TOTALES') || '/' || (select prestamos from prestamosconsaldo('" +
                    dia.fecha + "'))"),
              dia.cartera);
    EXPECT_EQ(
        valor("select coalesce((select concat_ws(' ', c.cartera, c.r0::numeric(14,2), c.r8_30::numeric(14,2),"
              " r.cartera)"
              " from spscarteraxtipo('" +
              dia.fecha + "') c join spsreservaxtipo('" + dia.fecha +
              "') r using (finalidad, tipo) where finalidad = 'PROCAMPO'), '')"),
        dia.procampo);
  }
}

}  // namespace
