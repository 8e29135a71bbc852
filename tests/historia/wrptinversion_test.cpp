/*
 * Checks the investments report end to end: investments are opened through the fixture, a date is
 * typed in the window, the print command is sent, and the text file, the spreadsheet file and the
 * print log are compared with expected contents. Amounts are computed here in whole cents, as
 * cents x yearly rate x days / 36000, and turned into text only when an expected line is built.
 * The cases cover one investment's interest, the classification filter, the consolidated listing
 * and the refused or empty date.
 */
#include "reports/wrptinversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inversionesbd.h"
#include "savings/tipoinversion.h"
#include "support/ventanas.h"

namespace {

using RptInversionTest = InversionesBDTest<RptInversion_Window>;

// Takes both amounts in cents, so 1000000 prints as 10,000.00. The line end is left out, and a
// caller that wants to check it appends it.
std::string totales(long cuenta, long long depositos, long long intereses) {
  return FXStringFormat("%-25.25s%6li  %54.54s %15s %16s %12s", "TOTAL DE INVERSIONES: ", cuenta, " ",
                        dineroDe(depositos).c_str(), " ", dineroDe(intereses).c_str())
      .text();
}

// Leaves the message boxes unchecked, because one caller prints with a date that must raise one.
void imprime(RptInversion_Window* ventana, const char* fecha) {
  teclea(ventana, "Fecha:", fecha);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, RptInversion_Window::ID_IMPRIME), nullptr);
}

// 10,000.00 at 6 % for 28 days from 01/06/2025, seen on 15/06/2025: the
// interest of the 14 days run and the 14 days still to run.
TEST_F(RptInversionTest, InteresYDiasALaFecha) {
  const long id = std::stol(invierte("PF", 501, 10000, 6, "2025-06-01", "2025-06-29"));
  imprime(ventana, "15/06/2025");
  EXPECT_TRUE(respuestas.cajas.empty());
  // 1,000,000 cents x 6 x 14 / 36000 = 2,333.33, rounded to 2,333 cents: 23.33.
  const long long interes = divide(1000000LL * 6 * 14, 36000);
  const std::string linea =
      FXStringFormat("%.6li %-15s %-26.26s %.10s %.10s %5s %5i %3s %15s %5i %10.10s %12s", id, "0001",
                     "Juan Perez", "2025-06-01", "2025-06-29", "6.00", 28, "PF", "10,000.00", 14,
                     "0000-00-00", dineroDe(interes).c_str())
          .text();
  const std::string texto = carpeta.lee("reporte.txt");
  // Joining the row, the rule and the totals in one search proves that they are adjacent, so no
  // other row can follow this one.
  EXPECT_NE(
      texto.find(linea + "\r\n" + std::string(133, '-') + "\r\n" + totales(1, 1000000, interes) + "\r\n"),
      std::string::npos)
      << texto;
  EXPECT_EQ(texto.find('\f', texto.find("TOTAL DE INVERSIONES")), std::string::npos)
      << "sin salto de pagina final";
  // The last line repeats the totals under their own columns: eight commas reach the ninth,
  // deposito, and three more the twelfth, interes.
  EXPECT_EQ(
      carpeta.lee("reporte.csv"),
      "inversionid,clavesocioint,nombresocio,fechainversion,fechavencimiento," + std::string(25, ' ') +
          "tasainteresnormalinversion,plazo,tipo,deposito,dias,ultimopago,interes\n" + std::to_string(id) +
          ",\"'0001           \",\"Juan Perez\",2025-06-01,2025-06-29, 6.00,   28,PF,10000.000000,   14,"
          "0000-00-00,23.330000\n,,,,,,,,10000.000000,,,23.330000\n");
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// A type of classification 0 the administration adds after this program
// loaded its catalog: saved through the type's record, as its window saves
// it.
void agregaTipoDespuesDeCargar() {
  cTipoInversion nuevo;
  nuevo.setTipoInversionID("ZZ");
  nuevo.setDescTipoInversion("Nuevo");
  nuevo.setTasa_Normal(6);
  nuevo.setPlazo(30);
  nuevo.setPlazoMax(360);
  nuevo.setMontoMin(1000);
  nuevo.setMontoMax(50000);
  // The seven accounts all receive kPasivo through pointers to their setters.
  for (auto asigna : {&cTipoInversion::setCuentaPasivo, &cTipoInversion::setCuentaPasivoVencida,
                      &cTipoInversion::setCuentaIntInver, &cTipoInversion::setCuentaIntInverNoCob,
                      &cTipoInversion::setCuentaIvaInver, &cTipoInversion::setCuentaRiesgoCred,
                      &cTipoInversion::setCuentaProvisionISR})
    (nuevo.*asigna)(kPasivo);
  nuevo.setAplicaIvaInversion("N");
  // The calling test inserts calculo 901 before this runs.
  nuevo.setCalculoID(901);
  nuevo.setClasificacionID(0);
  nuevo.Check();
  nuevo.AddNew();
}

// Each classification lists only the types the catalog holds with it; a
// type the catalog does not hold yet is listed only under "<TODAS>".
TEST_F(RptInversionTest, LaClasificacionFiltraPorElCatalogo) {
  const std::string normal = invierte("PF", 601, 5000, 6, "2025-06-01", "2025-07-01");
  const std::string certificado = invierte("CA", 602, 7000, 6, "2025-06-01", "2025-07-01");
  ejecuta(
      "insert into calculo (calculoid, descripcioncalculo, formula) values (901, 'Saldos', 'S*D*T/36000')");
  ASSERT_NO_THROW(agregaTipoDespuesDeCargar());
  // Confirms that the new type was stored with classification 0, so its absence from the first
  // case comes from the loaded catalog and not from its classification.
  ASSERT_EQ(consulta("select clasificacionid from tipoinversion where tipoinversionid = 'ZZ'"), "0");
  const std::string fuera = invierte("ZZ", 603, 9000, 6, "2025-06-01", "2025-07-01");
  struct Caso {
    int elegida;
    std::vector<std::string> listadas;
    long long depositos;
  };
  // Deposits are in cents: 5,000.00, 7,000.00, and for the last choice 5,000.00 + 7,000.00 +
  // 9,000.00 = 21,000.00.
  const std::vector<Caso> casos = {
      {0, {normal}, 500000},
      {1, {certificado}, 700000},
      {2, {normal, certificado, fuera}, 2100000},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.elegida);
    ventana->getClasificacion()->setCurrentItem(caso.elegida);
    // The date is the opening day of the three investments, so no days have run and the expected
    // interest is 0.
    imprime(ventana, "01/06/2025");
    const std::string texto = carpeta.lee("reporte.txt");
    EXPECT_NE(texto.find(totales(static_cast<long>(caso.listadas.size()), caso.depositos, 0)),
              std::string::npos)
        << texto;
    const std::string csv = carpeta.lee("reporte.csv");
    for (const std::string& id : {normal, certificado, fuera}) {
      const bool listada = std::find(caso.listadas.begin(), caso.listadas.end(), id) != caso.listadas.end();
      // The line break before the id and the comma after it tie the match to the first column, so
      // the same digits inside another field do not count.
      EXPECT_EQ(csv.find("\n" + id + ",") != std::string::npos, listada) << id << "\n" << csv;
    }
    EXPECT_NE(texto.find(ventana->getClasificacion()->getText().text()), std::string::npos);
  }
}

// Consolidated, the other branch's investment is listed and counted too.
TEST_F(RptInversionTest, ConsolidadoSumaLasSucursales) {
  invierte("PF", 701, 10000, 6, "2025-06-01", "2025-06-29");
  sucursalNorteConInversion();
  ventana->getConsolidado()->setCheck(true);
  imprime(ventana, "15/06/2025");
  // Each investment is rounded to cents before adding: 23.33 for the 10,000.00 and 4.67 for the
  // other branch's 2,000.00, 28.00 in all.
  const long long interes = divide(1000000LL * 6 * 14, 36000) + divide(200000LL * 6 * 14, 36000);
  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find(totales(2, 1200000, interes)), std::string::npos) << texto;
  EXPECT_NE(texto.find("00020000001"), std::string::npos);
}

// A date the server refuses is shown and nothing is written; a date before
// every investment gives the headings and a totals line of zeros.
TEST_F(RptInversionTest, FechaRechazadaOSinInversiones) {
  invierte("PF", 801, 10000, 6, "2025-06-01", "2025-06-29");
  // The refused date goes first, since the later successful print creates reporte.txt and would
  // spoil the check that no file exists.
  imprime(ventana, "31/02/2025");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_NE(respuestas.cajas[0].texto.find("31/02/2025"), std::string::npos) << respuestas.cajas[0].texto;
  EXPECT_NE(access("reporte.txt", F_OK), 0);
  EXPECT_EQ(carpeta.bitacora(0), "");

  // One day before the only investment opens. The same window prints normally after the refusal.
  imprime(ventana, "31/05/2025");
  EXPECT_NE(carpeta.lee("reporte.txt").find(std::string(133, '-') + "\r\n" + totales(0, 0, 0)),
            std::string::npos);
  EXPECT_NE(carpeta.lee("reporte.csv").find("\n,,,,,,,,0.000000,,,0.000000\n"), std::string::npos);
}

}  // namespace
