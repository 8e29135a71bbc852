/*
 * Checks the loan rows of the catalog at two levels: the list that Catalogo::LoadPrestamos fills
 * from the database, and crPrestamo with its sorted lista on its own. The first test needs the
 * database fixture and a manager's session; the second builds its rows in memory. The loaded list
 * lives in Catalogo and is shared between tests, so the fixture empties it afterwards.
 */
#include "loans/renglonprestamo.h"

#include <gtest/gtest.h>

#include <string>

#include "loans/catalogo_prestamos.h"
#include "prestamobd.h"

namespace {

// The catalog's list of a reference range, loaded as the manager: each
// loan's row in reference order, then rprestamos' totals row.
class LoadPrestamosTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    // Stored out of order, so the order of the list can't come from the order of insertion.
    otorgaPrestamo("F", "PR00000002");
    otorgaPrestamo("F", "PR00000001");
    otorgaPrestamo("F", "PR00000003");
    actuaComoGerente();
  }
  void TearDown() override {
    Catalogo::Prestamos.RemoverTodos();
    PrestamoBDTest::TearDown();
  }
};

TEST_F(LoadPrestamosTest, LlenaLaListaDelRangoEnOrdenDeReferencia) {
  Catalogo::LoadPrestamos("PR00000001", "PR00000002");
  auto& lista = Catalogo::Prestamos;
  ASSERT_EQ(lista.count, 3);
  const crPrestamo primero = lista.Item(0);
  EXPECT_STREQ(primero.getReferenciaPrestamo(), "PR00000001");
  EXPECT_STREQ(primero.getClaveSocioInt(), "0001");
  EXPECT_EQ(primero.getMontoPrestamo().sql(), "10000.00");
  EXPECT_EQ(primero.getSaldoPrestamo().sql(), "10000.00");
  EXPECT_EQ(std::string(primero.getFecha_Otorga().AsDMY()), "01/01/2027");
  EXPECT_EQ(std::string(primero.getFecha_Vencimiento().AsDMY()), "01/01/2028");
  EXPECT_EQ(primero.getTasa_Normal(), 24.0f);
  EXPECT_EQ(primero.getTasa_Moratoria(), 36.0f);
  EXPECT_FALSE(primero.getDataChanged());
  EXPECT_FALSE(primero.IsNew());
  EXPECT_STREQ(lista.Item(1).getReferenciaPrestamo(), "PR00000002");
  EXPECT_STREQ(lista.Item(2).getReferenciaPrestamo(), "TOTALES");
  EXPECT_EQ(lista.Item(2).getMontoPrestamo().sql(), "20000.00");
}

// A setter marks the row changed only when the value changes (a NaN always
// does); rows of one reference keep the order they were inserted in.
TEST(RenglonPrestamoTest, MarcaSoloCambiosYConservaElOrdenDeIguales) {
  crPrestamo renglon("PR1", "0001", 100, 50, 24, 36, "VIGENTE", "cajero", date("2027-01-01"),
                     date("2028-01-01"), false, true);
  // These four sets repeat the constructor's values, so the flag must stay down.
  renglon.setReferenciaPrestamo("PR1");
  renglon.setMontoPrestamo(100);
  renglon.setTasa_Normal(24);
  renglon.setFecha_Otorga(date("2027-01-01"));
  EXPECT_FALSE(renglon.getDataChanged());
  renglon.setSaldoPrestamo(Dinero::deTexto("49.99"));
  EXPECT_TRUE(renglon.getDataChanged());
  // Lowered by hand, so that the repeated 49.99 below can show that it does not raise the flag
  // again.
  renglon.setDataChanged(false);
  renglon.setSaldoPrestamo(Dinero::deTexto("49.99"));
  EXPECT_FALSE(renglon.getDataChanged());

  lista<crPrestamo> filas;
  // Inserted as A, B, C; PR1 sorts before both PR2 rows, which gives B, A, C.
  filas.Insertar(crPrestamo("PR2", "A", 1, 1, 0, 0, "", "", date(), date(), false, false));
  filas.Insertar(crPrestamo("PR1", "B", 1, 1, 0, 0, "", "", date(), date(), false, false));
  filas.Insertar(crPrestamo("PR2", "C", 1, 1, 0, 0, "", "", date(), date(), false, false));
  ASSERT_EQ(filas.count, 3);
  EXPECT_STREQ(filas.Item(0).getClaveSocioInt(), "B");
  EXPECT_STREQ(filas.Item(1).getClaveSocioInt(), "A");
  EXPECT_STREQ(filas.Item(2).getClaveSocioInt(), "C");
}

}  // namespace
