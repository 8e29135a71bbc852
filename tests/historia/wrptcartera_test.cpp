#include "reports/wrptcartera.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "historia/prestamosde2026.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// The member's loans of 2026 (historia/prestamosde2026.h), all of purpose
// "CON" (CONSUMO), by band of days overdue.
class RptCarteraTest : public ReporteBDTest<RptCartera_Window, PrestamosDe2026Test> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
  }

  std::string imprime(const char* fecha) {
    teclea(ventana, "Fecha :", fecha);
    manda(RptCartera_Window::ID_IMPRIME);
    return carpeta.lee("reporte.txt");
  }
};

// The amounts side by side, 15 places each but the last, which ends at
// the page's width.
std::string montos(const std::vector<const char*>& textos) {
  std::string linea;
  for (size_t i = 0; i < textos.size(); ++i) {
    char campo[32];
    std::snprintf(campo, sizeof campo, i + 1 < textos.size() ? "%15s" : "%13s", textos[i]);
    linea += campo;
  }
  return linea + "\r\n";
}

// Each type's line, the purpose's sum, the grand total and the count, at
// a date: the bands are 0, 1-7, 8-30, 31-60, 61-89, 90-120, 121-180 and
// over 180 days, reserving 1 %, 4 %, 15 %, 30 %, 50 %, 75 %, 90 % and
// 100 %.
struct Corte {
  const char* fecha;
  bool reserva;
  std::vector<std::pair<const char*, std::vector<const char*>>> tipos;
  std::vector<const char*> total;
  int prestamos;
};

// 31/01: the three loans lent, 30,000.00 under "F", nothing due (1 %:
// 300.00). 15/03: PR00000001 (8,493.89, up to date) under "I" since
// 10/03; under "F" PR00000002 (7,254.40, instalment 2 14 days overdue:
// 15 % = 1,088.16) and PR00000003 (10,000.00, instalment 1 42 days
// overdue: 30 % = 3,000.00); "I" reserves 8,493.89 x 1 % = 84.9389 ->
// 84.94. 31/03: PR00000003 written off on 20/03 is gone; PR00000002 30
// days overdue, still 8-30. PR00000004, never paid out, is at no date.
TEST_F(RptCarteraTest, CadaPrestamoEnSuBandaYSuTipoDeEseDia) {
  const char* cero = "0.00";
  const std::vector<Corte> cortes = {
      {"31/01/2026",
       false,
       {{"Pagos fijos", {"30,000.00", "30,000.00", cero, cero, cero, cero, cero, cero, cero}}},
       {"30,000.00", "30,000.00", cero, cero, cero, cero, cero, cero, cero},
       3},
      {"31/01/2026",
       true,
       {{"Pagos fijos", {"300.00", "300.00", cero, cero, cero, cero, cero, cero, cero}}},
       {"300.00", "300.00", cero, cero, cero, cero, cero, cero, cero},
       3},
      {"15/03/2026",
       false,
       {{"Pagos fijos", {"17,254.40", cero, cero, "7,254.40", "10,000.00", cero, cero, cero, cero}},
        {"Saldos insolutos", {"8,493.89", "8,493.89", cero, cero, cero, cero, cero, cero, cero}}},
       {"25,748.29", "8,493.89", cero, "7,254.40", "10,000.00", cero, cero, cero, cero},
       3},
      {"15/03/2026",
       true,
       {{"Pagos fijos", {"4,088.16", cero, cero, "1,088.16", "3,000.00", cero, cero, cero, cero}},
        {"Saldos insolutos", {"84.94", "84.94", cero, cero, cero, cero, cero, cero, cero}}},
       {"4,173.10", "84.94", cero, "1,088.16", "3,000.00", cero, cero, cero, cero},
       3},
      {"31/03/2026",
       false,
       {{"Pagos fijos", {"7,254.40", cero, cero, "7,254.40", cero, cero, cero, cero, cero}},
        {"Saldos insolutos", {"8,493.89", "8,493.89", cero, cero, cero, cero, cero, cero, cero}}},
       {"15,748.29", "8,493.89", cero, "7,254.40", cero, cero, cero, cero, cero},
       2},
      {"31/03/2026",
       true,
       {{"Pagos fijos", {"1,088.16", cero, cero, "1,088.16", cero, cero, cero, cero, cero}},
        {"Saldos insolutos", {"84.94", "84.94", cero, cero, cero, cero, cero, cero, cero}}},
       {"1,173.10", "84.94", cero, "1,088.16", cero, cero, cero, cero, cero},
       2},
  };
  for (const Corte& c : cortes) {
    SCOPED_TRACE(std::string(c.fecha) + (c.reserva ? " reserva" : " cartera"));
    ventana->getReserva()->setCheck(c.reserva);
    const std::string texto = imprime(c.fecha);
    EXPECT_TRUE(respuestas.cajas.empty());
    std::string tipos;
    for (const auto& [tipo, linea] : c.tipos) {
      char nombre[40];
      std::snprintf(nombre, sizeof nombre, "%-30s\r\n", tipo);
      tipos += nombre + montos(linea);
    }
    const std::string total = montos(c.total);
    // The types' lines, the purpose's sum and the server's total.
    const std::string esperado = "CONSUMO                       \r\n \r\n" + tipos + std::string(133, '-') +
                                 "\r\n" + total + " \r\n" + std::string(133, '-') + "\r\n" + total +
                                 " \r\nTOTAL DE CREDITOS CON SALDO: " + std::to_string(c.prestamos) + "\r\n";
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n---\n" << texto;
    EXPECT_NE(texto.find(c.reserva ? "REPORTE DE CALCULO DE RESERVAS POR FINALIDAD Y TIPO DE CREDITO"
                                   : "REPORTE DE CARTERA POR FINALIDAD Y TIPO DE CREDITO"),
              std::string::npos);
  }
  EXPECT_EQ(libro("2026-03-15"), "25748.29") << "la cartera es la del libro";
}

// The file for a spreadsheet holds each type's line: 15/03's.
TEST_F(RptCarteraTest, ElArchivoTieneCadaTipo) {
  imprime("15/03/2026");
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "\"                       CONSUMO\",\"                   Pagos fijos\","
            "17254.400000,0.000000,0.000000,7254.400000,10000.000000,0.000000,0.000000,0.000000,0.000000\n"
            "\"                       CONSUMO\",\"              Saldos insolutos\","
            "8493.890000,8493.890000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n");
}

// A date before any payout prints the headings, zero totals and a count
// of 0; the spooler gets "-l reporte.txt".
TEST_F(RptCarteraTest, SinPrestamosImprimeCeros) {
  const std::string texto = imprime("31/12/2025");
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::vector<const char*> ceros(9, "0.00");
  EXPECT_NE(texto.find(montos(ceros) + " \r\nTOTAL DE CREDITOS CON SALDO: 0\r\n"), std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Consolidated, the other branch's loan, paid out there on 05/01/2026,
// adds to the same purpose and type: on 31/01 40,000.00 in four loans,
// none due; on 03/01 only this branch's 30,000.00 in three.
TEST_F(RptCarteraTest, ConsolidadaSumaLasSucursales) {
  sucursalNorteConPrestamo("2026-01-05", "NO00000001");
  ventana->getConsolidada()->setCheck(true);
  const char* cero = "0.00";
  const struct {
    const char* fecha;
    const char* cartera;
    const char* prestamos;
  } casos[] = {{"31/01/2026", "40,000.00", "4"}, {"03/01/2026", "30,000.00", "3"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    const std::string texto = imprime(c.fecha);
    EXPECT_NE(texto.find("Pagos fijos                   \r\n" +
                         montos({c.cartera, c.cartera, cero, cero, cero, cero, cero, cero, cero})),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("REPORTE DE CARTERA CONSOLIDADO POR FINALIDAD Y TIPO DE CREDITO"),
              std::string::npos);
    EXPECT_NE(texto.find(std::string("TOTAL DE CREDITOS CON SALDO: ") + c.prestamos + "\r\n"),
              std::string::npos)
        << texto;
  }
}

// A date the server refuses is shown and nothing is written.
TEST_F(RptCarteraTest, UnaFechaRechazadaSeMuestra) {
  imprime("45/13/2027");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error");
  EXPECT_NE(access("reporte.txt", F_OK), 0);
}

}  // namespace
