#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "loans/prestamobd.h"

namespace {

// Three loans of 10,000.00 seen on 30/06/2025 and today. The first, granted
// 01/01/2025, paid 1,000.00 of capital on 01/02/2025 and 2,500.00 on
// 01/09/2025; the second, granted the same day, was settled on 15/08/2025;
// the third was granted on 01/01/2026. On 30/06/2025 the portfolio held
// 9,000.00 + 10,000.00 = 19,000.00 in two loans; today 6,500.00 +
// 10,000.00 = 16,500.00 in two.
class ReportesALaFechaTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO')");
    const long primero = otorgaPrestamoEn(2025, "F", "PR00000001");
    const long segundo = otorgaPrestamoEn(2025, "F", "PR00000002");
    otorgaPrestamoEn(2026, "F", "PR00000003");
    paga(primero, 1000, "2025-02-01");
    paga(primero, 2500, "2025-09-01");
    paga(segundo, 10000, "2025-08-15");
  }

  // A payment of capital on the date, as the cash desk records it: its
  // history row and the loan's balance.
  void paga(long prestamo, int capital, const char* fecha) const {
    ejecuta(
        sqlf("insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo,"
             "  tipopagoprestamo, capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo,"
             "  otrospagoprestamo, ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago,"
             "  fechapagoanterior)"
             "  select 0, prestamoid, '1', 'CA', 'N', %i, 0, 0, 0, 0, tasa_normal, tasa_moratoria, '%s', "
             "fecha_otorga"
             "  from prestamos where prestamoid = %li;"
             "update prestamos set saldoprestamo = saldoprestamo - %i, fechaultimopago = '%s' where "
             "prestamoid = %li;",
             capital, fecha, prestamo, capital, fecha, prestamo));
  }

  // By hand, from the grants and the payments alone: each loan granted by
  // the day owes its amount less the capital paid up to it.
  std::string aMano(const std::string& iso) const {
    return valor(
        "select sum(x.saldo) || '/' || count(*) from (select p.montoprestamo - coalesce((select"
        " sum(q.capitalpagoprestamo) from pagoprestamo q where q.prestamoid = p.prestamoid and q.fechapago "
        "<= '" +
        iso + "'), 0) as saldo from prestamos p where p.fecha_otorga <= '" + iso + "') x where x.saldo > 0");
  }
};

// The portfolio by type, the credit summary and the cut-off report each
// add up to that day's capital and loans, at a past date and today.
TEST_F(ReportesALaFechaTest, CadaReporteSumaElCapitalDeEseDia) {
  struct Dia {
    std::string fecha, iso, esperado;
  };
  const Dia dias[] = {
      {"30/06/2025", "2025-06-30", "19000.00/2"},
      {valor("select to_char(current_date, 'DD/MM/YYYY')"), valor("select current_date"), "16500.00/2"},
  };
  for (const Dia& dia : dias) {
    SCOPED_TRACE(dia.fecha);
    ASSERT_EQ(aMano(dia.iso), dia.esperado);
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
                  " from spssaldofechacorte('0000', '9999', '30/06/2025', 0)"),
            "PR00000001 9000.00, PR00000002 10000.00")
      << "el prestamo liquidado despues sigue en el corte de ese dia";
}

}  // namespace
