#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "historia/cajaendia.h"

namespace {

// Two loans of 10,000.00 at 24 % (arrears 36 %, VAT 16 %), 12 monthly
// instalments each, made at the counter on their days. PR00000001, granted
// and paid out on 01/01/2025 (instalments from 01/02/2025), paid on
// 10/04/2025 all it owed that day: instalments 1 to 3 whole, their arrears
// included, as the teller's window quotes them. PR00000002, granted and
// paid out on 01/01/2026, paid nothing.
class AdeudosALaFechaTest : public CajaEnDiaTest {
protected:
  void SetUp() override {
    CajaEnDiaTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2025-01-01");
    primero = otorgaPrestamoEn(2025, "F", "PR00000001");
    desembolsa("PR00000001");
    enDia("2025-04-10");
    pagaLoQueDebe(primero);
    enDia("2026-01-01");
    otorgaPrestamoEn(2026, "F", "PR00000002");
    desembolsa("PR00000002");
    enDia("");
  }

  // By hand, from the instalments and the knowledge of what was paid: each
  // instalment due by the day and not paid then owes its capital and
  // interest, arrears of its capital for the days since it fell due at
  // 36 % / 36,000, and 16 % VAT of its interest and of its arrears, each
  // rounded to cents. `pagadas` are the instalments of PR00000001 paid by
  // the day.
  std::string aMano(const std::string& dia, int pagadas) {
    return consulta(
        "select string_agg(f, ', ' order by f) from (select p.referenciaprestamo || ' ' || count(*) || ' ' ||"
        "  max(d.dia - a.fechadepago) || ' ' || sum(a.importeamortizacion) || ' ' || sum(a.interesnormal) || "
        "' ' ||"
        "  sum(round(a.importeamortizacion * (d.dia - a.fechadepago) * 36 / 36000, 2)) || ' ' ||"
        "  sum(round(a.interesnormal * 0.16, 2) +"
        "      round(round(a.importeamortizacion * (d.dia - a.fechadepago) * 36 / 36000, 2) * 0.16, 2)) as f"
        "  from prestamos p join amortizaciones a on a.prestamoid = p.prestamoid"
        "  cross join (select " +
        dia + "::date as dia) d" +
        "  where a.fechadepago <= d.dia and p.fecha_otorga <= d.dia and"
        "    (p.referenciaprestamo <> 'PR00000001' or a.numamortizacion > " +
        std::to_string(pagadas) +
        ")"
        "  group by p.referenciaprestamo) x");
  }

  // The cut-off report's row of each loan, as the manager runs it.
  std::string reporte(const std::string& fecha) const {
    return valor(
        "select string_agg(referenciaprestamo || ' ' || amortvencidas || ' ' || diasatraso || ' ' ||"
        "  capitalvencido || ' ' || interes || ' ' || moratorio || ' ' || iva, ', ' order by "
        "referenciaprestamo)"
        "  from spssaldofechacorte('0000', '9999', '" +
        fecha + "', 0)");
  }

  long primero = 0;
};

// Before the payment the first loan owed instalments 1 and 2; after it,
// 4 and 5 with no arrears left of 1 to 3; today 4 to 12 of the first and
// 1 to 11 of the second. Each day the report equals the hand-made figures.
TEST_F(AdeudosALaFechaTest, LoVencidoEsElDeEseDia) {
  struct Dia {
    std::string fecha, iso;
    int pagadas;
  };
  const Dia dias[] = {
      {"15/03/2025", "'2025-03-15'", 0},
      {"30/06/2025", "'2025-06-30'", 3},
      {valor("select to_char(current_date, 'DD/MM/YYYY')"), "current_date", 3},
  };
  for (const Dia& dia : dias) {
    SCOPED_TRACE(dia.fecha);
    const std::string esperado = aMano(dia.iso, dia.pagadas);
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(reporte(dia.fecha), esperado);
  }
  // The first day worked out on paper from instalments 1 (745.60 capital,
  // 200.00 interest, due 01/02) and 2 (760.51 and 185.09, due 01/03):
  // arrears 745.60 x 42 / 1000 = 31.32 and 760.51 x 14 / 1000 = 10.65; VAT
  // 32.00 + 29.61 + 5.01 + 1.70.
  EXPECT_EQ(reporte("15/03/2025"), "PR00000001 2 42 1506.11 385.09 41.97 68.32");
}

}  // namespace
