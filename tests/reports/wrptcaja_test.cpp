#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "reportecaja.h"
#include "reports/wrptestadisticoctas.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrptmovimientosxfecha.h"
#include "support/ventanas.h"

namespace {

// The day's cash of the teller's series: 3 x 500.00 and 4 x 20.00, each
// tally row holding its pieces and their worth, as the cash desk writes it.
using SabanaTest = ReporteCajaTest<RptSabana_Window>;

TEST_F(SabanaTest, EfectivoPorDenominacion) {
  ejecuta(
      sqlf("insert into sabana (denominacionid, socioid, seriecaja, referenciacaja, fecha, valor, cantidad)"
           " values (1, %li, 'CA', 1, current_date, 1500, 3), (6, %li, 'CA', 1, current_date, 80, 4),"
           " (1, %li, 'ZZ', 1, current_date, 4500, 9);",
           socioId, socioId, socioId));
  abre();
  EXPECT_EQ(muestra(ventana, "Fecha:"), hoy());
  EXPECT_EQ(muestra(ventana, "Serie:"), "CA");
  const std::string texto = imprime();
  EXPECT_NE(texto.find(FXStringFormat("%15s %15s %15s\r\n", "500.00", "3", "1,500.00").text()),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find(FXStringFormat("%31s %15s\r\n", "TOTAL .........", "1,580.00").text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Two receipts posted at the counter, each with its cash counted: one on
// 10 March 2026 (3 x 500.00 and 2 x 20.00), one today (500.00 and 20.00).
// At each date the pieces print as counts, the face values and amounts as
// money, as a query over the day's tally gives them and as worked by hand.
TEST_F(SabanaTest, AlPasadoYHoyComoElEfectivoContado) {
  const auto paga = [this](const char* importe, const char* piezas) {
    return valor(
        sqlf("select folio from registramovcaja(%li, '[{\"tipo\":\"AH\",\"debe\":%s}]', "
             "'%s') limit 1",
             socioId, importe, piezas));
  };
  const std::string pasado =
      paga("1540",
           "[{\"denominacionid\":1,\"valor\":1500,\"cantidad\":3},{\"denominacionid\":6,\"valor\":40,"
           "\"cantidad\":2}]");
  ejecuta("update sabana set fecha = '2026-03-10' where referenciacaja = " + pasado +
          "; update movicaja set fecha = '2026-03-10' where referenciacaja = " + pasado);
  paga("520",
       "[{\"denominacionid\":1,\"valor\":500,\"cantidad\":1},{\"denominacionid\":6,\"valor\":20,"
       "\"cantidad\":1}]");
  struct Caso {
    std::string fecha;
    std::vector<std::vector<std::string>> piezas;
    const char* total;
  };
  const Caso casos[] = {
      {"10/03/2026", {{"500.00", "3", "1,500.00"}, {"20.00", "2", "40.00"}}, "1,540.00"},
      {hoy(), {{"500.00", "1", "500.00"}, {"20.00", "1", "20.00"}}, "520.00"},
  };
  abre();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.fecha);
    const std::string dia = "to_date('" + caso.fecha + "', 'DD/MM/YYYY')";
    const std::vector<std::vector<std::string>> contado = filas(
        "select to_char(valor / cantidad, 'FM999,990.00'), sum(cantidad)::text,"
        "       to_char(sum(valor), 'FM999,990.00')"
        "  from sabana where fecha = " +
        dia +
        " and seriecaja = 'CA' and entradasalida = 0"
        " group by valor / cantidad order by valor / cantidad desc");
    EXPECT_EQ(contado, caso.piezas);
    EXPECT_EQ(valor("select to_char(sum(valor), 'FM999,990.00') from sabana where fecha = " + dia),
              caso.total);
    teclea(ventana, "Fecha:", caso.fecha.c_str());
    const std::string texto = imprime();
    for (const std::vector<std::string>& pieza : contado)
      EXPECT_NE(texto.find(
                    FXStringFormat("%15s %15s %15s\r\n", pieza[0].c_str(), pieza[1].c_str(), pieza[2].c_str())
                        .text()),
                std::string::npos)
          << texto;
    EXPECT_NE(texto.find(FXStringFormat("%31s %15s\r\n", "TOTAL .........", caso.total).text()),
              std::string::npos)
        << texto;
  }
}

// A date the server cannot read is shown, never a total of 0.00.
TEST_F(SabanaTest, UnaFechaRechazadaSeMuestra) {
  abre();
  teclea(ventana, "Fecha:", "45/13/2026");
  manda(RptSabana_Window::ID_CONSULTA);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_NE(respuestas.cajas[0].texto.find("Fecha invalida"), std::string::npos);
  EXPECT_NE(access("reporte.txt", F_OK), 0);
}

// A receipt of two lines cancelled at the counter appears once; the one
// that stands does not.
using FoliosCanceladosTest = ReporteCajaTest<RptFoliosCancelados_Window>;

TEST_F(FoliosCanceladosTest, UnReciboCanceladoApareceUnaVez) {
  const long ana = socio("0901", "Ana");
  const long cancelado = registra(ana, {deposito("AH", 100), deposito("RG", 50)});
  registra(ana, {deposito("AH", 70)});
  ejecuta(sqlf("update movicaja set estatusmovicaja = 'C' where seriecaja = 'CA' and referenciacaja = %li",
               cancelado));
  abre();
  teclea(ventana, "Fecha Inicial.:", hoy().c_str());
  teclea(ventana, "Fecha Final:", hoy().c_str());
  teclea(ventana, "Serie:", "CA");
  const std::string texto = imprime();
  EXPECT_EQ(veces(texto, " CA    "), 1u) << texto;
  EXPECT_NE(texto.find(FXStringFormat("%-10s CA    ", dinero(cancelado).text()).text()), std::string::npos);
  EXPECT_NE(texto.find("0901"), std::string::npos);
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_EQ(
      csv.rfind("\"Referencia\",\"Serie\",\"Poliza\",\"T. Movi\",\"Clave socio\",\"Fecha\",\"Concepto\"\n",
                0),
      0u);
  EXPECT_EQ(veces(csv, "\n"), 2u) << csv;
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// The statement takes the whole member key: two members whose keys share
// their first characters keep their own lines.
using EstadoDeCuentaTest = ReporteCajaTest<RptEstadoDeCuenta_Window>;

TEST_F(EstadoDeCuentaTest, LaClaveLlegaCompleta) {
  registra(socio("08011", "Ana"), {deposito("AH", 100), deposito("RG", 50)});
  registra(socio("08012", "Beto"), {deposito("AH", 70)});
  abre();
  EXPECT_EQ(ventana->getTitle(), "Folios Cancelados");
  teclea(ventana, "Socio:", "08011");
  teclea(ventana, "Fecha Inicial.:", hoy().c_str());
  teclea(ventana, "Fecha Final:", hoy().c_str());
  const std::string texto = imprime();
  EXPECT_EQ(veces(texto, "08011"), 5u) << texto;
  EXPECT_EQ(texto.find("08012"), std::string::npos);
  EXPECT_NE(texto.find("Clavesocio: 08011 "), std::string::npos);
}

// Deposits and withdrawals by class: a plain deposit to a type an
// investment moves through is savings (AA), not an investment; a loan
// payment is no deposit of any class. The totals line adds each column.
using MovimientosXFechaTest = ReporteCajaTest<RptMovimientosXFecha_Window>;

TEST_F(MovimientosXFechaTest, DepositosYRetirosPorClase) {
  rgComoInversion();
  const long ana = socio("1001", "Ana");
  registra(ana, {deposito("AH", 100), deposito("RG", 70)});
  registra(ana, {retiro("AH", 40)});
  registra(socio("1002", "Beto"), {deposito("AH", 5)});
  abre();
  teclea(ventana, "Fecha Inic.:", hoy().c_str());
  teclea(ventana, "Fecha Final:", hoy().c_str());
  const std::string texto = imprime();
  const char* const linea = "%-18s %-23.23s %14s %14s %14s %14s %14s %14s\r\n";
  EXPECT_NE(
      texto.find(FXStringFormat(linea, "1001", "Ana Ruiz", "170.00", "40.00", "0.00", "0.00", "0.00", "0.00")
                     .text()),
      std::string::npos)
      << texto;
  EXPECT_NE(
      texto.find(FXStringFormat(linea, " ", " ", "175.00", "40.00", "0.00", "0.00", "0.00", "0.00").text()),
      std::string::npos)
      << texto;
  EXPECT_NE(
      carpeta.lee("reporte.csv").find(FXStringFormat("\"'%18s\",\"%80s\",", "1002", "Beto Ruiz").text()),
      std::string::npos);
}

// Savings types (order 1) and a type an investment moves through (order
// 2): one "Totales " block per order; the sums are exact to the cent and
// the members are counted, never shown as money.
using EstadisticoCtasTest = ReporteCajaTest<RptEstadisticoCtas_Window>;

TEST_F(EstadisticoCtasTest, TotalesPorOrdenSinPerderCentavos) {
  rgComoInversion();
  const long ana = socio("1101", "Ana");
  registra(ana, {deposito("AH", 8388607.99), deposito("RG", 50)});
  registra(socio("1102", "Beto"), {deposito("AI", 0.03)});
  abre();
  teclea(ventana, "A la Fecha:", hoy().c_str());
  const std::string texto = imprime();
  const std::string raya = std::string(133, '-') + "\r\n";
  const char* const linea = "%-2s %-30.30s %15s %15s\r\n";
  const size_t ahorro =
      texto.find(raya + FXStringFormat(linea, "  ", "Totales ", "2", "8,388,608.02").text() + " \r\n");
  const size_t inversion =
      texto.find(raya + FXStringFormat(linea, "  ", "Totales ", "1", "50.00").text() + " \r\n");
  ASSERT_NE(ahorro, std::string::npos) << texto;
  ASSERT_NE(inversion, std::string::npos) << texto;
  EXPECT_LT(texto.find("AI Ahorro infantil"), ahorro);
  EXPECT_LT(ahorro, texto.find("RG Reciprocidad"));
  EXPECT_EQ(veces(texto, "Totales "), 2u);
  EXPECT_NE(
      texto.find(FXStringFormat("%-2s %-30.30s %15s %15s\r\n", "AH", "Ahorro", "1", "8,388,607.99").text()),
      std::string::npos)
      << texto;
}

}  // namespace
