#include <gtest/gtest.h>

#include <string>

#include "groups/pagogrupalbd.h"
#include "historia/reloj.h"

namespace {

// The group payment fixture with the cluster's clock moved: its folios
// posted on their days.
class FolioGrupalEnDiaTest : public PagoGrupalBDTest {
protected:
  void TearDown() override {
    relojEn("");
    PagoGrupalBDTest::TearDown();
  }

  // What a cancellation may change: the vouchers and their reversals, the
  // cash lines' status by folio, and a digest of the loans' whole state.
  std::string libros() {
    return consulta(
        "select count(*) || ' polizas, ' || (select count(*) from polizareversa) || ' reversas, ' ||"
        " (select string_agg(estatusmovicaja || referenciacaja, ' ' order by movicajaid) from movicaja)"
        " || ', prestamos ' || (select md5(string_agg(fotoprestamo(prestamoid)::text, ' ' order by "
        "prestamoid))"
        "                   from prestamos) from polizas");
  }
};

// A folio cancels on its day only, as a receipt does: cancelling one of the
// day before would take its payments and savings out of the loans' and the
// member's history from that day, while the books keep them until today's
// reversal. The loans were paid out yesterday; folio 1 (300.00 with 50.00
// of savings) is of yesterday, folio 2 (another 300.00) of today.
TEST_F(FolioGrupalEnDiaTest, SoloSeCancelaElFolioDelDia) {
  relojEn(consulta("select (current_date - 1)::text"));
  entregaLosPrestamos();
  ASSERT_EQ(aplica(kAbono, filasDe(kAbono, 300, {50, 0, 0})), 1);
  relojEn("");
  const std::string deAyer = libros(), prestamos = estados();
  EXPECT_EQ(error("select cancelafoliogrupal(1, 'CA')"), "Solo se cancelan folios del dia");
  EXPECT_EQ(libros(), deAyer);
  ASSERT_EQ(aplica(kAbono, filasDe(kAbono, 300)), 2);
  EXPECT_EQ(error("select cancelafoliogrupal(2, 'CA')"), "");
  EXPECT_EQ(estados(), prestamos);
  EXPECT_EQ(valor("select sumafoliogrupal(1, 'CA') || ' ' || sumafoliogrupal(2, 'CA')"), "350.00 0.00");
}

}  // namespace
