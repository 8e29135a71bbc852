#include <gtest/gtest.h>

#include "support/demo.h"

namespace {

// Loaded twice: the second load changes nothing.
class CobranzaDemoTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    for (int vez = 0; vez < 2; ++vez)
      cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
                 "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/60-cobranza.sql"});
  }
};

// The first loan's history has one row of each kind, labelled as the
// collection window dispatches them.
TEST_F(CobranzaDemoTest, LaHistoriaDelPrimerPrestamoTieneUnaFilaDeCadaClase) {
  EXPECT_EQ(valor("select string_agg(tipo || ':' || texto, ' / ' order by tipo) from spsgestion("
                  "(select min(prestamoid) from prestamos))"),
            "Aviso:Segundo aviso de atraso / "
            "Cobro Legal:Juicio ejecutivo mercantil: Se turna el expediente al despacho / "
            "Convenio:Se compromete a ponerse al corriente en dos pagos quincenales / "
            "Gestion Llamada Telefonica:Se llamo al socio por su pago atrasado / "
            "Tablon:Socio con convenio de pago.\nPasar con cobranza antes de operar.");
  EXPECT_EQ(valor("select count(*) from abogados") + valor("select count(*) from tipoprocesolegal"), "23");
}

}  // namespace
