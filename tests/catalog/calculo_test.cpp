/*
 * Checks cCalculo in two ways: how Fill maps the columns of a result row to the record, and what
 * Update sends to the server after one of the variables changes. The first case uses a literal
 * select in place of a table; the second records the statements on the connection.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using CalculoTest = BaseDatosTest;

TEST_F(CalculoTest, FillLeeLasVariablesDeSuColumnaYSaltaLaSegunda) {
  // Fill receives just a row number, so the query has to run first. Columns go by position: the
  // 99.5 in third place must be skipped, and the 30 after it must land in the days.
  const Resultado r =
      Engine::Ejecuta("select 4, 'Global', 99.5, 30, 12.5, 36.25, 'saldoinsoluto*dias', 1500.75;");
  cCalculo c;
  c.Fill(0);
  EXPECT_EQ(c.getCalculoID(), 4);
  EXPECT_STREQ(c.getDescripcionCalculo(), "Global");
  EXPECT_EQ(c.getDias(), 30);
  EXPECT_FLOAT_EQ(c.getTasaIntNormal(), 12.5f);
  EXPECT_FLOAT_EQ(c.getTasaIntMoratorio(), 36.25f);
  EXPECT_STREQ(c.getFormula(), "saldoinsoluto*dias");
  EXPECT_FLOAT_EQ(c.getSaldoInsoluto(), 1500.75f);
}

// The variables are not stored: changing one marks the record changed and
// the update sends the name and formula as they were.
TEST_F(CalculoTest, CambiarUnaVariableReenviaNombreYFormula) {
  ejecuta("insert into calculo values (4, 'Global', 'saldoinsoluto*dias');");
  const std::function<void(cCalculo&)> cambios[] = {
      [](cCalculo& c) { c.setSaldoInsoluto(1000); },
      [](cCalculo& c) { c.setDias(30); },
      [](cCalculo& c) { c.setTasaIntNormal(12.5f); },
      [](cCalculo& c) { c.setTasaIntMoratorio(36); },
  };
  for (const auto& cambia : cambios) {
    cCalculo c;
    c.setCalculoID(4);
    c.Find();
    cambia(c);
    EXPECT_TRUE(c.getDataChanged());
    // Tracing starts after Find, so the list holds just the update and the transaction around it.
    TrazaSentencias traza(conn);
    c.Update();
    EXPECT_EQ(traza.sentencias(),
              (std::vector<std::string>{"BEGIN;", "select spucalculo(4,'Global','saldoinsoluto*dias');",
                                        "COMMIT;"}));
  }
}

}  // namespace
