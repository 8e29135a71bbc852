#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashdesk/wreimprimemov.h"
#include "support/captura.h"
#include "support/carpeta.h"
#include "ventanacaja.h"

namespace {

// The reprint dialog over posted receipts of the teller's series "CA" and
// of another series, "ZZ", all of today.
class Reimpresion : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    dialogo = new ReimprimeMov_Window(principal, false);
    dialogo->create();
  }
  void TearDown() override {
    delete dialogo;
    VentanaCajaTest::TearDown();
  }

  // Posts receipts of a series straight on the server, one deposit each.
  void registraEn(const char* serie, int cuantos) {
    ejecuta(sqlf("update parametros set serieuser = '%s' where usuarioid = session_user", serie));
    for (int i = 0; i < cuantos; ++i)
      ejecuta(sqlf("select registramovcaja(%li, '[{\"tipo\":\"AH\",\"debe\":%i}]', '[]')", socioId, 10 + i));
    ejecuta("update parametros set serieuser = 'CA' where usuarioid = session_user");
  }
  // "&Aceptar" with the series, folios and boxes given; whether it closed.
  bool acepta(const char* serie, const char* desde, const char* hasta = "0", bool agrupa = false,
              bool reasigna = false, bool saldos = false) {
    dialogo->campoSerie()->setText(serie);
    dialogo->campoFolioInicial()->setText(desde);
    dialogo->campoFolioFinal()->setText(hasta);
    dialogo->agrupa()->setCheck(agrupa);
    dialogo->reasigna()->setCheck(reasigna);
    dialogo->imprimeSaldos()->setCheck(saldos);
    dialogo->show(PLACEMENT_SCREEN);
    dialogo->handle(dialogo, FXSEL(SEL_COMMAND, ReimprimeMov_Window::ID_REIMPRIMEMOV), nullptr);
    return !dialogo->shown();
  }

  ReimprimeMov_Window* dialogo = nullptr;
};

// A folio that is not there, or of another series, is refused and the
// dialog closes with the teller's receipt cleared; one of the teller's
// series prints on the spooler with its balances when asked, looked up by
// the day typed.
TEST_F(Reimpresion, SoloSeReimprimeUnFolioPropio) {
  CarpetaDeTrabajo carpeta;
  registraEn("CA", 1);
  registraEn("ZZ", 1);
  EXPECT_EQ(dialogo->campoSerie()->getText(), "CA");
  capturaVentana(*dialogo, "reimprimemov.png");

  struct Caso {
    const char* serie;
    const char* folio;
    Cajas cajas;
  };
  const Caso casos[] = {
      {"CA", "9", {{"Error en Impresión", "Estas intentando imprimir un folio que no existe."}}},
      {"", "1", {{"Error en Impresión", "Estas intentando imprimir un folio que no existe."}}},
      {"ZZ", "1", {{"Error en Impresión", "Estas intentando imprimir un folio que no es de tu serie."}}},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(acepta(c.serie, c.folio)) << c.serie << c.folio;
    EXPECT_EQ(cajas(), c.cajas) << c.serie << c.folio;
    EXPECT_EQ(movcaja.Movimientos.count, 0);
  }
  EXPECT_EQ(carpeta.lee("reporte.txt"), "");

  // A two-digit year follows the date type's century: 7/11/19 is 2019.
  ejecuta("update movicaja set fecha = '2019-11-07' where seriecaja = 'CA' and referenciacaja = 1");
  dialogo->campoFecha()->setText("7/11/19");
  EXPECT_TRUE(acepta("CA", "1", "0", false, false, true));
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(gImprimeSaldos, 1);
  EXPECT_EQ(carpeta.lee("reporte.txt"), valor("select texto from spfolio(1, 'CA', 1)"));
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
  EXPECT_EQ(movcaja.Movimientos.count, 0);
}

// Folios 10 to 15 print as one document, on the spooler or as one page of
// the document server; the dialog stays open for the next run.
TEST_F(Reimpresion, AgruparImprimeUnSoloDocumento) {
  CarpetaDeTrabajo carpeta;
  registraEn("CA", 16);
  EXPECT_FALSE(acepta("CA", "10", "15", true));
  const std::string documento = carpeta.lee("reporte.txt");
  std::string esperado;
  for (int folio = 10; folio <= 15; ++folio)
    esperado += (folio > 10 ? "\f" : "") + valor(sqlf("select texto from spfolio(%i, 'CA', 0)", folio));
  EXPECT_EQ(documento, esperado);
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");

  gfoliopdf = 1;
  copiaCampo(gHost, "documentos");
  copiaCampo(gPort, "8080");
  EXPECT_FALSE(acepta("CA", "10", "15", true, true, true));
  gfoliopdf = 0;
  EXPECT_NE(
      carpeta.bitacora(2).find("http://documentos:8080/imprimirfolio/imprimiragrupafolioc/1/10/15/CA\n"),
      std::string::npos)
      << carpeta.bitacora(2);
  EXPECT_EQ(cuenta("movicaja where seriecaja = 'CA'"), 16);
}

// A receipt of another series moves into the teller's under the series'
// next folio, which the dialog shows; its tally moves with it. Two
// reassignments at once draw distinct folios.
TEST_F(Reimpresion, ReasignarDaElSiguienteFolioDeLaSerie) {
  registraEn("CA", 3);
  registraEn("ZZ", 3);
  ejecuta(
      sqlf("insert into sabana (denominacionid, socioid, seriecaja, referenciacaja, fecha, valor, cantidad)"
           " values (4, %li, 'ZZ', 1, current_date, 100, 1)",
           socioId));
  respuestas.respondeNo();
  EXPECT_FALSE(acepta("ZZ", "1", "0", false, true));
  respuestas.respondeSi();
  EXPECT_TRUE(acepta("ZZ", "1", "0", false, true));
  EXPECT_EQ(cajas(), (Cajas{{"Re-Asignación", "¿ Estas seguro que quieres reasignar el FOLIO ?"},
                            {"Re-Asignación", "¿ Estas seguro que quieres reasignar el FOLIO ?"},
                            {"Folio", "4"}}));
  EXPECT_EQ(dialogo->campoFolioInicial()->getText(), "4");
  EXPECT_EQ(
      valor("select string_agg(seriecaja || '-' || referenciacaja, ',' order by movicajaid) from filamovicaja"
            " where debe = 10"),
      "CA-1,CA-4");
  EXPECT_EQ(valor("select seriecaja || '-' || referenciacaja from sabana"), "CA-4");

  const std::vector<std::string> fallas = enParalelo(2, [](int n, const Corre& corre) {
    corre("begin");
    corre(sqlf("select reasignar('ZZ', %i, to_char(current_date, 'YYYY-MM-DD'))", n + 2));
    corre("select pg_sleep(0.1)");
    corre("commit");
  });
  EXPECT_EQ(fallas, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(valor("select string_agg(referenciacaja::text, ',' order by referenciacaja) from filamovicaja"
                  " where seriecaja = 'CA' and debe in (11, 12)"),
            "2,3,5,6");
}

}  // namespace
