#include "reports/wrptanexocatalogo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// March 2025: the cash account (debit-natured) opens at 1,000.00 and moves
// +500.00 -200.00; the savings deposits (credit-natured) open at 2,000.00
// and move -100.00 +400.00; income takes 100.00 and the bank nets 100.00.
class RptAnexoCatalogoTest : public ReporteContableTest<RptAnexoCatalogo_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    saldosIniciales({{ctas::caja, "1000"}, {ctas::ahorro, "2000"}});
    poliza("2025-03-05", 'D', "A1",
           {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 400}, {ctas::intereses, 0, 100}});
    poliza("2025-03-10", 'D', "A1", {{ctas::bancos, 200, 0}, {ctas::caja, 0, 200}});
    poliza("2025-03-15", 'E', "A1", {{ctas::ahorro, 100, 0}, {ctas::bancos, 0, 100}});
    abre();
    teclea(ventana, "De la Cuenta:", "1");
    teclea(ventana, "A la Cuenta:", "9");
    teclea(ventana, "Ejercicio:", "2025");
    teclea(ventana, "Periodo:", "3");
  }
};

// The month's movement and the balance stand on the debit side, a
// credit-natured account's negative; the totals add up the postable
// accounts' figures, the server's own totals row never shown, and are the
// check figure: the movements balance (0.00), the openings do not
// (1,000.00 - 2,000.00). The spreadsheet opens with its header.
TEST_F(RptAnexoCatalogoTest, MensualYAcumuladoSonCargosMenosAbonos) {
  previsualiza(RptAnexoCatalogo_Window::ID_CONSULTA);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "*Caja general"), columnas(15, {"300.00", "1,300.00"})));
  EXPECT_TRUE(
      terminaEn(lineaCon("reporte.txt", "*Ahorro a la vista"), columnas(15, {"-300.00", "-2,300.00"})))
      << lineaCon("reporte.txt", "*Ahorro a la vista");
  EXPECT_EQ(cuantas("reporte.txt", "TOTALES"), 0);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Totales"), columnas(15, {"0.00", "-1,000.00"})))
      << lineaCon("reporte.txt", "Totales");
  EXPECT_EQ(lineas("reporte.csv").front(), "\"Cuenta\",\"Nombre\",\"Tipo\",\"Mensual\",\"Acumulado\"");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.csv", "Ahorro a la vista"), "\" A\",-300.000000,-2300.000000 "));
}

// At a past period and at today's, over assets and liabilities alone
// (income left out, so the range does not balance), the totals are the
// check figure a query over the vouchers gives: the period's debits −
// credits of the postable accounts of the range, and their openings (a
// credit-natured one negative) plus the year's debits − credits to the
// period's end. An earlier period's voucher and a cancelled one count only
// where they should.
TEST_F(RptAnexoCatalogoTest, TotalesAlPasadoYHoySonLaCifraDeControl) {
  const std::string hoy = valor("select current_date::text");
  poliza("2025-02-10", 'D', "A1", {{ctas::bancos, 250.25, 0}, {ctas::intereses, 0, 250.25}});
  poliza("2025-03-20", 'D', "A1", {{ctas::caja, 999, 0}, {ctas::ahorro, 0, 999}}, true);
  poliza(hoy, 'I', "A1", {{ctas::caja, 1234.56, 0}, {ctas::intereses, 0, 1234.56}});
  poliza(hoy, 'E', "A1", {{ctas::ahorro, 0.05, 0}, {ctas::caja, 0, 0.05}});
  // By hand: March 2025 moves the cash +300.00, the bank +100.00 and the
  // deposits -300.00, on openings of 1,000.00 - 2,000.00 and February's
  // +250.25; today moves the cash +1,234.51 and the deposits +0.05.
  struct Caso {
    std::string ejercicio, periodo;
    const char* mensual;
    const char* acumulado;
  };
  const Caso casos[] = {{"2025", "3", "100.00", "-649.75"},
                        {valor("select extract(year from current_date)::int::text"),
                         valor("select extract(month from current_date)::int::text"), "1,234.56", "234.56"}};
  teclea(ventana, "A la Cuenta:", "2-99");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ejercicio + "-" + caso.periodo);
    teclea(ventana, "Ejercicio:", caso.ejercicio.c_str());
    teclea(ventana, "Periodo:", caso.periodo.c_str());
    previsualiza(RptAnexoCatalogo_Window::ID_CONSULTA);
    const std::string inicio = "make_date(" + caso.ejercicio + ", " + caso.periodo + ", 1)";
    const std::vector<std::vector<std::string>> esperado = filas(
        "with movimiento as ("
        "  select m.cuentaid, sum(m.debe - m.haber) filter (where p.fecha >= " +
        inicio +
        ") as mes,"
        "         sum(m.debe - m.haber) as anio"
        "    from movipolizas m join polizas p on p.polizaid = m.referencia_pol"
        "   where not p.cancelada and p.fecha >= make_date(" +
        caso.ejercicio +
        ", 1, 1)"
        "     and p.fecha < " +
        inicio +
        " + interval '1 month'"
        "   group by m.cuentaid)"
        "select to_char(coalesce(sum(x.mes), 0), 'FM999,999,990.00'),"
        "       to_char(sum(case c.naturaleza when 'D' then c.saldo_inic_ejer else -c.saldo_inic_ejer end"
        "                   + coalesce(x.anio, 0)), 'FM999,999,990.00')"
        "  from catalogo_ctas c left join movimiento x on x.cuentaid = c.cuentaid"
        " where c.tipo_cta = 'A' and rtrim(c.cuentaid) collate \"C\" between '1' and '2-99'");
    ASSERT_EQ(esperado.size(), 1u);
    EXPECT_EQ(esperado[0], (std::vector<std::string>{caso.mensual, caso.acumulado}));
    const std::string totales = lineaCon("reporte.txt", "Totales");
    EXPECT_TRUE(terminaEn(totales, columnas(15, {esperado[0][0].c_str(), esperado[0][1].c_str()})))
        << totales;
  }
}

}  // namespace
