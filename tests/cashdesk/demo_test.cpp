#include <gtest/gtest.h>

#include <string>

#include "cashdesk/movcaja.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"
#include "support/basedatos.h"

namespace {

class CajaDemoTest : public BaseDatosTest {
protected:
  // The demo of branch 0001, loaded with the branch first on the path as
  // the demo's loader does.
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0)");
    ejecuta(std::string("set search_path to ") + esquema() + ", public");
  }
  void carga() {
    for (const char* demo :
         {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql", "db/demo/40-socios.sql",
          "db/demo/50-prestamos.sql", "db/demo/55-ahorro.sql", "db/demo/65-caja.sql"})
      ejecutaArchivo(demo);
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
