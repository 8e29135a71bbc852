#include <gtest/gtest.h>

#include "banks/catalogo_bancos.h"
#include "support/basedatos.h"

namespace {

class BancosDemoTest : public BaseDatosTest {};

// The demo's accounts and movements load once, their vouchers balance, the
// BBVA balance follows its three movements and its cheque number moved on.
TEST_F(BancosDemoTest, CargarDosVecesNoCambiaNadaYElSaldoSigueALosMovimientos) {
  ejecutaArchivo("db/demo/30-cuentas.sql");
  ejecutaArchivo("db/demo/40-polizas.sql");
  ejecutaArchivo("db/demo/55-bancos.sql");
  ejecutaArchivo("db/demo/55-bancos.sql");
  EXPECT_EQ(cuenta("banco"), 2);
  EXPECT_EQ(cuenta("movibanco"), 3);
  EXPECT_EQ(
      valor("select count(*) from movibanco m join polizas p on p.polizaid = m.polizaid"
            " where (select sum(debe - haber) from movipolizas where referencia_pol = p.polizaid) <> 0"),
      "0");
  EXPECT_EQ(valor("select saldo_actual || ' ' || nocheque from spsbanco('0147852369')"), "960108.00 1202");
  EXPECT_EQ(valor("select string_agg(referenciamovi || conciliado, ',' order by consecutivo) from movibanco"),
            "DEP-0001S,CH-01201N,SPEI-0417N");
  Catalogo::LoadBancos();
  EXPECT_EQ(Catalogo::Bancos.size(), 2u);
}

}  // namespace
