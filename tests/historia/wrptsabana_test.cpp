#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "historia/reloj.h"
#include "reports/reportecaja.h"
#include "reports/wrptmovimientosxfecha.h"
#include "support/ventanas.h"

namespace {

// The cash tally of the teller's series, each receipt posted at the counter
// on its day (the cluster's clock moved to it), its cash counted piece by
// piece.
class SabanaTest : public ReporteCajaTest<RptSabana_Window> {
protected:
  void TearDown() override {
    relojEn("");
    ReporteCajaTest::TearDown();
  }
  // A savings deposit of the member, the cash counted as the pieces given
  // (JSON, as the tally window stores them); answers its folio.
  std::string deposita(const char* importe, const char* piezas) {
    return valor(
        sqlf("select folio from registramovcaja(%li, '[{\"tipo\":\"AH\",\"debe\":%s}]', '%s') limit 1",
             socioId, importe, piezas));
  }
};

// Today's cash of the series: 3 x 500.00 and 4 x 20.00. Another teller's
// series ("ZZ"), whose 9 x 500.00 came in the same day, stays out: the
// same user posting under the series its parameters give it then.
TEST_F(SabanaTest, EfectivoPorDenominacion) {
  deposita("1580",
           "[{\"denominacionid\":1,\"valor\":1500,\"cantidad\":3},{\"denominacionid\":6,\"valor\":80,"
           "\"cantidad\":4}]");
  ejecuta("update parametros set serieuser = 'ZZ' where usuarioid = session_user");
  deposita("4500", "[{\"denominacionid\":1,\"valor\":4500,\"cantidad\":9}]");
  ejecuta("update parametros set serieuser = 'CA' where usuarioid = session_user");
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
  relojEn("2026-03-10");
  deposita("1540",
           "[{\"denominacionid\":1,\"valor\":1500,\"cantidad\":3},{\"denominacionid\":6,\"valor\":40,"
           "\"cantidad\":2}]");
  relojEn("");
  deposita("520",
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

}  // namespace
