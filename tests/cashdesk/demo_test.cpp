#include <gtest/gtest.h>

#include <string>

#include "cashdesk/movcaja.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"
#include "support/demo.h"

namespace {

class CajaDemoTest : public DemoSucursalTest {
protected:
  void carga() const {
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/55-ahorro.sql",
               "db/demo/65-caja.sql"});
  }
};

// The demo's receipts are posted once, balanced, and read back with the
// member's balance.
TEST_F(CajaDemoTest, LosRecibosDelDemoSeLeenConSuSaldo) {
  carga();
  carga();
  EXPECT_EQ(valor("select count(*) || '/' || count(distinct referenciacaja) from movicaja"), "4/3");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  Catalogo::LoadTipoMovimiento();
  cMovCaja recibo;
  recibo.Load("CA", 3, today().AsChar());
  ASSERT_TRUE(recibo.Found());
  recibo.Find();
  ASSERT_EQ(recibo.Saldos.count, 1);
  EXPECT_DOUBLE_EQ(recibo.Saldos.Item(0).getSaldo(), 2200);
}

}  // namespace
