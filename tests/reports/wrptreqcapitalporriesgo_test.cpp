#include "reports/wrptreqcapitalporriesgo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reportecontable.h"
#include "reports/columnasreporte.h"

namespace {

class RptReqCapitalPorRiesgoTest : public ReporteContableTest<RptReqCapitalPorRiesgo_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
    teclea(ventana, "Fecha:", "31/03/2025");
  }
};

TEST(MontoRedondeado, AUnidadesConSeparadoresYBlancoParaCero) {
  // "1234.4999" is rounded once: to cents first it would be 1,234.50 and
  // then 1,235.
  const struct {
    const char* monto;
    const char* texto;
  } casos[] = {{"1234567.80", "1,234,568"}, {"0.00", " "},          {"0.50", "1"},
               {"1234.49", "1,234"},        {"-1500.20", "-1,500"}, {"-0.50", "-1"},
               {"1234.4999", "1,234"},      {"1234.5000", "1,235"}, {"", " "}};
  for (const auto& c : casos) EXPECT_EQ(montoRedondeado(c.monto), c.texto) << c.monto;
}

// The indicator's column: four decimals from the exact value, rounded once
// half away from zero, no thousands separators, a blank when there is none.
TEST(ColumnaCuatroDecimales, RedondeaUnaVezYSinSeparadores) {
  const EscritorReporte escritor({{"Indicador", 16, Formato::Cuatro, 0}}, nullptr, "");
  const struct {
    const char* valor;
    const char* linea;
  } casos[] = {{"21.5686", "         21.5686"},   {"12.5", "         12.5000"},
               {"0", "          0.0000"},         {"2.00005", "          2.0001"},
               {"-2.00005", "         -2.0001"},  {"-0.00004", "          0.0000"},
               {"1234567.1", "    1234567.1000"}, {"", "                "}};
  for (const auto& c : casos) EXPECT_EQ(escritor.lineaDe({c.valor}), c.linea) << c.valor;
}

// The regulator's figures from the balances at the end of the date's
// period: loans 10,000.00 weigh 100% for credit risk, less their reserve
// 400.00 (a contra-asset, credit nature), securities 500.00 a fifth for
// credit risk and whole for market risk, cash nothing: 9,700.00 and
// 500.00. Net capital is the contributions 2,000.00 plus income 300.00
// less expenses 100.00; 2,200.00 / 10,200.00 = 21.5686 %.
TEST_F(RptReqCapitalPorRiesgoTest, RequerimientoDesdeLosSaldos) {
  saldosIniciales({{"1-01-01-01-00-00-00", "1000"},
                   {"1-03-02-01-00-00-00", "10000"},
                   {"1-02-01-01-00-00-00", "500"},
                   {"3-01-01-00-00-00-00", "2000"},
                   {"1-05-01-00-00-00-00", "400"}});
  poliza("2025-03-05", 'I', "A1", {{ctas::caja, 300, 0}, {ctas::intereses, 0, 300}});
  poliza("2025-03-06", 'E', "A1", {{"5-02-00-00-00-00-00", 100, 0}, {ctas::caja, 0, 100}});
  EXPECT_EQ(filas("select monto::text, coalesce(indicador::text, '') from r21('31/03/2025', 'N')"),
            (std::vector<std::vector<std::string>>{{"816.00", "21.5686"},
                                                   {"776.00", ""},
                                                   {"40.00", ""},
                                                   {"9700.00", ""},
                                                   {"500.00", ""},
                                                   {"2200.00", ""},
                                                   {"1384.00", ""}}));
}

// At a past date and at today's, the report prints the credit-weighted
// assets and the net capital a query over the chart and the vouchers
// gives, the reserve (a contra-asset) counting against the loans. By hand:
// at 31/03/2025 the 9,700.00 and 2,200.00 above; today a loan of 3,000.00
// leaves the bank and the reserve grows 150.50 from expenses, in a year
// that opens from the chart again (no close written): 13,000.00 - 550.50 +
// 500.00 / 5 = 12,549.50 and 2,000.00 - 150.50 = 1,849.50, half a unit
// each, printed as 12,550 and 1,850.
TEST_F(RptReqCapitalPorRiesgoTest, AlPasadoYHoyComoLosSaldosDeLosComprobantes) {
  saldosIniciales({{"1-01-01-01-00-00-00", "1000"},
                   {"1-03-02-01-00-00-00", "10000"},
                   {"1-02-01-01-00-00-00", "500"},
                   {"3-01-01-00-00-00-00", "2000"},
                   {"1-05-01-00-00-00-00", "400"}});
  poliza("2025-03-05", 'I', "A1", {{ctas::caja, 300, 0}, {ctas::intereses, 0, 300}});
  poliza("2025-03-06", 'E', "A1", {{"5-02-00-00-00-00-00", 100, 0}, {ctas::caja, 0, 100}});
  const std::string hoy = valor("select current_date::text");
  poliza(hoy, 'D', "A1", {{"1-03-02-01-00-00-00", 3000, 0}, {ctas::bancos, 0, 3000}});
  poliza(hoy, 'D', "A1", {{"5-02-00-00-00-00-00", 150.50, 0}, {"1-05-01-00-00-00-00", 0, 150.50}});
  struct Caso {
    std::string fecha;
    const char* ponderados;
    const char* capital;
  };
  const Caso casos[] = {{"31/03/2025", "9,700", "2,200"},
                        {valor("select to_char(current_date, 'DD/MM/YYYY')"), "12,550", "1,850"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.fecha);
    // Each postable account's balance on the credit side: the chart's
    // opening and the year's vouchers to the end of the date's month.
    const std::string fecha = "to_date('" + caso.fecha + "', 'DD/MM/YYYY')";
    const std::vector<std::vector<std::string>> esperado = filas(
        "with saldos as ("
        "  select c.cuentaid, c.identificacion,"
        "         case c.naturaleza when 'A' then c.saldo_inic_ejer else -c.saldo_inic_ejer end"
        "         + coalesce((select sum(m.haber - m.debe) from movipolizas m"
        "                       join polizas p on p.polizaid = m.referencia_pol"
        "                      where m.cuentaid = c.cuentaid and not p.cancelada"
        "                        and p.fecha >= date_trunc('year', " +
        fecha +
        ")"
        "                        and p.fecha < date_trunc('month', " +
        fecha +
        ") + interval '1 month'), 0)"
        "           as acreedor"
        "    from catalogo_ctas c where c.tipo_cta = 'A')"
        "select to_char(round(sum(-acreedor * case when cuentaid like '1-01-%' then 0"
        "                                           when cuentaid like '1-02-%' then 0.2 else 1 end)"
        "                     filter (where identificacion = '0')), 'FM999,999,990'),"
        "       to_char(round(sum(acreedor) filter (where identificacion in ('2', '3', '4'))), "
        "'FM999,999,990')"
        "  from saldos");
    ASSERT_EQ(esperado.size(), 1u);
    EXPECT_EQ(esperado[0], (std::vector<std::string>{caso.ponderados, caso.capital}));
    teclea(ventana, "Fecha:", caso.fecha.c_str());
    const std::string salida = imprimeEnArchivo(RptReqCapitalPorRiesgo_Window::ID_IMPRIME);
    for (const auto& [concepto, monto] :
         {std::pair<const char*, const std::string&>{"Activos ponderados sujetos a riesgo de credito",
                                                     esperado[0][0]},
          {"Capital neto", esperado[0][1]}})
      EXPECT_NE(salida.find(FXStringFormat("%-125.125s %16s", concepto, monto.c_str()).text()),
                std::string::npos)
          << concepto;
  }
}

// A hundred rows: the page holds 66 between the rules, the rest go on a
// second page under the heading block again; amounts rounded to units,
// the indicator on the first row only.
TEST_F(RptReqCapitalPorRiesgoTest, FilasDeMasSiguenEnOtraPaginaConSuEncabezado) {
  ejecuta(
      "create or replace function r21(p_fecha text, p_consolidado text) "
      "returns table (concepto text, monto numeric, indicador numeric) language sql as $$ "
      "select 'Concepto ' || g || ' de ' || p_fecha || ' ' || p_consolidado, "
      "case g when 1 then 1234567.8 when 2 then 0 else g end, 12.5 from generate_series(1, 100) g $$");
  ventana->getConsolidado()->setCheck(true);
  const std::string salida = imprimeEnArchivo(RptReqCapitalPorRiesgo_Window::ID_IMPRIME);
  EXPECT_EQ(paginas(salida), 2) << salida.substr(0, 3000);
  EXPECT_EQ(salida.find("Concepto 1 de 31/03/2025 S"), salida.rfind("Concepto 1 de 31/03/2025 S"));
  EXPECT_NE(salida.find("1,234,568"), std::string::npos);
  EXPECT_NE(salida.find("12.5000"), std::string::npos);
  EXPECT_EQ(salida.find("12.5000"), salida.rfind("12.5000"));
  EXPECT_NE(salida.find("Concepto 100 de"), std::string::npos);
  int encabezados = 0;
  for (size_t i = salida.find("R21 A 2111"); i != std::string::npos; i = salida.find("R21 A 2111", i + 1))
    ++encabezados;
  EXPECT_EQ(encabezados, 2);
}

// A cancelled print dialog runs nothing.
TEST_F(RptReqCapitalPorRiesgoTest, ImpresionCanceladaNoHaceNada) {
  respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
  manda(RptReqCapitalPorRiesgo_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
