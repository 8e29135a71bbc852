#ifndef TESTS_CASHDESK_CAJEROBD_H
#define TESTS_CASHDESK_CAJEROBD_H

#include <memory>
#include <string>

#include "cajabd.h"
#include "support/rolprueba.h"

// The cash desk's fixture with a teller of its own, who posts as the teller
// window does: a user holding the cash desk's modules (receipts,
// cancelling, reprinting) on series "CA" and the counter's cash account.
class CajeroBDTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    cajero = rol("c", {"0601", "CANCMOV", "REIMPRE"}, "CA");
    ventanilla = cajero->conecta();
  }
  void TearDown() override {
    ventanilla.reset();
    CajaBDTest::TearDown();
  }

  // Another user of the test's, with the modules and series given (none:
  // no parameters row).
  std::unique_ptr<RolPrueba> rol(const std::string& sufijo, const std::vector<std::string>& modulos,
                                 const std::string& serie = "") const {
    return std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombreBase + "_" + sufijo, modulos,
                                       serie, serie.empty() ? "" : kCaja);
  }

  // Posts a receipt of the fixture's member on series "CA" through the
  // connection given (the teller's by default), with the tally given or,
  // by default, the one its cash asks for (sabanaDe). Answers the server's
  // rechazo, or empty.
  std::string registra(const std::string& lineas, const std::string& sabana = "", PGconn* c = nullptr) const {
    return RolPrueba::corre(
        c ? c : ventanilla.get(),
        sabana.empty() ? registroDe(socioId, lineas)
                       : sqlf("select * from registramovcaja(%li, '%s', '%s')", socioId, lineas, sabana));
  }

  // The same in a transaction of its own that stays open a moment after the
  // receipt is posted, so that a teller who comes at the same time meets
  // it uncommitted.
  std::string registraAlMismoTiempo(PGconn* c, const std::string& lineas) const {
    RolPrueba::corre(c, "begin");
    const std::string rechazo = registra(lineas, "", c);
    RolPrueba::corre(c, rechazo.empty() ? "select pg_sleep(0.3)" : "rollback");
    if (rechazo.empty()) RolPrueba::corre(c, "commit");
    return rechazo;
  }

  std::string saldo(const char* tipo) const {
    return valor(sqlf("select saldodemovr(%li, '%s', '', null)", socioId, tipo));
  }

  std::unique_ptr<RolPrueba> cajero;
  ConexionPropia ventanilla;
};

#endif
