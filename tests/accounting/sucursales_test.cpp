/*
 * Tests posting one new account to every branch with AddNewSucursales. The branches are schemas of
 * the same test database, so a single connection can check what each of them received. The first
 * test follows the statement from the object to the rows in both schemas; the second makes one
 * branch fail and checks that no branch kept anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_ctas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

// An empty acumula means a top-level account and is sent as NULL. Type "C" is an accumulating
// account and "A" one that takes postings.
cCatalogo_Ctas nuevaCuenta(const char* codigo, const char* acumula, const char* tipo, const char* nombre) {
  cCatalogo_Ctas c;
  c.setCuentaID(codigo);
  c.setCuentaAcumula(acumula);
  c.setIdentificacion("0");
  c.setCuentaNombre(nombre);
  c.setTipo_Cta(tipo);
  c.setNaturaleza("D");
  c.setIsNew(true);
  return c;
}

// Both branches of the template, centro (the one the session works in) and
// norte, listed in the branch directory.
class AltaEnSucursalesTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    // Both rows name the test's own database; a branch listed under another one makes the posting
    // fail, as the second test shows.
    ejecuta(
        sqlf("insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values"
             " ('0001', 'Centro', '%s', 'centro', 0), ('0002', 'Norte', '%s', 'norte', 1)",
             nombreBase, nombreBase));
  }

  // Gives the column as "centro/norte". concat_ws skips nulls, so an account found in one branch
  // only yields a single value with no slash.
  std::string enSucursales(const char* columna, const char* codigo) const {
    const std::string donde = std::string(" where cuentaid = '") + codigo + "'";
    return valor(std::string("select concat_ws('/', (select ") + columna + " from centro.catalogo_ctas" +
                 donde + "), (select " + columna + " from norte.catalogo_ctas" + donde + "))");
  }
};

// The statement is written out before it runs and carries its dates as
// dd/mm/yyyy, a blank for no date. A branch that already has the account
// keeps it as it is.
TEST_F(AltaEnSucursalesTest, LaCuentaLlegaACadaSucursal) {
  // Put in norte alone, ahead of the last posting in this test, which sends the same code under
  // another name.
  ejecuta(
      "insert into norte.catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza)"
      " values ('2', '1', 'Pasivo de norte', 'C', 'A')");
  cCatalogo_Ctas activo = nuevaCuenta("1", "", "C", "Activo");
  activo.setFecha_Estado(date(5, 3, 2007));
  activo.setFecha_Ult_Mov(date(""));

  TrazaSentencias traza(conn);
  testing::internal::CaptureStdout();
  activo.AddNewSucursales();
  const std::string salida = testing::internal::GetCapturedStdout();
  const std::string sentencia =
      "select spicatalogo_ctasc('1                       ',NULL,'0','Activo','C','','05/03/2007',' ','D',"
      "0,0.00,0.00,0.00);";
  // One statement is enough for both branches: the server function does the spreading, inside one
  // transaction.
  EXPECT_EQ(traza.sentencias(), (std::vector<std::string>{"BEGIN;", sentencia, "COMMIT;"}));
  EXPECT_EQ(salida, sentencia + "\n");
  EXPECT_FALSE(activo.getDataChanged());
  EXPECT_FALSE(activo.IsNew());
  // Day and month differ, so swapping them would show: 05/03/2007 must be stored as 5 March.
  EXPECT_EQ(enSucursales("fecha_estado", "1"), "2007-03-05/2007-03-05");
  // A blank date is stored as 1900-01-01, not as null.
  EXPECT_EQ(enSucursales("fecha_ult_mov", "1"), "1900-01-01/1900-01-01");

  // Can go under account 1 because the posting above left that account in both branches.
  cCatalogo_Ctas caja = nuevaCuenta("1-01", "1", "A", "Caja");
  caja.AddNewSucursales();
  EXPECT_EQ(enSucursales("cat_cuentaid", "1-01"), "1                       /1                       ");

  testing::internal::CaptureStdout();
  nuevaCuenta("2", "", "C", "Pasivo").AddNewSucursales();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(enSucursales("cuentanombre", "2"), "Pasivo/Pasivo de norte");
}

// A branch that cannot take the account refuses the whole posting.
TEST_F(AltaEnSucursalesTest, UnaSucursalQueNoPuedeRecibirlaLaRechazaEnTodas) {
  // AddNew stores in the session's branch only, so centro has account 1 and norte does not. The
  // first case therefore fails in norte alone, and "1/0" is the count that must hold after every
  // refusal.
  nuevaCuenta("1", "", "C", "Activo").AddNew();
  const struct Caso {
    const char* que;
    // What it inserts stays for the cases after it, so the order of the cases matters.
    std::function<void()> prepara;
    const char* codigo;
    const char* acumula;
    const char* mensaje;
  } casos[] = {
      {"sin la acumuladora", [] {}, "1-01", "1", "No existe la cuenta acumuladora 1 (sucursal norte)"},
      {"sucursal en otra base",
       [this] {
         ejecuta(
             "insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion)"
             " values ('0003', 'Sur', 'otra', 'sur', 2)");
       },
       "4", "", "La sucursal Sur no tiene catalogo de cuentas en esta base de datos"},
  };
  for (const Caso& caso : casos) {
    caso.prepara();
    testing::internal::CaptureStdout();
    try {
      nuevaCuenta(caso.codigo, caso.acumula, "A", "Caja").AddNewSucursales();
      ADD_FAILURE() << caso.que;
    } catch (const ErrorTexto& e) {
      // Looks for the message inside the error text, which may carry more around it.
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << caso.que << ": " << e.what();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Engine::nivel(), 0) << caso.que;
    EXPECT_EQ(valor("select count(*) from centro.catalogo_ctas") + "/" +
                  valor("select count(*) from norte.catalogo_ctas"),
              "1/0")
        << caso.que;
  }
}

}  // namespace
