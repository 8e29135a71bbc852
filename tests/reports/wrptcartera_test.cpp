#include "reports/wrptcartera.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reportebd.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

// Three consumer loans on 1 June 2027: 10,000.00 not yet due, 5,000.00 ten
// days overdue and 2,000.00 ninety-five days overdue.
class RptCarteraTest : public ReporteBDTest<RptCartera_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO')");
    prestamo("PR00000001", 10000, "2027-06-15");
    prestamo("PR00000002", 5000, "2027-05-22");
    prestamo("PR00000003", 2000, "2027-02-26");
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
  return linea;
}

// The balances fall in the ranges "0", "8-30" and "90-120"; the reserve is
// 1 %, 15 % and 75 % of them; the count line counts the three loans.
TEST_F(RptCarteraTest, ReparteLaCarteraYLaReservaPorRango) {
  struct Caso {
    bool reserva;
    std::vector<const char*> esperados;
    const char* csv;
  };
  const std::vector<Caso> casos = {
      {false,
       {"17,000.00", "10,000.00", "0.00", "5,000.00", "0.00", "0.00", "2,000.00", "0.00", "0.00"},
       "17000.000000,10000.000000,0.000000,5000.000000,0.000000,0.000000,2000.000000,0.000000,0.000000\n"},
      {true,
       {"2,350.00", "100.00", "0.00", "750.00", "0.00", "0.00", "1,500.00", "0.00", "0.00"},
       "2350.000000,100.000000,0.000000,750.000000,0.000000,0.000000,1500.000000,0.000000,0.000000\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.reserva ? "reserva" : "cartera");
    ventana->getReserva()->setCheck(caso.reserva);
    const std::string texto = imprime("01/06/2027");
    EXPECT_TRUE(respuestas.cajas.empty());
    const std::string linea = montos(caso.esperados) + "\r\n";
    // The type's line, the purpose's sums and the server's totals agree.
    const std::string esperado = "CONSUMO                       \r\n \r\nPagos fijos                   \r\n" +
                                 linea + std::string(133, '-') + "\r\n" + linea + " \r\n" +
                                 std::string(133, '-') + "\r\n" + linea +
                                 " \r\nTOTAL DE CREDITOS CON SALDO: 3\r\n";
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
    EXPECT_NE(texto.find(caso.reserva ? "REPORTE DE CALCULO DE RESERVAS POR FINALIDAD Y TIPO DE CREDITO"
                                      : "REPORTE DE CARTERA POR FINALIDAD Y TIPO DE CREDITO"),
              std::string::npos);
    EXPECT_EQ(
        carpeta.lee("reporte.csv"),
        "\"                       CONSUMO\",\"                   Pagos fijos\"," + std::string(caso.csv));
  }
}

// A date without loans prints the headings, zero totals and a count of 0;
// the spooler gets "-l reporte.txt".
TEST_F(RptCarteraTest, SinPrestamosImprimeCeros) {
  const std::string texto = imprime("01/12/2026");
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::vector<const char*> ceros(9, "0.00");
  EXPECT_NE(texto.find(montos(ceros) + "\r\n \r\nTOTAL DE CREDITOS CON SALDO: 0\r\n"), std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// A date the server refuses is shown and nothing is written.
TEST_F(RptCarteraTest, UnaFechaRechazadaSeMuestra) {
  imprime("45/13/2027");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error");
  EXPECT_NE(access("reporte.txt", F_OK), 0);
}

// Consolidated, the other branch's loan adds to the same purpose and type.
TEST_F(RptCarteraTest, ConsolidadaSumaLasSucursales) {
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  ejecuta(
      "insert into norte.finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO');"
      "insert into norte.tipoprestamo (tipoprestamoid, desctipoprestamo, montominimo, montomaximo, estatus,"
      "  plazomaximo, avalesminimos) values ('F', 'Pagos fijos', 1000, 50000, 1, 396, 0);"
      "insert into norte.prestamos (tipoprestamoid, socioid, clavefinalidad, referenciaprestamo, "
      "montoprestamo,"
      "  saldoprestamo, numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria)"
      "  select 'F', min(socioid), 'CON', 'NO00000001', 3000, 3000, 1, '2027-01-01', 24, 36 from norte.socio;"
      "insert into norte.amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion)"
      "  select prestamoid, 1, '2028-01-01', 3000 from norte.prestamos;");
  ventana->getConsolidada()->setCheck(true);
  const std::string texto = imprime("01/06/2027");
  const std::string linea =
      montos({"20,000.00", "13,000.00", "0.00", "5,000.00", "0.00", "0.00", "2,000.00", "0.00", "0.00"});
  EXPECT_NE(texto.find("Pagos fijos                   \r\n" + linea + "\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("REPORTE DE CARTERA CONSOLIDADO POR FINALIDAD Y TIPO DE CREDITO"), std::string::npos);
  EXPECT_NE(texto.find("TOTAL DE CREDITOS CON SALDO: 4\r\n"), std::string::npos) << texto;
}

}  // namespace
