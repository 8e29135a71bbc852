#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/movcaja.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"
#include "support/demo.h"
#include "support/rolprueba.h"

namespace {

class CajaDemoTest : public DemoSucursalTest {
protected:
  void carga() const { cargaDemoCaja(); }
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

// The demo's supervisor cancels the teller's receipts; the manager, on a
// till of his own, cannot. Each is played by a user of the test's holding
// the demo user's parameters and grants.
TEST_F(CajaDemoTest, LaSupervisoraCancelaLosRecibosDelCajero) {
  carga();
  const auto gerente = como("gerente");
  const auto supervisora = como("supervisor");
  const std::string cancela = "select spcancelamovimiento('CA', 3)";
  EXPECT_EQ(RolPrueba::corre(gerente->conecta().get(), cancela), "El folio CA-3 no es de la caja del cajero");
  EXPECT_EQ(RolPrueba::corre(supervisora->conecta().get(), cancela), "");
  EXPECT_EQ(valor("select string_agg(distinct estatusmovicaja, '') from movicaja where referenciacaja = 3"),
            "C");
}

}  // namespace
