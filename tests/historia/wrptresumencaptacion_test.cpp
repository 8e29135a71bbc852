#include "reports/wrptresumencaptacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/parametros.h"
#include "inversionesbd.h"
#include "reports/lineacsv.h"
#include "savings/contrato.h"
#include "support/sucursales.h"
#include "support/traza.h"
#include "support/ventanas.h"

namespace {

const char* const kEncabezadoCsv =
    "sucursal,\"Numero de Socio\",\"Nombre de Socio\",\"Tipo de deposito\",\"Fecha del Deposito\",\"Fecha de "
    "Vencimiento\",\"Plazo del deposito (dias)\",\"Forma de Pago de rendimientos (dias)\",\"Tasa de interes "
    "nominal pactada (anual)\",\"Monto Original (Capital solo deposito a plazo)\",\"Intereses devengados no "
    "pagados al cierre del mes (Acumulados)\",\"Saldo Total al cierre del mes (capital+intdev no pag)\","
    "\"Intereses generados en el mes (devengados pagados y no pagados del mes)\",\"Saldo Promedio Diario del "
    "Mes saldo diario: (Cap + Int dev no pag) entre (dias del mes)\"\n";

// The investment of the examples (10,000.00 at 6 % for 28 days from
// 01/06/2025) and a savings contract of 01/05/2025 whose balance is
// 3,000.00 on the first ten days of June and 6,000.00 on the other twenty:
// each opened and paid in at the counter on its day, the cluster's clock
// moved to it.
class RptResumenCaptacionTest : public InversionesBDTest<RptResumenCaptacion_Window> {
protected:
  void SetUp() override {
    InversionesBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
        "  aplicasaldo, aceptadeposito, aceptaretiro) values"
        "  ('AH', 'Ahorro', '2-01-01-01-00-00-00', '2-01-01-01-00-00-00', 'S', 'S', 'S'),"
        "  ('AV', 'Ahorro a la vista', '2-01-01-01-00-00-00', '2-01-01-01-00-00-00', 'S', 'S', 'S')");
    abreContrato();
    deposita("2025-05-20", 3000);
    invierte("PF", 77, 10000, 6, "2025-06-01", "2025-06-29");
    deposita("2025-06-11", 3000);
    teclea(ventana, "Fecha:", "30/06/2025");
  }

  // The member's savings contract, stored as the contracts window stores
  // it on its day: open-ended, deposits every 30 days.
  void abreContrato() {
    relojEn("2025-05-01");
    cContrato c;
    c.setSocioID(socioId);
    c.setTipoMovimientoID("AH");
    c.setFechaContrato(date(1, 5, 2025));
    c.setManejo(0);
    c.setPeriodo(30);
    c.setEstatusContrato(1);
    c.setIsNew(true);
    c.AddNew();
    relojEn("");
  }

  // Savings without a contract, 1,250.00 on 21/06/2025 and 700.00 on
  // 02/07/2025, and the report asked to include savings.
  void conAhorroALaVista() {
    deposita("2025-06-21", 1250, "AV");
    deposita("2025-07-02", 700, "AV");
    ventana->getAhorros()->setCheck(true);
  }

  // A savings deposit of the member posted at the counter on the day.
  void deposita(const char* dia, int monto, const char* tipo = "AH") {
    relojEn(dia);
    EXPECT_EQ(error(sqlf("select * from registramovcaja(%li, '[{\"tipo\":\"%s\",\"debe\":%i}]', '[]')",
                         socioId, tipo, monto)),
              "")
        << tipo << " " << dia;
    relojEn("");
  }

  std::vector<std::string> lineasCsv() const {
    std::vector<std::string> lineas;
    const std::string csv = carpeta.lee("reporte.csv");
    for (size_t i = 0, f; (f = csv.find('\n', i)) != std::string::npos; i = f + 1)
      lineas.push_back(csv.substr(i, f - i));
    return lineas;
  }
};

// The two check boxes choose among the four statements; the branch forms
// pass the login branch's code. Only this branch holds deposits.
TEST_F(RptResumenCaptacionTest, CuatroSentencias) {
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  const std::string sucursal = std::string(gsucid).substr(0, 4);
  struct Caso {
    bool consolidado;
    bool ahorros;
    std::string sentencia;
  };
  const std::vector<Caso> casos = {
      {false, false, "select * from resumencaptacion('30/06/2025','" + sucursal + "');"},
      {false, true, "select * from captaciontotal('30/06/2025','" + sucursal + "');"},
      {true, false, "select * from spsresumencaptacionc('30/06/2025');"},
      {true, true, "select * from captaciontotalc('30/06/2025');"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sentencia);
    ventana->getConsolidado()->setCheck(caso.consolidado);
    ventana->getAhorros()->setCheck(caso.ahorros);
    TrazaSentencias traza(conn);
    manda(RptResumenCaptacion_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    ASSERT_FALSE(traza.sentencias().empty());
    EXPECT_EQ(traza.sentencias().back(), caso.sentencia);
    EXPECT_EQ(lineasCsv().size(), caso.ahorros ? 3u : 2u);
  }
  EXPECT_EQ(carpeta.bitacora(4), "lpr\treporte.txt\nlpr\treporte.txt\nlpr\treporte.txt\nlpr\treporte.txt\n");
}

// The month-end figures: the investment's interest of June accrued and not
// paid, its balance and its average daily balance; the savings' balance
// and average daily balance of the month.
TEST_F(RptResumenCaptacionTest, CifrasDelMes) {
  ventana->getAhorros()->setCheck(true);
  manda(RptResumenCaptacion_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_EQ(std::string(kEncabezadoCsv).size(), 551u);
  EXPECT_EQ(carpeta.lee("reporte.csv").substr(0, 551), kEncabezadoCsv);
  const std::vector<std::string> lineas = lineasCsv();
  ASSERT_EQ(lineas.size(), 3u);

  // Interest runs on 28 of June's days; day d holds what ran to it.
  const long long capital = 1000000;
  const long long interes = divide(capital * 6 * 28, 36000);
  long long sumaDiaria = 0;
  for (int dia = 1; dia <= 30; ++dia) sumaDiaria += capital * 36000 + capital * 6 * std::min(dia - 1, 28);
  const long long promedio = divide(sumaDiaria, 36000LL * 30);
  const std::string sucursal = std::string(gsucid).substr(0, 4);
  const std::string inversion =
      FXStringFormat("%-4s,\"'%-18s\",\"%-82s\",\"%-30s\",%10s,%10s,%i,%i,%f,%f,%f,%f,%f,%f",
                     sucursal.c_str(), "0001", "Juan Perez", "Plazo fijo", "2025-06-01", "2025-06-29", 28, 28,
                     6.0, capital / 100.0, interes / 100.0, (capital + interes) / 100.0, interes / 100.0,
                     promedio / 100.0)
          .text();
  EXPECT_EQ(lineas[1], inversion);
  ASSERT_EQ(dineroDe(promedio), "10,024.11");

  const double promedioAhorro = (3000.0 * 10 + 6000.0 * 20) / 30;
  ASSERT_EQ(promedioAhorro, 5000.0);
  const std::string ahorro =
      FXStringFormat("%-4s,\"'%-18s\",\"%-82s\",\"%-30s\",%10s,%10s,%i,%i,%f,%f,%f,%f,%f,%f",
                     sucursal.c_str(), "0001", "Juan Perez", "Ahorro", "2025-05-01", "0000-00-00", 0, 30, 0.0,
                     6000.0, 0.0, 6000.0, 0.0, promedioAhorro)
          .text();
  EXPECT_EQ(lineas[2], ahorro);

  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find(FXStringFormat("%-4s %-20.20s %-18.18s %-40.40s %15s %10s %10s %i\r\n",
                                      sucursal.c_str(), "Plazo fijo", "0001", "Juan Perez", "10,000.00",
                                      "2025-06-01", "2025-06-29", 0)
                           .text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(texto.back(), '\n') << "sin salto de pagina final";
}

// Savings held without a contract are deposits too: 1,250.00 on the last
// ten days of June average 416.67 over the month. Every balance of the
// report adds up to what the member's lines and the investment hold.
TEST_F(RptResumenCaptacionTest, AhorroSinContratoTambienSeCapta) {
  conAhorroALaVista();
  manda(RptResumenCaptacion_Window::ID_IMPRIME);
  const std::vector<std::string> lineas = lineasCsv();
  ASSERT_EQ(lineas.size(), 4u);
  const std::string sucursal = std::string(gsucid).substr(0, 4);
  EXPECT_EQ(lineas[2], FXStringFormat("%-4s,\"'%-18s\",\"%-82s\",\"%-30s\",%10s,%10s,%i,%i,%f,%f,%f,%f,%f,%f",
                                      sucursal.c_str(), "0001", "Juan Perez", "Ahorro a la vista",
                                      "2025-06-21", "0000-00-00", 0, 0, 0.0, 1250.0, 0.0, 1250.0, 0.0, 416.67)
                           .text());
}

// The report's balances at a past date and today add up to what the
// member's cash lines and the investment hold that day, by hand: the
// savings up to the day, and the investment's 10,000.00 with its interest
// run to the day or its maturity, 10,000.00 x 6 x 28 / 36,000 = 46.666...
// -> 46.67. On 30/06/2025 3,000.00 + 3,000.00 + 1,250.00 + 10,046.67 =
// 17,296.67; today the 700.00 of July too, 17,996.67.
TEST_F(RptResumenCaptacionTest, ConAhorrosSumaLoDeEseDia) {
  conAhorroALaVista();
  struct Dia {
    std::string fecha, iso, esperado;
  };
  const Dia dias[] = {
      {"30/06/2025", "2025-06-30", "17296.67"},
      {valor("select to_char(current_date, 'DD/MM/YYYY')"), valor("select current_date"), "17996.67"},
  };
  for (const Dia& dia : dias) {
    SCOPED_TRACE(dia.fecha);
    const std::string aMano =
        valor("select (select sum(debe - haber) from movicaja where fecha <= '" + dia.iso +
              "' and estatusmovicaja = 'A') + (select sum(depositoinversion + round(depositoinversion *"
              " tasainteresnormalinversion * (least(date '" +
              dia.iso +
              "', fechavencimiento) - fechainversion) / 36000, 2)) from inversion where fechainversion <= '" +
              dia.iso + "')");
    ASSERT_EQ(aMano, dia.esperado);
    teclea(ventana, "Fecha:", dia.fecha.c_str());
    manda(RptResumenCaptacion_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    const std::vector<std::string> filas = lineasCsv();
    ASSERT_GT(filas.size(), 1u);
    Dinero saldos;
    for (size_t i = 1; i < filas.size(); ++i) saldos += Dinero::deTexto(camposCsv(filas[i]).at(11));
    EXPECT_EQ(saldos.sql(), dia.esperado);
  }
}

// Consolidated, each branch's deposits under its own code.
TEST_F(RptResumenCaptacionTest, ConsolidadoSumaLasSucursales) {
  sucursalNorteConInversion();
  ventana->getConsolidado()->setCheck(true);
  manda(RptResumenCaptacion_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::vector<std::string> lineas = lineasCsv();
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[1].substr(0, 24), "0001,\"'0001             ");
  EXPECT_EQ(lineas[2].substr(0, 24), "0002,\"'00020000001      ");
  EXPECT_NE(lineas[2].find(",2000.000000,"), std::string::npos) << lineas[2];
}

}  // namespace
