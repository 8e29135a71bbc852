#include "reports/wcarteracrediticia.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lineacsv.h"
#include "precorte.h"
#include "reportebd.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

// Member 123 with a restructured ("T2") loan ABC of 1,000.00 in a single
// instalment, 100 days overdue on the pre-closing of June 2025 (past its 90
// days to past-due); the reserve account holds 1,200.00 while the period's
// reserve components add up to 1,000.00.
class CarteraCrediticiaTest : public ReporteBDTest<CarteraCrediticia_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO');"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, montominimo, montomaximo, estatus,"
        "  plazomaximo, avalesminimos, clavefinalidad, diastraspasoavencida) values"
        "  ('T2', 'Reestructurado', 100, 50000, 1, 396, 0, 'CON', 90);"
        "update socio set clavesocioint = '123';"
        "update sujeto set nombre = 'Juan \"Chato\"' where nombre = 'Juan';");
    // The reserve account as the chart window adds it, with its opening
    // balance.
    ASSERT_EQ(
        error("select spicatalogo_ctas('1-06-  -  -  -  -  ', '', '0', 'Estimacion preventiva', 'A', '',"
              " null, null, 'A', 0, 1200, 0, 0)"),
        "");
    const long id = std::stol(valor(sqlf(
        "select spiprestamos('ABC',1000,1000,1,'2025-01-01','2025-03-22','T2',24,36,%li,80,0,0,'2025-03-22',"
        "'HIP',1500,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2025-01-01','N',0,0,0,0)",
        socioId)));
    ejecuta(sqlPrecorte(sqlf(
        R"({"ejercicio": 2025, "periodo": 6, "prestamoid": %li, "fechacierre": "2025-06-30", "diasvencidos": 100,
            "diastraspasoavencida": 90, "porcentajeaplicado": 1, "saldoprestamo": 1000, "reservacalculada": 500,
            "interesdevengadomenoravencido": 500, "pagointeresenperiodo": 20, "saldovencidomayoravencido": 1000,
            "tipoprestamoid": "T2", "montoprestamo": 1000, "fecha_vencimiento": "2025-03-22",
            "clavefinalidad": "CON"})",
        id)));
    ejecuta(
        sqlPrecorte(sqlf(R"({"ejercicio": 2025, "periodo": 5, "prestamoid": %li, "fechacierre": "2025-05-31",
                                 "interesdevengadomenoravencido": 120, "tipoprestamoid": "T2"})",
                         id)));
    abre();
  }
  std::vector<std::string> genera(const char* fecha) {
    teclea(ventana, "Fecha:", fecha);
    manda(CarteraCrediticia_Window::ID_IMPRIME);
    return lineas(carpeta.lee("reporte.csv"));
  }
};

// Field by field against the file built by hand: the quote in the name
// doubled, the key and reference right-aligned, "Pago Unico",
// "Reestructurado " and "Vencido", the average balance over the 30 days of
// June, the month's interest less May's accrual, both reserves scaled by
// 1,200.00 / 1,000.00, and a totals line of 33 fields.
TEST_F(CarteraCrediticiaTest, ArchivoCampoPorCampo) {
  const std::vector<std::string> archivo = genera("30/06/2025");
  EXPECT_TRUE(respuestas.cajas.empty());
  ASSERT_EQ(archivo.size(), 3u);
  EXPECT_EQ(camposCsv(archivo[0]).size(), 37u);
  EXPECT_EQ(archivo[0].substr(0, 42), "\"Nombre del Acreditado\",\"Numero de Socio\",");
  EXPECT_EQ(
      archivo[1],
      "\"Juan \"\"Chato\"\" Perez \",\"'            123\",\"'               ABC\",\"CONSUMO\",\"Pago Unico\","
      "01/01/2025,1000.000000,22/03/2025,24.000000,36.000000,   1,  80, 100,0.000000,1000.000000,0.000000,"
      "500.000000,0.000000,50.000000,400.000000,600.000000,600.000000,\"N\",\"N\", , ,0.000000,20.000000,"
      "\"Vencido\",\"Reestructurado \",   0,\"HIP\",1500.000000,\" \",\" \",\" \",\" \"");
  EXPECT_EQ(archivo[2],
            ",,,,,,1000.000000,,24.000000,36.000000,,,,0.000000,1000.000000,0.000000,500.000000,0.000000,,"
            "400.000000,600.000000,600.000000,,,,,0.000000,20.000000,,,,,1500.000000");
  EXPECT_EQ(camposCsv(archivo[2]).size(), 33u);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.csv\n");
}

// Consolidated, a branch whose period has no pre-closing adds nothing: on
// the period's last day the file is the branch's own.
TEST_F(CarteraCrediticiaTest, ConsolidadoIgualSinOtraCartera) {
  const std::vector<std::string> sucursal = genera("30/06/2025");
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  ventana->getConsolidado()->setCheck(true);
  EXPECT_EQ(genera("30/06/2025"), sucursal);
  EXPECT_TRUE(respuestas.cajas.empty());
}

// Reserve components adding up to 0 give reserves of 0.000000, not a
// division by zero.
TEST_F(CarteraCrediticiaTest, SinReservasDelPeriodoLasColumnasSonCero) {
  ejecuta("update precorte set reservacalculada = 0, interesdevengadomenoravencido = 0");
  const std::vector<std::string> archivo = genera("30/06/2025");
  ASSERT_EQ(archivo.size(), 3u);
  const std::vector<std::string> campos = camposCsv(archivo[1]);
  ASSERT_EQ(campos.size(), 37u);
  EXPECT_EQ(campos[20], "0.000000");
  EXPECT_EQ(campos[21], "0.000000");
}

// Each scaled reserve is worked in exact decimals and rounded once to
// cents, half away from zero, and the totals line adds the rounded
// amounts: 500.00 × 1,200.01 / 1,000.00 is 600.005, so 600.01 (in binary
// fractions it was 600.005000 in the file, or a cent below).
TEST_F(CarteraCrediticiaTest, LasReservasEscaladasSeRedondeanAlCentavo) {
  struct Caso {
    const char* saldoReserva;
    const char* reserva;
  };
  const std::vector<Caso> casos = {
      {"1200.01", "600.010000"},  // 600.005
      {"1199.99", "600.000000"},  // 599.995
      {"333.33", "166.670000"},   // 166.665
      {"1000.03", "500.020000"},  // 500.015
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.saldoReserva);
    ASSERT_EQ(error(sqlf("select spucatalogo_ctas(cuentaid, cat_cuentaid, identificacion, cuentanombre,"
                         " tipo_cta, estado_cta, null, null, naturaleza, digito_agrupador, %s, 0, 0)"
                         " from catalogo_ctas where cuentaid = '1-06-  -  -  -  -  '",
                         caso.saldoReserva)),
              "");
    const std::vector<std::string> archivo = genera("30/06/2025");
    ASSERT_EQ(archivo.size(), 3u);
    const std::vector<std::string> fila = camposCsv(archivo[1]);
    const std::vector<std::string> totales = camposCsv(archivo[2]);
    ASSERT_EQ(fila.size(), 37u);
    ASSERT_EQ(totales.size(), 33u);
    for (size_t campo : {20u, 21u}) {
      EXPECT_EQ(fila[campo], caso.reserva) << campo;
      EXPECT_EQ(totales[campo], caso.reserva) << campo;
    }
  }
}

// An empty or impossible date is refused before any query; nothing is
// written.
TEST_F(CarteraCrediticiaTest, RechazaUnaFechaImposible) {
  for (const char* fecha : {"", "31/06/2025", "30/13/2025"}) {
    SCOPED_TRACE(fecha);
    respuestas.cajas.clear();
    genera(fecha);
    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas[0].texto,
              "Debe capturar una fecha válida (dd/mm/aaaa) para la cartera crediticia.");
    EXPECT_NE(access("reporte.csv", F_OK), 0);
  }
}

}  // namespace
