/*
 * Checks saving, finding and deleting bank accounts and movement kinds, through the classes and
 * through direct SQL. Each test starts from the fixture's one account and two kinds, which is what
 * the expected row counts build on. Refusals surface as ErrorTexto from the classes and as message
 * text from error().
 */
#include "banks/banco.h"

#include <gtest/gtest.h>

#include <string>

#include "bancosbd.h"
#include "banks/catalogo_bancos.h"
#include "banks/tipomovibanco.h"
#include "foundation/sql.h"

namespace {

using BancoTest = BancosBDTest;

// Builds an account, not yet stored, that passes the checks, so a test can break one field and
// know which rule answered.
cBanco nuevaCuenta(const char* numero) {
  cBanco b;
  b.setNo_Cuenta(numero);
  b.setBanco("Banorte");
  b.setCuentaID(cuentasBanco::bbva);
  b.setSerie("CH");
  b.setSaldo_Inicial(5000);
  b.setIsNew(true);
  return b;
}

// The account's checks, in order, before anything is sent; the server
// refuses the same.
TEST_F(BancoTest, CadaReglaDeLaCuentaTieneSuMensaje) {
  struct Caso {
    const char* que;
    void (*cambia)(cBanco&);
    const char* mensaje;
  };
  const Caso casos[] = {
      {"sin banco", [](cBanco& b) { b.setBanco(""); }, "No ha especificado el banco"},
      {"sin cuenta contable", [](cBanco& b) { b.setCuentaID(""); }, "No ha especificado la cuenta contable"},
      {"cuenta acumulativa", [](cBanco& b) { b.setCuentaID("1-01-02-00-00-00-00"); },
       "La cuenta contable asociada a la cuenta bancaria debe ser afectable"},
      {"sin serie", [](cBanco& b) { b.setSerie(""); }, "No ha especificado la serie"},
      {"cheque negativo", [](cBanco& b) { b.setNoCheque(-1); }, "El número de cheque no puede ser negativo"},
  };
  for (const Caso& caso : casos) {
    // A fresh account per case keeps the previous case's broken field from triggering its own
    // message first.
    cBanco b = nuevaCuenta("123");
    caso.cambia(b);
    try {
      b.AddNew();
      // Reached only when AddNew accepts the bad account; the failure is non-fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << caso.que;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje) << caso.que;
    }
  }
  // Only the fixture's account is there: no refused save left a row.
  EXPECT_EQ(cuenta("banco"), 1);
  // Calling the function directly skips the class's checks; error() returns an empty string if the
  // statement runs, so acceptance fails the comparison too.
  EXPECT_EQ(error("select spibanco('999', 'X', '2026-01-01', 0, 0, 0, '1-01-02-01-00-00-00', 'CH', -1)"),
            "El número de cheque no puede ser negativo");
  EXPECT_EQ(error("select spibanco('999', 'X', '2026-01-01', 0, 0, 0, '1-01-02-00-00-00-00', 'CH', 0)"),
            "La cuenta contable asociada a la cuenta bancaria debe ser afectable");
}

// Cheque 0 is a valid start; the number is stored padded to 15, and the
// current balance is the initial balance until something moves it.
TEST_F(BancoTest, ChequeCeroValeYLaCuentaVaRellenaA15) {
  cBanco b = nuevaCuenta("123");
  EXPECT_STREQ(b.getNo_Cuenta(), "123            ");
  b.setNoCheque(0);
  // This value must not be stored: the balance read back below is the initial 5000.00, not 99999.
  b.setSaldo_Actual(99999);
  b.AddNew();
  EXPECT_FALSE(b.IsNew());
  EXPECT_EQ(valor("select octet_length(no_cuenta) from banco where no_cuenta = '123'"), "15");
  EXPECT_EQ(valor("select saldo_actual from spsbanco('123')"), "5000.00");

  cBanco leida;
  leida.setNo_Cuenta("123");
  leida.Find();
  EXPECT_FALSE(leida.IsNew());
  EXPECT_STREQ(leida.getBanco(), "Banorte");
  EXPECT_EQ(leida.getSaldo_Actual().sql(), "5000.00");

  // SetUp filled the catalogue before this account existed, so it is reloaded; the fixture's
  // account plus this one make 2.
  Catalogo::LoadBancos();
  ASSERT_NE(Catalogo::Banco("123            "), nullptr);
  EXPECT_EQ(Catalogo::Bancos.size(), 2u);
}

// An account or a kind with movements stays: deleting it is refused.
TEST_F(BancoTest, CuentaOTipoConMovimientosNoSeBorra) {
  // Stores a movement of kind "02" on the fixture's account, putting both in use; kind "01" stays
  // free and can be deleted below.
  cheque(100);
  cBanco b;
  b.setNo_Cuenta(numeroCuenta);
  EXPECT_THROW(b.Delete(), ErrorTexto);
  cTipoMoviBanco t;
  t.setTipoMoviBancoID("02");
  EXPECT_THROW(t.Delete(), ErrorTexto);
  t.setTipoMoviBancoID("01");
  t.Delete();
  EXPECT_EQ(cuenta("tipomovibanco"), 1);
}

// A one-character key is stored and found padded; the checks come in order.
TEST_F(BancoTest, TipoDeMovimientoClaveRellenaYReglas) {
  cTipoMoviBanco t;
  t.setTipoMoviBancoID("7");
  EXPECT_STREQ(t.getTipoMoviBancoID(), "7 ");
  t.setIsNew(true);
  EXPECT_THROW(t.AddNew(), ErrorTexto);
  t.setDescriTipoMoviBanco("Traspaso");
  try {
    t.AddNew();
    FAIL();
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No se ha especificado el tipo de operacion del movimiento");
  }
  t.setOperacionSumaResta("+");
  t.AddNew();
  cTipoMoviBanco leido;
  leido.setTipoMoviBancoID("7");
  leido.Find();
  EXPECT_FALSE(leido.IsNew());
  EXPECT_STREQ(leido.getOperacionSumaResta(), "+");
}

}  // namespace
