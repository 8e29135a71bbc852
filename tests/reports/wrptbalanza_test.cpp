#include "reports/wrptbalanza.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reportecontable.h"

namespace {

// March 2025 on the demo chart, with the cash account opening at 1,000.00
// and the savings deposits at 2,000.00: three balanced vouchers (800.00 of
// debits and credits) and one cancelled. Grouping digits are the code's
// level (the class 0, "1-01" 1, "1-01-01" 2, a postable account 3).
class RptBalanzaTest : public ReporteContableTest<RptBalanza_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    saldosIniciales({{ctas::caja, "1000"}, {ctas::ahorro, "2000"}},
                    "cardinality(array_remove(string_to_array(rtrim(c.cuentaid), '-'), '00')) - 1");
    directorio(false);
    poliza("2025-03-05", 'D', "A1",
           {{ctas::caja, 500, 0}, {ctas::ahorro, 0, 400}, {ctas::intereses, 0, 100}});
    poliza("2025-03-10", 'D', "A1", {{ctas::bancos, 200, 0}, {ctas::caja, 0, 200}});
    poliza("2025-03-15", 'E', "A1", {{ctas::ahorro, 100, 0}, {ctas::bancos, 0, 100}});
    poliza("2025-03-20", 'D', "A1", {{ctas::caja, 999, 0}, {ctas::ahorro, 0, 999}}, true);
    abre();
    teclea(ventana, "De la Cuenta:", "1");
    teclea(ventana, "A la Cuenta:", "9");
    teclea(ventana, "Ejercicio:", "2025");
    teclea(ventana, "Periodo:", "3");
  }
  void genera() { previsualiza(RptBalanza_Window::ID_CONSULTA); }
};

// Every variant: the totals give debits equal to credits, and each
// account closes on its natural side: the cash account (debit) at 1,000.00
// + 500.00 - 200.00, the savings deposits (credit) at 2,000.00 - 100.00 +
// 400.00. The spreadsheet carries the same figures.
TEST_F(RptBalanzaTest, CadaVarianteCuadraYCierraCadaCuentaSegunSuNaturaleza) {
  struct Variante {
    bool consolidada, acumulada;
    const char* titulo;
  };
  for (const Variante& v : {Variante{false, false, "BALANZA DE COMPROBACION DE SUCURSAL"},
                            Variante{false, true, "BALANZA DE COMPROBACION DE SUCURSAL ACUMULADA"},
                            Variante{true, false, "BALANZA DE COMPROBACION CONSOLIDADO"},
                            Variante{true, true, "BALANZA DE COMPROBACION CONSOLIDADA ACUMULADA"}}) {
    SCOPED_TRACE(v.titulo);
    ventana->getConsolidada()->setCheck(v.consolidada);
    ventana->getAcumulada()->setCheck(v.acumulada);
    genera();
    EXPECT_NE(lineaCon("reporte.txt", v.titulo), "");
    EXPECT_EQ(cuantas("reporte.txt", "ACUMULADA") > 0, v.acumulada);
    const std::string totales = lineaCon("reporte.txt", "TOTALES");
    EXPECT_TRUE(terminaEn(totales, columnas(18, {"800.00", "800.00", " "}))) << totales;
    EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "*Caja general"),
                          columnas(18, {"1,000.00", "500.00", "200.00", "1,300.00"})));
    EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "*Ahorro a la vista"),
                          columnas(18, {"2,000.00", "100.00", "400.00", "2,300.00"})))
        << carpeta.lee("reporte.txt");
    EXPECT_TRUE(
        terminaEn(lineaCon("reporte.csv", "Caja general"), "1000.000000,500.000000,200.000000,1300.000000"));
    EXPECT_TRUE(terminaEn(lineaCon("reporte.csv", "TOTALES"), ",800.000000,800.000000,\"  \" "));
  }
}

// A range of codes: the totals are those of the postable accounts listed,
// the cash account (500.00 / 200.00) and the bank (200.00 / 100.00), not
// the whole chart's 800.00 / 800.00.
TEST_F(RptBalanzaTest, ConRangoLosTotalesSonLosDeLasCuentasListadas) {
  teclea(ventana, "A la Cuenta:", "1-99");
  genera();
  EXPECT_EQ(cuantas("reporte.txt", "Ahorro a la vista"), 0);
  const std::string totales = lineaCon("reporte.txt", "TOTALES");
  EXPECT_TRUE(terminaEn(totales, columnas(18, {"700.00", "300.00", " "}))) << totales;
  EXPECT_TRUE(terminaEn(lineaCon("reporte.csv", "TOTALES"), ",700.000000,300.000000,\"  \" "));
}

// A range at a past period and at today's: the totals are the debits and
// credits of the range's postable accounts in the period, as a query over
// the vouchers gives them (the cancelled one left out) and as worked by
// hand: March 2025 above; today the cash takes 1,234.56 and gives 0.05.
TEST_F(RptBalanzaTest, ConRangoAlPasadoYHoyLosTotalesSonLosDeLosComprobantes) {
  const std::string hoy = valor("select current_date::text");
  poliza(hoy, 'I', "A1", {{ctas::caja, 1234.56, 0}, {ctas::intereses, 0, 1234.56}});
  poliza(hoy, 'E', "A1", {{ctas::ahorro, 0.05, 0}, {ctas::caja, 0, 0.05}});
  struct Caso {
    std::string ejercicio, periodo;
    const char* debe;
    const char* haber;
  };
  const Caso casos[] = {{"2025", "3", "700.00", "300.00"},
                        {valor("select extract(year from current_date)::int::text"),
                         valor("select extract(month from current_date)::int::text"), "1,234.56", "0.05"}};
  teclea(ventana, "A la Cuenta:", "1-99");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ejercicio + "-" + caso.periodo);
    teclea(ventana, "Ejercicio:", caso.ejercicio.c_str());
    teclea(ventana, "Periodo:", caso.periodo.c_str());
    genera();
    const std::string inicio = "make_date(" + caso.ejercicio + ", " + caso.periodo + ", 1)";
    const std::vector<std::vector<std::string>> esperado = filas(
        "select to_char(coalesce(sum(m.debe), 0), 'FM999,999,990.00'),"
        "       to_char(coalesce(sum(m.haber), 0), 'FM999,999,990.00')"
        "  from movipolizas m join polizas p on p.polizaid = m.referencia_pol"
        "  join catalogo_ctas c on c.cuentaid = m.cuentaid"
        " where not p.cancelada and c.tipo_cta = 'A' and rtrim(c.cuentaid) collate \"C\" between '1' and "
        "'1-99'"
        "   and p.fecha >= " +
        inicio + " and p.fecha < " + inicio + " + interval '1 month'");
    ASSERT_EQ(esperado.size(), 1u);
    EXPECT_EQ(esperado[0], (std::vector<std::string>{caso.debe, caso.haber}));
    const std::string totales = lineaCon("reporte.txt", "TOTALES");
    EXPECT_TRUE(terminaEn(totales, columnas(18, {caso.debe, caso.haber, " "}))) << totales;
  }
}

// A full disk: the spreadsheet cannot be written whole, and the run says
// so instead of showing a truncated report.
TEST_F(RptBalanzaTest, DiscoLlenoNoSeAnunciaComoHecho) {
  ASSERT_EQ(symlink("/dev/full", (carpeta.ruta() + "/reporte.csv").c_str()), 0);
  manda(RptBalanza_Window::ID_CONSULTA);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas.front().texto,
            "No se pudo escribir completo el archivo reporte.csv (¿disco lleno?): el reporte no se generó.");
}

// Grouping digit 2: the text lists the levels 0 to 2 (summary accounts
// only here), "bzaacum.csv" level 2 alone; both end with the totals.
TEST_F(RptBalanzaTest, DigitoAgrupadorFiltraHastaElNivelYBzaacumSoloElNivel) {
  teclea(ventana, "Digito Agrupador:", "2");
  genera();
  EXPECT_NE(lineaCon("reporte.txt", " Activo"), "");
  EXPECT_NE(lineaCon("reporte.txt", " Disponibilidades"), "");
  EXPECT_NE(lineaCon("reporte.txt", " Caja "), "");
  EXPECT_EQ(lineaCon("reporte.txt", "Caja general"), "");
  const std::vector<std::string> bza = lineas("bzaacum.csv");
  ASSERT_FALSE(bza.empty());
  EXPECT_EQ(lineaCon("bzaacum.csv", "Disponibilidades"), "");
  EXPECT_NE(lineaCon("bzaacum.csv", "\"'1-01-01-00-00-00-00     \",\"                         Caja\""), "");
  EXPECT_NE(bza.back().find("TOTALES"), std::string::npos);
}

// "Copias" prints the same file as many times as it says; 0 prints
// nothing but still writes the files.
TEST_F(RptBalanzaTest, CopiasDaUnaImpresionPorCopia) {
  ventana->getCopias()->setValue(3);
  manda(RptBalanza_Window::ID_IMPRIME);
  EXPECT_EQ(carpeta.bitacora(3), "lpr\t-l\treporte.txt\nlpr\t-l\treporte.txt\nlpr\t-l\treporte.txt\n");
  std::remove((carpeta.ruta() + "/reporte.txt").c_str());
  std::remove((carpeta.ruta() + "/bitacora").c_str());
  ventana->getCopias()->setValue(0);
  manda(RptBalanza_Window::ID_IMPRIME);
  EXPECT_NE(carpeta.lee("reporte.txt"), "");
  EXPECT_EQ(carpeta.lee("bitacora"), "");
}

// A period outside 1 to 13 is refused before anything is written.
TEST_F(RptBalanzaTest, PeriodoFueraDeRangoSeRechaza) {
  for (const char* periodo : {"0", "14", ""}) {
    SCOPED_TRACE(periodo);
    teclea(ventana, "Periodo:", periodo);
    manda(RptBalanza_Window::ID_CONSULTA);
    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas.front().texto, "El periodo debe estar entre 1 y 13.");
    respuestas.cajas.clear();
    EXPECT_EQ(carpeta.lee("reporte.txt"), "");
  }
}

}  // namespace
