#include "reports/wrptreqcapitalporriesgo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportecontable.h"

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

// The regulator's figures from the balances at the end of the date's
// period: loans 10,000.00 weigh 100% for credit risk, less their reserve
// 400.00 (a contra-asset, credit nature), securities 500.00 a fifth for
// credit risk and whole for market risk, cash nothing: 9,700.00 and
// 500.00. Net capital is the contributions 2,000.00 plus income 300.00
// less expenses 100.00; 2,200.00 / 10,200.00 = 21.5686 %.
TEST_F(RptReqCapitalPorRiesgoTest, RequerimientoDesdeLosSaldos) {
  ejecuta(
      "update catalogo_ctas set saldo_inic_ejer = case cuentaid when '1-01-01-01-00-00-00' then 1000 "
      "when '1-03-02-01-00-00-00' then 10000 when '1-02-01-01-00-00-00' then 500 "
      "when '3-01-01-00-00-00-00' then 2000 when '1-05-01-00-00-00-00' then 400 else 0 end");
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
