/*
 * Loads the demo's chart and voucher scripts twice and checks with queries that the second load
 * adds no rows and that the figures balance. The chart goes in before the vouchers. One fixture
 * finds and reads its script itself, the other uses the inherited loader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "accounting/catalogo_ctas.h"
#include "support/basedatos.h"

namespace {

class CuentasDemoTest : public BaseDatosTest {
protected:
  void carga() {
    // Cutting at the last "/tests/" leaves the source root, so /x/tests/accounting/demo_test.cpp
    // gives /x/db/demo/30-cuentas.sql.
    const std::string fuente = __FILE__;
    std::ifstream archivo(fuente.substr(0, fuente.rfind("/tests/")) + "/db/demo/30-cuentas.sql");
    ASSERT_TRUE(archivo) << "db/demo/30-cuentas.sql";
    std::stringstream texto;
    texto << archivo.rdbuf();
    ejecuta(texto.str());
  }
};

// Every code follows the company's format 9-99-99-99-99-99-99, every parent
// is a summary account, the opening balances balance, and the tills of the
// demo users take postings.
TEST_F(CuentasDemoTest, CargarDosVecesNoCambiaNadaYElCatalogoCuadra) {
  carga();
  const std::string primera = valor("select count(*) from catalogo_ctas");
  carga();
  EXPECT_EQ(valor("select count(*) from catalogo_ctas"), primera);
  EXPECT_EQ(valor("select count(*) from spscatalogo_ctas('  ')"), primera);

  // The first digit must be identificacion plus one: 0 goes with codes starting with 1.
  EXPECT_EQ(valor("select count(*) from catalogo_ctas"
                  " where cuentaid::text !~ '^[1-6]-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}$'"
                  " or cuentaid::text not like identificacion::int + 1 || '%'"),
            "0");
  // The inner join skips accounts without a parent row.
  EXPECT_EQ(valor("select count(*) from catalogo_ctas c join catalogo_ctas p on p.cuentaid = c.cat_cuentaid"
                  " where p.tipo_cta <> 'C'"),
            "0");
  // Debit-nature balances add and the others subtract, over type A accounts alone, so summary
  // accounts stay out of the total.
  EXPECT_EQ(valor("select sum(case naturaleza when 'D' then saldo_inic_ejer else -saldo_inic_ejer end)"
                  " from catalogo_ctas where tipo_cta = 'A'"),
            "0.00");

  for (const char* caja : {"1-01-01-01-00-00-00", "1-01-01-02-00-00-00"}) {
    cCatalogo_Ctas c;
    c.setCuentaID(caja);
    c.Find();
    EXPECT_FALSE(c.IsNew()) << caja;
    EXPECT_STREQ(c.getTipo_Cta(), "A") << caja;
  }
}

}  // namespace

namespace {

class PolizasDemoTest : public BaseDatosTest {};

// The demo's vouchers balance, load once, and one of them is cancelled.
TEST_F(PolizasDemoTest, CargarDosVecesNoCambiaNadaYCadaPolizaCuadra) {
  ejecutaArchivo("db/demo/30-cuentas.sql");
  ejecutaArchivo("db/demo/40-polizas.sql");
  ejecutaArchivo("db/demo/40-polizas.sql");
  // Four vouchers, one cancelled, and all four balanced, the cancelled one included.
  EXPECT_EQ(valor("select count(*) || '/' || count(*) filter (where cancelada) || '/' ||"
                  " count(*) filter (where cuadrada(polizaid) = 1) from polizas"),
            "4/1/4");
  EXPECT_EQ(valor("select count(*) from logpoliza"), "5");
}

}  // namespace
