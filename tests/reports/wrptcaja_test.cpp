#include <gtest/gtest.h>

#include <string>

#include "reportecaja.h"
#include "reports/wrptestadisticoctas.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrptmovimientosxfecha.h"
#include "support/ventanas.h"

namespace {

// A receipt of two lines cancelled at the counter appears once; the one
// that stands does not.
using FoliosCanceladosTest = ReporteCajaTest<RptFoliosCancelados_Window>;

TEST_F(FoliosCanceladosTest, UnReciboCanceladoApareceUnaVez) {
  const long ana = socio("0901", "Ana");
  const long cancelado = registra(ana, {deposito("AH", 100), deposito("RG", 50)});
  registra(ana, {deposito("AH", 70)});
  ASSERT_EQ(cancelaRecibo(cancelado), "");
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
