#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/importar.h"
#include "importarbd.h"

namespace {

class CancelaPagosImportados : public ImportarBDTest {
protected:
  std::string folioDe(long movicaja) {
    return consulta(sqlf("select referenciacaja from movicaja where movicajaid = %li", movicaja));
  }
  std::string cancela(const std::string& folio) const {
    return error("select spcancelamovimiento('CA', " + folio + ")");
  }

  cImportar importar;
};

// Two lines of a payments file on one loan, posted as one set: each
// receipt keeps what its own line changed, the second the loan as the
// first left it, and the loan's digest as the counter takes it (its
// officer's discounts counted). The first alone is refused while the
// second stands; the second cancelled, the first cancels too, and the loan
// is as before the file, every row to the byte.
TEST_F(CancelaPagosImportados, SeCancelanDelUltimoAlPrimero) {
  const long prestamo = prestamoEntregado(2025);
  ejecuta(sqlf(
      "insert into autorizabonificacion (numero, prestamoid, bonnormal) values (9, %li, 50), (4, %li, 20)",
      prestamo, prestamo));
  otorgaModulos(rolActual, {"IMPOR", "0601", "CANCMOV"});
  const std::string inicial = filasDelPrestamo(prestamo);
  const std::vector<cImportar::LineaRegistrada> lineas = importar.RegistraPagos(
      "1,PR00000001,0001,300.00,2026-12-01,,0,0\n2,PR00000001,0001,200.00,2026-12-01,,0,0\n");
  ASSERT_EQ(lineas.size(), 2u);
  for (const cImportar::LineaRegistrada& l : lineas) ASSERT_EQ(l.mensaje, "") << l.linea;
  const std::string primero = folioDe(lineas[0].movicajaId), segundo = folioDe(lineas[1].movicajaId);
  EXPECT_EQ(
      consulta(sqlf("select r.huella = huellaprestamo(%li) from prestamorecibo r where r.referenciacaja = %s",
                    prestamo, segundo.c_str())),
      "t");

  EXPECT_EQ(
      cancela(primero),
      "El prestamo PR00000001 tiene movimientos posteriores al folio: cancele primero esos movimientos");
  EXPECT_EQ(cancela(segundo), "");
  EXPECT_NE(filasDelPrestamo(prestamo), inicial);
  EXPECT_EQ(cancela(primero), "");
  EXPECT_EQ(filasDelPrestamo(prestamo), inicial);
}

}  // namespace
