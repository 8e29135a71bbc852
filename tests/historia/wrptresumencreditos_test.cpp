#include "reports/wrptresumencreditos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/parametros.h"
#include "historia/prestamosde2026.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

const char* const kEncabezado =
    "sucursal,finalidad,referencia,clavesocio,nombre,fechacierre,cap.vigente,cap.venc.,interes vig.,"
    "interes venc.,monto,tasa,amortizaciones,otorgamiento,vencimiento,ult.abo.,reciprocidad,dias mora.,"
    "dias por vencer\n";

// The member's loans of 2026 (historia/prestamosde2026.h) summed up at
// past dates, exported for a spreadsheet.
class RptResumenCreditosTest : public ReporteBDTest<RptResumenCreditos_Window, PrestamosDe2026Test> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    std::snprintf(gsucid, sizeof gsucid, "%s", "0001");
    abre();
  }
  std::string exporta(const char* fecha) {
    teclea(ventana, "Fecha:", fecha);
    manda(RptResumenCreditos_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.csv");
  }
  // The loan's row from its date on, "sin fila" when it has none.
  static std::string fila(const std::string& csv, const char* referencia) {
    const size_t inicio = csv.find(referencia);
    if (inicio == std::string::npos) return "sin fila";
    const size_t desde = csv.find(",2026-", inicio);
    return csv.substr(desde + 1, csv.find('\n', inicio) - desde - 1);
  }
};

// Capital current and overdue, interest accrued and overdue, the last
// payment, days overdue and days to maturity (01/01/2027) at two dates.
// 31/01: each loan owes its 10,000.00, nothing due, 30 days of interest
// (10,000.00 x 24 % / 360 x 30 = 200.00), 335 days to go. 15/03 (292
// days to go): PR00000001, up to date, 8,493.89 and the interest accrued
// since its payout less what it paid (10,000.00 x 31 + 9,254.40 x 28 +
// 8,493.89 x 14 = 688,037.66 x 24 / 36000 = 458.69 - 385.09 = 73.60);
// PR00000002 owes instalment 2 (760.51 and 185.09 of interest) for 14
// days, the rest of its 7,254.40 current; PR00000003 instalments 1 and 2
// (1,506.11 and 200.00 + 185.09) for 42 days. A loan past due accrues
// nothing current. PR00000004, never paid out, is at no date; on 31/03
// PR00000003, written off on 20/03, is gone.
TEST_F(RptResumenCreditosTest, CadaPrestamoComoEstabaEseDia) {
  const struct {
    const char* fecha;
    const char *primero, *segundo, *tercero;
  } casos[] = {
      {"31/01/2026",
       "2026-01-31,10000.000000,0.000000,200.000000,0.000000,10000.000000,24.000000,12,2026-01-01,2027-01-01,"
       ","
       "0.000000,0,335",
       "2026-01-31,10000.000000,0.000000,200.000000,0.000000,10000.000000,24.000000,12,2026-01-01,2027-01-01,"
       ","
       "0.000000,0,335",
       "2026-01-31,10000.000000,0.000000,200.000000,0.000000,10000.000000,24.000000,12,2026-01-01,2027-01-01,"
       ","
       "0.000000,0,335"},
      {"15/03/2026",
       "2026-03-15,8493.890000,0.000000,73.600000,0.000000,10000.000000,24.000000,12,2026-01-01,2027-01-01,"
       "2026-03-01,0.000000,0,292",
       "2026-03-15,6493.890000,760.510000,0.000000,185.090000,10000.000000,24.000000,12,2026-01-01,2027-01-"
       "01,2026-02-01,0.000000,14,292",
       "2026-03-15,8493.890000,1506.110000,0.000000,385.090000,10000.000000,24.000000,12,2026-01-01,2027-01-"
       "01,,0.000000,42,292"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    const std::string csv = exporta(c.fecha);
    ASSERT_EQ(csv.rfind(kEncabezado, 0), 0u) << csv;
    EXPECT_NE(csv.find("0001,\"CONSUMO                       \",\"PR00000002        \",\"'0001 "),
              std::string::npos)
        << csv;
    EXPECT_EQ(fila(csv, "PR00000001"), c.primero) << csv;
    EXPECT_EQ(fila(csv, "PR00000002"), c.segundo) << csv;
    EXPECT_EQ(fila(csv, "PR00000003"), c.tercero) << csv;
    EXPECT_EQ(fila(csv, "PR00000004"), "sin fila");
  }
  EXPECT_EQ(fila(exporta("31/03/2026"), "PR00000003"), "sin fila");
}

// Reciprocity is the rate of the type the loan had on the date on its
// balance then, when the company applies it: only "F" asks for 3.33 %.
// 31/01: 10,000.00 x 3.33 % = 333.00 each. 15/03: PR00000001 is "I"
// (nothing), PR00000002 7,254.40 x 3.33 % = 241.5715 -> 241.57,
// PR00000003 333.00.
TEST_F(RptResumenCreditosTest, ReciprocidadSobreElSaldoYElTipoDeEseDia) {
  const struct {
    const char* aplica;
    const char* fecha;
    const char *primero, *segundo, *tercero;
  } casos[] = {
      {"S", "31/01/2026", "333.000000", "333.000000", "333.000000"},
      {"S", "15/03/2026", "0.000000", "241.570000", "333.000000"},
      {"N", "15/03/2026", "0.000000", "0.000000", "0.000000"},
  };
  // The third field from the end of the loan's row.
  const auto reciprocidad = [](const std::string& csv, const char* referencia) {
    std::string linea = fila(csv, referencia);
    linea.erase(linea.rfind(','));
    linea.erase(linea.rfind(','));
    return linea.substr(linea.rfind(',') + 1);
  };
  ejecuta("update tipoprestamo set reciprocidad = 3.33 where tipoprestamoid = 'F'");
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.aplica) + " " + c.fecha);
    ejecuta(sqlf("update empresa set aplicareciprocidad = '%s'", c.aplica));
    const std::string csv = exporta(c.fecha);
    EXPECT_EQ(reciprocidad(csv, "PR00000001"), c.primero) << csv;
    EXPECT_EQ(reciprocidad(csv, "PR00000002"), c.segundo) << csv;
    EXPECT_EQ(reciprocidad(csv, "PR00000003"), c.tercero) << csv;
  }
}

// A date before any payout gives the header alone; the spooler gets
// "-l reporte.csv".
TEST_F(RptResumenCreditosTest, SinPrestamosSoloElEncabezado) {
  EXPECT_EQ(exporta("31/12/2025"), kEncabezado);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.csv\n");
}

// Consolidated, each branch's loans come under its own code: the other
// branch's, paid out there on 05/01/2026, at 31/01 owes its 10,000.00 and
// 26 days of interest (10,000.00 x 24 % / 360 x 26 = 173.33).
TEST_F(RptResumenCreditosTest, ConsolidadoConCadaSucursal) {
  sucursalNorteConPrestamo("2026-01-05", "NO00000001");
  ventana->getConsolidado()->setCheck(true);
  const std::string csv = exporta("31/01/2026");
  EXPECT_NE(csv.find("0001,\"CONSUMO                       \",\"PR00000001"), std::string::npos) << csv;
  EXPECT_NE(csv.find("0002,\"CONSUMO                       \",\"NO00000001"), std::string::npos) << csv;
  EXPECT_EQ(
      fila(csv, "NO00000001"),
      "2026-01-31,10000.000000,0.000000,173.330000,0.000000,10000.000000,24.000000,12,2026-01-01,2027-01-"
      "01,,0.000000,0,335");
}

}  // namespace
