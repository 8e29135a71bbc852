/*
 * Checks the investments report grouped by type: rows are opened through the fixture, the window
 * prints for a date, and the text is compared as one continuous block so that order and separators
 * count as well as amounts. Expected interest is worked out in cents, rounded for each investment
 * and then added into its type's subtotal and the final totals. A second case prints with no
 * investments at all.
 */
#include "reports/wrptinversionesportipo.h"

#include <gtest/gtest.h>

#include <string>

#include "inversionesbd.h"
#include "support/ventanas.h"

namespace {

using RptInversionesPorTipoTest = InversionesBDTest<RptInversionesPorTipo_Window>;

// Here cuenta is the account text printed beside the type, while in totales it is the number of
// investments. Amounts are in cents.
std::string subtotal(const char* tipo, const char* cuenta, long long depositos, long long intereses) {
  return FXStringFormat("%s %s%44sSubTotal ........  %12s%18s%12s\r\n", tipo, cuenta, "",
                        dineroDe(depositos).c_str(), "", dineroDe(intereses).c_str())
      .text();
}

std::string totales(int cuenta, long long depositos, long long intereses) {
  return FXStringFormat("%-25.25s%6i  %54.54s %15s %16s %12s\r\n", "TOTAL DE INVERSIONES: ", cuenta, " ",
                        dineroDe(depositos).c_str(), " ", dineroDe(intereses).c_str())
      .text();
}

// Two certificates and one fixed-term investment: the certificates' block
// closes with their subtotal and a blank line, the fixed term's block with
// its own, and the totals count the three.
TEST_F(RptInversionesPorTipoTest, UnBloquePorTipo) {
  invierte("CA", 1, 1000, 6, "2025-06-01", "2025-07-01");
  invierte("CA", 2, 2000, 6, "2025-06-01", "2025-07-01");
  const std::string plazo = invierte("PF", 3, 4000, 9, "2025-06-01", "2025-07-01");
  teclea(ventana, "Fecha:", "11/06/2025");
  manda(RptInversionesPorTipo_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  // Ten days have run by 11 June: 1.67 + 3.33 = 5.00 for the certificates, and 400,000 x 9 x 10 /
  // 36000 = 1,000 cents, 10.00, for the fixed term.
  const long long ca = divide(100000LL * 6 * 10, 36000) + divide(200000LL * 6 * 10, 36000);
  const long long pf = divide(400000LL * 9 * 10, 36000);
  const std::string texto = carpeta.lee("reporte.txt");
  // Of the 30 days of the term, 20 are still to run.
  const std::string lineaPlazo =
      FXStringFormat("%.6li %-15s %-30.30s %.10s %.10s %5s %5i %15s %5i %10.10s %12s\r\n", std::stol(plazo),
                     "0001", "Juan Perez", "2025-06-01", "2025-07-01", "9.00", 30, "4,000.00", 20,
                     "0000-00-00", dineroDe(pf).c_str())
          .text();
  // The fixed-term row directly follows the blank line of the certificates' block, which proves
  // that the subtotal is written when the type changes.
  const std::string esperado = kLineaRaya + subtotal("CA", kCertificados, 300000, ca) + " \r\n" + lineaPlazo +
                               kLineaRaya + subtotal("PF", kPasivo, 400000, pf) + " \r\n" + kLineaRaya +
                               totales(3, 700000, ca + pf);
  EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// Without investments there is no type to close: the headings and the
// totals line with count 0.
TEST_F(RptInversionesPorTipoTest, SinFilasSoloTotales) {
  teclea(ventana, "Fecha:", "11/06/2025");
  manda(RptInversionesPorTipo_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_EQ(texto.find("SubTotal"), std::string::npos) << texto;
  EXPECT_NE(texto.find(kLineaRaya + "\r\n" + kLineaRaya + totales(0, 0, 0)), std::string::npos) << texto;
  const std::string csv = carpeta.lee("reporte.csv");
  // Comparing everything from the first line break to the end proves that the totals line is the
  // only one after the headings.
  EXPECT_EQ(csv.substr(csv.find('\n')), "\n,,,,,,,0.000000,,,0.000000\n");
}

}  // namespace
