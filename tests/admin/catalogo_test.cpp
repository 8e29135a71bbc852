/*
 * Checks how the administration client fills the shared catalogues: the full load, followed by the
 * text it prints, and the two rate maps, which are filled by queries passed to their loaders. The
 * maps and the bLoad flag are shared, not held by an object, so they outlast a test; the flag must
 * be false before Load, which otherwise returns without reading or printing. Rates sit in their
 * maps by row position, not by their database id, so the order by clause decides which key a row
 * gets.
 */
#include "admin/catalogo_tasas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "admintest.h"
#include "catalog/catalogo.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class CatalogoAdminTest : public AdminTest {
protected:
  void SetUp() override {
    AdminTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* demo : {"db/demo/20-catalog.sql", "db/demo/30-cuentas.sql"}) ejecutaArchivo(demo);
    // Two types and three rates, which the later tests count on; the second rate inserted is TIIE
    // for February, the one found at key 1.
    ejecuta("insert into tipotasa values ('TIIE', 'Tasa de interes interbancaria'), ('CETES', 'Cetes 28')");
    ejecuta(
        "insert into tasavariable (tipotasa, fechainicial, fechafinal, valor1, valor2) values "
        "('TIIE', '2025-01-01', '2025-01-31', 10.25, 2), ('TIIE', '2025-02-01', '2025-02-28', 10.5, 2), "
        "('CETES', '2025-01-01', '2025-12-31', 9.75, 0)");
    // A flag left on by an earlier load would make Load return at once, with nothing printed to
    // check.
    Catalogo::setLoad(false);
  }
};

// The administration client's steps, in its order and with its own texts;
// the tellers' steps it does not run never show.
TEST_F(CatalogoAdminTest, LaCargaSigueLosPasosDelClienteDeAdministracion) {
  CaptureStdout();
  Catalogo::Load();
  const std::string salida = GetCapturedStdout();

  // The trailing spaces and line ends are part of each text. Steps the client skips leave gaps in
  // the numbers, such as 18 followed by 21.
  const std::vector<std::string> pasos = {"0\n",
                                          "1\n",
                                          "4      \n",
                                          "5      \n",
                                          "7      \n",
                                          "8      \n",
                                          "9      \n",
                                          "11     \n",
                                          "12     \n",
                                          "13     \nLeyendo ciudades\n",
                                          "14     \n",
                                          "15     \n",
                                          "16     \n",
                                          "17     \n",
                                          "18     \n",
                                          "21     ",
                                          "22     23     ",
                                          "24     ",
                                          "25     ",
                                          "26     ",
                                          "27     ",
                                          "28     ",
                                          "29     ",
                                          "30     ",
                                          "31     ",
                                          "32       ",
                                          "33       ",
                                          "34       ",
                                          "36       37      38      "};
  size_t desde = 0;
  for (const std::string& paso : pasos) {
    // Each search starts where the last match ended, so the texts must come in this order, though
    // other output may stand between them. After the final text desde must equal the length of the
    // output, so nothing may follow it.
    const size_t lugar = salida.find(paso, desde);
    ASSERT_NE(lugar, std::string::npos) << "falta \"" << paso << "\" despues de " << desde << ":\n" << salida;
    desde = lugar + paso.size();
  }
  EXPECT_EQ(desde, salida.size()) << "el ultimo texto cierra la carga";
  for (const char* ajeno : {"20     ", "35       ", "39 Cargo grupo", "40       "})
    EXPECT_EQ(salida.find(ajeno), std::string::npos) << ajeno;
  EXPECT_TRUE(Catalogo::bLoad);
  EXPECT_GT(Catalogo::Catalogo_Ctas.size(), 0u);
  EXPECT_GT(Catalogo::EstadosMex.size(), 0u);

  // The rate maps start empty: their windows fill them.
  EXPECT_TRUE(Catalogo::TipoTasaInteres.empty());
  EXPECT_TRUE(Catalogo::TasaInteres.empty());

  // Loaded, nothing is read or written again.
  TrazaSentencias traza(conn);
  CaptureStdout();
  Catalogo::Load();
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_TRUE(traza.sentencias().empty());
}

// Each load empties its map first and keys the rows from 0 in the server's
// order.
TEST_F(CatalogoAdminTest, LasTasasSeLlavanPorFilaDesdeCero) {
  Catalogo::LoadTasas("select * from tasavariable order by tasavariableid");
  ASSERT_EQ(Catalogo::TasaInteres.size(), 3u);
  // Three entries with lowest key 0 and highest key 2 can only be 0, 1 and 2.
  EXPECT_EQ(Catalogo::TasaInteres.begin()->first, 0);
  EXPECT_EQ(Catalogo::TasaInteres.rbegin()->first, 2);
  const cTasaInteres& segunda = Catalogo::TasaInteres.at(1);
  EXPECT_STREQ(segunda.getTipotasa(), "TIIE");
  // The arguments are day, month, year: 1 February, not 2 January.
  EXPECT_EQ(segunda.getFechainicial(), date(1, 2, 2025));
  EXPECT_EQ(segunda.getFechafinal(), date(28, 2, 2025));
  EXPECT_DOUBLE_EQ(segunda.getValor1(), 10.5);
  EXPECT_DOUBLE_EQ(segunda.getValor2(), 2);
  EXPECT_FALSE(segunda.getDataChanged());
  EXPECT_FALSE(segunda.IsNew());

  // The three rates give way to one, and it gets key 0 although it was the third row inserted.
  Catalogo::LoadTasas("select * from tasavariable where tipotasa = 'CETES'");
  ASSERT_EQ(Catalogo::TasaInteres.size(), 1u);
  EXPECT_EQ(Catalogo::TasaInteres.begin()->first, 0);
  EXPECT_DOUBLE_EQ(Catalogo::TasaInteres.at(0).getValor1(), 9.75);

  Catalogo::LoadTipoTasa("select * from tipotasa order by tipotasa");
  ASSERT_EQ(Catalogo::TipoTasaInteres.size(), 2u);
  EXPECT_STREQ(Catalogo::TipoTasaInteres.at(0).getTipotasa(), "CETES");
  EXPECT_STREQ(Catalogo::TipoTasaInteres.at(1).getDescripcion(), "Tasa de interes interbancaria");
}

// A date the server sends as dd/mm/yyyy reads as the same day.
TEST_F(CatalogoAdminTest, UnaFechaEnCualquierFormaEsElMismoDia) {
  // The to_char column no longer carries the name fechainicial, so the load has to match the
  // columns by their position.
  Catalogo::LoadTasas(
      "select tasavariableid, tipotasa, to_char(fechainicial, 'DD/MM/YYYY'), fechafinal::text, valor1, "
      "valor2 "
      "from tasavariable where tipotasa = 'CETES'");
  ASSERT_EQ(Catalogo::TasaInteres.size(), 1u);
  EXPECT_EQ(Catalogo::TasaInteres.at(0).getFechainicial(), date(1, 1, 2025));
  EXPECT_EQ(Catalogo::TasaInteres.at(0).getFechafinal(), date(31, 12, 2025));
}

}  // namespace
