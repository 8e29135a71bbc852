#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "historia/prestamosde2026.h"

// The member's loans of 2026 (historia/prestamosde2026.h) read at past
// dates and today.
namespace {

class PosicionALaFechaTest : public PrestamosDe2026Test {
protected:
  // Each loan's row of the cut-off report: balance, instalments due,
  // days, overdue capital, interest, arrears and VAT.
  std::string corte(const std::string& fecha) const {
    return valor(
        "select string_agg(concat_ws(' ', referenciaprestamo, saldo, amortvencidas, diasatraso, "
        "capitalvencido,"
        "  interes, moratorio, iva), ', ' order by referenciaprestamo)"
        "  from spssaldofechacorte('0000', '9999', '" +
        fecha + "', 0)");
  }
};

// 31/01: nothing due yet, every loan lent owes its whole amount. 15/03: the
// loan up to date owes nothing; the one paid ahead owes instalment 2 for
// 14 days (arrears 760.51 x 14 x 36 / 36000 = 10.6471 -> 10.65, VAT
// 29.61 + 1.70); the unpaid one instalment 1 for 42 days (745.60 x 42 x
// 0.001 = 31.3152 -> 31.32) and 2 (10.65), VAT 32.00 + 5.01 + 29.61 + 1.70.
// 31/03: PR00000003 is written off and gone; PR00000002 owes instalment 2
// for 30 days (760.51 x 30 x 0.001 = 22.8153 -> 22.82, VAT 29.61 + 3.65).
TEST_F(PosicionALaFechaTest, ElCorteAplicaLosPagosComoElPrestamo) {
  EXPECT_EQ(corte("31/01/2026"),
            "PR00000001 10000.00 0 0 0.00 0.00 0.00 0.00, PR00000002 10000.00 0 0 0.00 0.00 0.00 0.00, "
            "PR00000003 10000.00 0 0 0.00 0.00 0.00 0.00");
  EXPECT_EQ(corte("15/03/2026"),
            "PR00000001 8493.89 0 0 0.00 0.00 0.00 0.00, PR00000002 7254.40 1 14 760.51 185.09 10.65 31.31, "
            "PR00000003 10000.00 2 42 1506.11 385.09 41.97 68.32");
  EXPECT_EQ(valor("select string_agg(referenciaprestamo, ' ' order by referenciaprestamo)"
                  " from spssaldofechacorte('0000', '9999', '15/03/2026', 1)"),
            "PR00000002 PR00000003")
      << "solo los vencidos";
  EXPECT_EQ(corte("31/03/2026"),
            "PR00000001 8493.89 0 0 0.00 0.00 0.00 0.00, PR00000002 7254.40 1 30 760.51 185.09 22.82 33.26");
}

// Today, what the history gives is what the counter charges, for the
// loans in the portfolio: the written-off one and the one never paid out
// have no position.
TEST_F(PosicionALaFechaTest, HoyEsLoQueCobraLaCaja) {
  EXPECT_EQ(valor("select string_agg(x.referenciaprestamo, ' ' order by x.prestamoid)"
                  " from posicionprestamos(current_date) x"),
            "PR00000001 PR00000002");
  EXPECT_EQ(valor("select string_agg(concat_ws(' ', x.saldo, x.vencidas, x.diasatraso, x.capitalvencido,"
                  "  x.interesvencido, x.moratorio, x.iva), ', ' order by x.prestamoid)"
                  " from posicionprestamos(current_date) x"),
            consulta("select string_agg(concat_ws(' ', p.saldoprestamo, coalesce(d.amortizacion, 0),"
                     "  coalesce(d.diasint, 0), coalesce(d.capital, 0), coalesce(d.interes, 0),"
                     "  coalesce(d.moratorio, 0), coalesce(d.iva, 0)), ', ' order by p.prestamoid)"
                     " from prestamos p left join calculopagos(current_date) d on d.prestamoid = p.prestamoid"
                     " where p.referenciaprestamo in ('PR00000001', 'PR00000002')"));
}

// The portfolio at a date is what the books' portfolio account holds on
// it. 31/01: the three payouts, 30,000.00 (PR00000004 was never lent).
// 15/03: less the capital paid, 745.60 + 2,745.60 + 760.51 = 4,251.71:
// 25,748.29. 31/03: less PR00000003's 10,000.00 written off: 15,748.29.
TEST_F(PosicionALaFechaTest, LaCarteraEsLaDelLibroEnCadaFecha) {
  const char* cartera = "select cartera from spscarteraxtipo('%s') where finalidad = 'TOTALES'";
  const struct {
    const char *dia, *fecha, *esperado;
  } casos[] = {{"31/01/2026", "2026-01-31", "30000.00"},
               {"15/03/2026", "2026-03-15", "25748.29"},
               {"31/03/2026", "2026-03-31", "15748.29"}};
  for (const auto& c : casos) {
    EXPECT_EQ(valor(sqlf(cartera, c.dia)), c.esperado) << c.dia;
    EXPECT_EQ(libro(c.fecha), c.esperado) << c.dia;
  }
  EXPECT_EQ(valor("select prestamos from prestamosconsaldo('31/03/2026')"), "2");
}

// Each loan sits under the type it had on the date: PR00000001 under "F"
// on 31/01 and under "I" from 10/03. 15/03: "F" holds PR00000002 and
// PR00000003, 7,254.40 + 10,000.00 = 17,254.40, and their interest, both
// past due (142.08 + 206.67 = 348.75); "I" PR00000001's 8,493.89 and its
// 73.60 current.
TEST_F(PosicionALaFechaTest, CadaPrestamoVaEnElTipoQueTeniaEseDia) {
  const char* subtotales =
      "select string_agg(concat_ws(' ', rtrim(tipoprestamoid), saldo), ', ' order by tipoprestamoid)"
      " from spsprestamoxtipo('%s', 0) where essubtotal = 1";
  EXPECT_EQ(valor(sqlf(subtotales, "31/01/2026")), "F 30000.00");
  EXPECT_EQ(valor(sqlf(subtotales, "15/03/2026")), "F 17254.40, I 8493.89");
  EXPECT_EQ(valor("select string_agg(concat_ws(' ', tipo, cartera), ', ' order by tipo)"
                  " from spscarteraxtipo('15/03/2026') where finalidad = 'CONSUMO'"),
            "Pagos fijos 17254.40, Saldos insolutos 8493.89");
  EXPECT_EQ(valor("select string_agg(concat_ws(' ', tipo, vencido, vigente), ', ' order by tipo)"
                  " from srptintdevxtipo('15/03/2026') where tipo in ('F', 'I')"),
            "F 348.75 0, I 0 73.60");
}

// The portfolio by band on 15/03: 0 days (1 %), 14 days (8-30, 15 %) and
// 42 days (31-60, 30 %): reserves 84.94, 1,088.16 and 3,000.00. On 31/01
// all 30,000.00 are in the first band, reserve 300.00.
TEST_F(PosicionALaFechaTest, LaCarteraPorBandasCuentaLosPrestamosAlDia) {
  const char* bandas =
      "select concat_ws(' ', cartera, r0, r1_7, r8_30, r31_60) from %s('%s') where finalidad = 'TOTALES'";
  EXPECT_EQ(valor(sqlf(bandas, "spscarteraxtipo", "15/03/2026")), "25748.29 8493.89 0 7254.40 10000.00");
  EXPECT_EQ(valor(sqlf(bandas, "spsreservaxtipo", "15/03/2026")), "4173.10 84.94 0 1088.16 3000.00");
  EXPECT_EQ(valor(sqlf(bandas, "spscarteraxtipo", "31/01/2026")), "30000.00 30000.00 0 0 0");
  EXPECT_EQ(valor(sqlf(bandas, "spsreservaxtipo", "31/01/2026")), "300.00 300.00 0 0 0");
}

// The loans by type and the credit summary read the balance and the dues
// of the day, not today's.
TEST_F(PosicionALaFechaTest, TipoYResumenSonDeEseDia) {
  EXPECT_EQ(valor("select sum(saldo) from spsprestamoxtipo('15/03/2026', 1) where essubtotal = 1"),
            "25748.29");
  EXPECT_EQ(
      valor("select string_agg(concat_ws(' ', referencia, capvigente, capvencido, interesvencido, diasmora,"
            "  ultimoabono), ', ' order by referencia) from spsresumenprestamos('15/03/2026', '0001')"),
      "PR00000001 8493.89 0.00 0.00 0 2026-03-01, PR00000002 6493.89 760.51 185.09 14 2026-02-01, "
      "PR00000003 8493.89 1506.11 385.09 42");
}

// Interest accrued and not collected, day by day on the capital pending
// (24 % / 36000 a day). 31/01: 10,000.00 x 30 days = 200.00 each. 15/03:
// PR00000001 10,000.00 x 31 + 9,254.40 x 28 + 8,493.89 x 14 = 688,036.66
// -> 458.69, less 385.09 collected = 73.60. The type moves a loan to past
// due after 0 days, and a loan past due at the end of a day accrues
// nothing on it: PR00000002, owing instalment 2 from 02/03, 10,000.00 x 31
// + 7,254.40 x 28 = 513,123.20 -> 342.08, less 200.00 = 142.08;
// PR00000003, owing instalment 1 from 02/02, 10,000.00 x 31 -> 206.67.
// Their interest is past due.
TEST_F(PosicionALaFechaTest, ElInteresDevengadoNoReiniciaConCadaPago) {
  EXPECT_EQ(valor("select string_agg(x.devengado::text, ' ' order by x.prestamoid)"
                  " from posicionprestamos('2026-01-31') x"),
            "200.00 200.00 200.00");
  EXPECT_EQ(valor("select string_agg(x.devengado::text, ' ' order by x.prestamoid)"
                  " from posicionprestamos('2026-03-15') x"),
            "73.60 142.08 206.67");
  EXPECT_EQ(valor("select concat_ws(' ', vencido, vigente) from srptintdevxtipo('15/03/2026')"
                  " where descripcion = 'Totales ........'"),
            "348.75 73.60");
}

// The member is active on 31/01, nothing due yet, and not on 15/03, when
// two of its loans owe an instalment past due.
TEST_F(PosicionALaFechaTest, ElSocioActivoEsElDeEseDia) {
  EXPECT_EQ(valor("select string_agg(clavesocio, ' ') from spsocioactivo('31/01/2026')"), "0001");
  EXPECT_EQ(valor("select count(*) from spsocioactivo('15/03/2026')"), "0");
}

// The pre-closing of a past date, run after the later payments, records the
// loans as they stood on it. 31/01: every loan owes its 10,000.00, nothing
// due, interest accrued 200.00. 15/03 (period March): the figures of the
// cut-off above, the accrued interest of the day (73.60, 142.08, 206.67),
// under "mayor" once past the type's 0 days, and the capital and interest
// PR00000001 paid on 01/03. The last instalment PR00000002 paid whole is
// its last one (01/01/2027), paid off by the 2,000.00 ahead.
TEST_F(PosicionALaFechaTest, ElPrecierreDeUnaFechaPasadaEsElDeEseDia) {
  const char* filas =
      "select string_agg(concat_ws(' ', p.referenciaprestamo, c.saldoprestamo, c.diasvencidos, "
      "c.noamorvencidas,"
      "  c.saldovencidomenoravencido + c.saldovencidomayoravencido, c.saldovencidomayoravencido,"
      "  c.interesdevmormenor + c.interesdevmormayor,"
      "  c.interesdevengadomenoravencido + c.interesdevengadomayoravencido, c.pagocapitalenperiodo,"
      "  c.pagointeresenperiodo, c.fechaultamorpagada, c.ultimoabono), ', ' order by p.referenciaprestamo)"
      " from precorte c join prestamos p on p.prestamoid = c.prestamoid where c.periodo = %i";
  EXPECT_EQ(valor("select precierre('31/01/2026')"), "1");
  EXPECT_EQ(valor(sqlf(filas, 1)),
            "PR00000001 10000.00 0 0 0.00 0.00 0.00 200.00 0.00 0.00, "
            "PR00000002 10000.00 0 0 0.00 0.00 0.00 200.00 0.00 0.00, "
            "PR00000003 10000.00 0 0 0.00 0.00 0.00 200.00 0.00 0.00");
  EXPECT_EQ(valor("select precierre('15/03/2026')"), "1");
  EXPECT_EQ(valor(sqlf(filas, 3)),
            "PR00000001 8493.89 0 0 0.00 0.00 0.00 73.60 760.51 185.09 2026-03-01 2026-03-01, "
            "PR00000002 7254.40 14 1 760.51 760.51 10.65 142.08 0.00 0.00 2027-01-01 2026-02-01, "
            "PR00000003 10000.00 42 2 1506.11 1506.11 41.97 206.67 0.00 0.00");
}

// The member consultation lists the loans with the balance each had on the
// date, under the type it had: the three whole on 31/01, the payments of
// February and March counted on 15/03, PR00000001 moved to "I"; on 31/03
// the written-off loan is gone.
TEST_F(PosicionALaFechaTest, LaConsultaDelSocioDaLosSaldosDeEseDia) {
  const char* prestamos =
      "select regexp_replace(substring(consulta from 'Prestamos con saldo:\\n(.*)$'), ' +', ' ', 'g')"
      " from consultasocio('0001', '%s')";
  EXPECT_EQ(valor(sqlf(prestamos, "31/01/2026")),
            " PR00000001 F 10,000.00\n PR00000002 F 10,000.00\n PR00000003 F 10,000.00\n");
  EXPECT_EQ(valor(sqlf(prestamos, "15/03/2026")),
            " PR00000001 I 8,493.89\n PR00000002 F 7,254.40\n PR00000003 F 10,000.00\n");
  EXPECT_EQ(valor(sqlf(prestamos, "31/03/2026")), " PR00000001 I 8,493.89\n PR00000002 F 7,254.40\n");
}

// The recovery lists what each payment collected under the type the loan
// had on the payment's day: PR00000001's two payments (capital 745.60 +
// 760.51 = 1,506.11, interest 200.00 + 185.09 = 385.09, VAT 32.00 + 29.61
// = 61.61) were made under "F", before its move to "I" on 10/03; the
// books credited "F"'s accounts with them. PR00000002's one payment:
// 2,745.60, 200.00, 32.00.
TEST_F(PosicionALaFechaTest, LaRecuperacionVaEnElTipoDelDiaDelPago) {
  EXPECT_EQ(
      valor(
          "select string_agg(concat_ws(' ', referenciaprestamo, tipoprestamoid, capital, interes, iva), ', '"
          " order by referenciaprestamo) from sprecuperacion('01/01/2026', '31/03/2026', '0000', '9999')"
          " where referenciaprestamo <> 'TOTALES'"),
      "PR00000001 F 1506.11 385.09 61.61, PR00000002 F 2745.60 200.00 32.00");
}

}  // namespace
