/*
 * Exports the loans at a given date through the window and checks the rows of the CSV file.
 * Expected dues are asked of the same database function for 1 June 2027, while balances, days and
 * reciprocity are worked out from the two loans of the fixture. Tests change company settings,
 * loan type or branches first and then export, since the file is read back right after each print
 * command.
 */
#include "reports/wrptresumencreditos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/dinero.h"
#include "foundation/parametros.h"
#include "reportebd.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

// It ends in a newline, so it serves both as the start of a full file and as the entire content of
// an empty one.
const char* const kEncabezado =
    "sucursal,finalidad,referencia,clavesocio,nombre,fechacierre,cap.vigente,cap.venc.,interes vig.,"
    "interes venc.,monto,tasa,amortizaciones,otorgamiento,vencimiento,ult.abo.,reciprocidad,dias mora.,"
    "dias por vencer\n";

// Two loans granted on 1 January 2027: 10,000.00 first due 15 June, and
// 5,000.00 first due 22 May, ten days overdue on 1 June.
class RptResumenCreditosTest : public ReporteBDTest<RptResumenCreditos_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    // The global branch code is set before the window opens; the rows are later looked up under
    // this same "0001".
    std::snprintf(gsucid, sizeof gsucid, "%s", "0001");
    prestamo("PR00000001", 10000, "2027-06-15");
    prestamo("PR00000002", 5000, "2027-05-22");
    abre();
  }
  std::string exporta(const char* fecha) {
    teclea(ventana, "Fecha:", fecha);
    manda(RptResumenCreditos_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.csv");
  }
  // The loan's dues on the date as the loans area counts them.
  std::string debe(const char* referencia, const char* columna) const {
    // The cast gives six decimals, as the CSV writes amounts, so the results compare as text. The
    // date is fixed, so they match only an export at 01/06/2027.
    return valor(
        sqlf("select %s::numeric(14,6) from spscalculopagod((select prestamoid from prestamos where "
             "referenciaprestamo = '%s'), '2027-06-01')",
             columna, referencia));
  }
};

// Overdue capital and interest are the loan's dues on the date; current
// capital the rest of the balance; the spooler gets "-l reporte.csv".
TEST_F(RptResumenCreditosTest, VencidoComoLoCobraElPrestamo) {
  const std::string csv = exporta("01/06/2027");
  ASSERT_EQ(csv.rfind(kEncabezado, 0), 0u) << csv;
  const std::string capital = debe("PR00000002", "capital");
  const std::string interes = debe("PR00000002", "interes");
  // With nothing overdue, the split between current and overdue capital would prove nothing.
  ASSERT_NE(capital, "0.000000");
  // The subtraction is done on money values, not floating point, and the added zeros bring two
  // decimals to six: overdue capital of 312.50 would leave "4687.500000".
  const std::string vigente = (Dinero::deCentavos(500000) - Dinero::deTexto(capital)).sql() + "0000";
  // Purpose and reference are padded to 30 and 18 places inside their quotes, so the blanks are
  // part of the match.
  const std::string esperada = std::string("0001,\"") + FXStringFormat("%-30s", "CON").text() + "\",\"" +
                               FXStringFormat("%-18s", "PR00000002").text() + "\",";
  const size_t fila = csv.find(esperada);
  ASSERT_NE(fila, std::string::npos) << csv;
  // Cut at the line end, so that the checks below cannot be met by the other loan's row.
  const std::string linea = csv.substr(fila, csv.find('\n', fila) - fila);
  EXPECT_NE(linea.find(std::string(",2027-06-01,") + vigente + "," + capital + ","), std::string::npos)
      << linea;
  EXPECT_NE(linea.find("," + interes + ",5000.000000,24.000000,"), std::string::npos) << linea;
  EXPECT_NE(linea.find(",2027-01-01,2028-04-01,,"), std::string::npos) << linea;
  // Ten days run from 22 May to 1 June 2027, and 305 from there to 1 April 2028, counting 29
  // February.
  EXPECT_EQ(linea.substr(linea.size() - 7), ",10,305") << linea;
  const std::string otro = csv.substr(csv.find("PR00000001"));
  // Its first instalment falls on 15 June, after the cut-off, so the whole balance is current.
  EXPECT_NE(otro.find(",10000.000000,0.000000,"), std::string::npos) << otro;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.csv\n");
}

// Reciprocity is the type's rate on the balance on the date (10,000.00 and
// 5,000.00 here, nothing paid), when the company applies it.
TEST_F(RptResumenCreditosTest, ReciprocidadSobreElSaldo) {
  // 3.33 % of 10,000.00 is 333.00 and of 5,000.00 is 166.50; either the company's "N" or a zero
  // rate brings both to zero.
  const struct {
    const char* aplica;
    const char* tasa;
    const char* primero;
    const char* segundo;
  } casos[] = {
      {"S", "3.33", "333.000000", "166.500000"},
      {"N", "3.33", "0.000000", "0.000000"},
      {"S", "0", "0.000000", "0.000000"},
  };
  // The third field from the end of the loan's row.
  const auto reciprocidad = [](const std::string& csv, const char* referencia) {
    const size_t fila = csv.find(referencia);
    // The marker makes the comparison fail with a readable value instead of cutting a row that is
    // not there.
    if (fila == std::string::npos) return std::string("sin fila");
    std::string linea = csv.substr(fila, csv.find('\n', fila) - fila);
    // Two cuts drop the day counts: "...,166.500000,10,305" becomes "...,166.500000", whose last
    // field is returned. Counting from the end avoids any commas inside the quoted fields.
    linea.erase(linea.rfind(','));
    linea.erase(linea.rfind(','));
    return linea.substr(linea.rfind(',') + 1);
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.aplica) + " " + c.tasa);
    // The window stays open across the cases, so each export has to pick up the settings just
    // stored.
    ejecuta(
        sqlf("update empresa set aplicareciprocidad = '%s';"
             "update tipoprestamo set reciprocidad = %s where tipoprestamoid = 'F'",
             c.aplica, c.tasa));
    const std::string csv = exporta("01/06/2027");
    EXPECT_EQ(reciprocidad(csv, "PR00000001"), c.primero) << csv;
    EXPECT_EQ(reciprocidad(csv, "PR00000002"), c.segundo) << csv;
  }
}

// A date before any grant gives the header alone.
TEST_F(RptResumenCreditosTest, SinPrestamosSoloElEncabezado) {
  EXPECT_EQ(exporta("31/12/2026"), kEncabezado);
}

// Consolidated, each branch's loans come under its own code.
TEST_F(RptResumenCreditosTest, ConsolidadoConCadaSucursal) {
  // This must run first, because the inserts below write to the norte schema.
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  // The order matters: the loan names the type, and the instalment takes its prestamoid from the
  // loan.
  ejecuta(
      "insert into norte.tipoprestamo (tipoprestamoid, desctipoprestamo, montominimo, montomaximo, estatus,"
      "  plazomaximo, avalesminimos) values ('F', 'Pagos fijos', 1000, 50000, 1, 396, 0);"
      "insert into norte.prestamos (tipoprestamoid, socioid, clavefinalidad, referenciaprestamo, "
      "montoprestamo,"
      "  saldoprestamo, numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria)"
      "  select 'F', min(socioid), 'CON', 'NO00000001', 3000, 3000, 1, '2027-01-01', 24, 36 from norte.socio;"
      "insert into norte.amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion)"
      "  select prestamoid, 1, '2028-01-01', 3000 from norte.prestamos;");
  ventana->getConsolidado()->setCheck(true);
  const std::string csv = exporta("01/06/2027");
  // The search text stops before the closing quote because blanks pad the reference.
  EXPECT_NE(csv.find("0001,\"CON                           \",\"PR00000001"), std::string::npos) << csv;
  EXPECT_NE(csv.find("0002,\"CON                           \",\"NO00000001"), std::string::npos) << csv;
}

}  // namespace
