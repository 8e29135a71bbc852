#ifndef TESTS_ACCOUNTING_CONPOLIZAS_H
#define TESTS_ACCOUNTING_CONPOLIZAS_H

#include <cstring>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "accounting/poliza.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "support/basedatos.h"

// Accounts of the demo chart the voucher tests post to.
namespace cuentas {
const char* const caja = "1-01-01-01-00-00-00";
const char* const bancos = "1-01-02-01-00-00-00";
const char* const ahorro = "2-01-01-01-00-00-00";
const char* const intereses = "4-01-01-00-00-00-00";
const char* const cajaResumen = "1-01-01-00-00-00-00";
}  // namespace cuentas

// A branch with the demo chart loaded and in the catalog, a user "cajero"
// of series A1 logged in as the test's session role.
class PolizaTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    std::strcpy(glogin, "cajero");
    std::strcpy(serie_user, "A1");
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
    cPoliza::MoviPolizas.clear();
  }

  // An automatic voucher of the given date, a debit and a credit line per
  // pair of amounts, posted in its own transaction.
  static long posta(const date& fecha, double debe, double haber, const char* cargo = cuentas::caja,
                    const char* abono = cuentas::ahorro) {
    cPolizaAutomatica poliza;
    Transaccion t;
    poliza.Inicia(fecha, "Poliza Aut. de caja");
    poliza.AgregaMovimiento(1, cargo, "R1", comoDinero(debe), comoDinero(0), "Deposito");
    poliza.AgregaMovimiento(2, abono, "R1", comoDinero(0), comoDinero(haber), "Deposito");
    poliza.AddNew();
    t.Confirma();
    return poliza.getPolizaID();
  }
};

#endif
