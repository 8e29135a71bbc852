#ifndef TESTS_SHELL_JORNADATEST_H
#define TESTS_SHELL_JORNADATEST_H

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caminotest.h"
#include "cashdesk/wmovicaja.h"
#include "support/teclado.h"

// The demo's teller (or the demo user a subclass names) at the counter,
// through the menus and keys only; what the books hold is read as the
// teller's program reads it.
class JornadaTest : public CaminoPrestamoTest {
protected:
  using Filas = std::vector<std::vector<std::string>>;

  explicit JornadaTest(const char* demo = "cajero") : demo(demo) {}

  void SetUp() override {
    AperturaTestDe<Caja>::SetUp();
    if (HasFatalFailure()) return;
    ingresaEnLaDemo(demo);
    desde = valor("select coalesce(max(movicajaid), 0) from movicaja");
  }

  // The member's key typed in the teller window, and Enter.
  void consultaSocio(MoviCaja_Window& ventanilla, const std::string& clave) {
    ventanilla.campoClave()->setText("");
    escribe(*ventanilla.campoClave(), clave.c_str());
    pulsaTecla(*ventanilla.campoClave(), KEY_Return);
  }
  // F8 answered as the teller does: yes to posting, the money typed in the
  // cash dialog, its box acknowledged, no balances, and the receipt
  // printed.
  void registra(FXDialogBox& ventanilla, const char* efectivo) {
    respuestas.respondeSi();
    alAbrir([efectivo](FXDialogBox& pago) {
      escribe(pago, efectivo);
      pulsaTecla(pago, KEY_Return);
    });
    respuestas.responde(MBOX_CLICKED_OK);
    respuestas.respondeNo();
    respuestas.respondeSi();
    pulsaTecla(ventanilla, KEY_F8);
  }
  // The paid column of the partial-payment dialog's row.
  static std::string pagado(const FXWindow* abono, const char* renglon) {
    FXTextField* adeudo = campoDe(abono, renglon);
    return adeudo ? static_cast<FXTextField*>(adeudo->getNext())->getText().text() : "(sin renglón)";
  }
  std::string claveDe(const char* rfc) {
    return valor(
        std::string("select clavesocioint from socio s join sujeto p using (sujetoid) where p.rfc = '") +
        rfc + "'");
  }
  // The cash lines posted since the test began: type, status, debit and
  // credit.
  Filas lineasNuevas() {
    return filas(
        "select rtrim(tipomovimientoid), estatusmovicaja, debe, haber from movicaja where movicajaid > " +
        desde + " order by movicajaid");
  }

  // The lines of the vouchers of the cash lines chosen, by account: account,
  // debit, credit.
  Filas polizaDe(const std::string& cuales) {
    return filas(
        "select rtrim(m.cuentaid), sum(m.debe), sum(m.haber) from movipolizas m where m.referencia_pol in"
        " (select polizaid from movicaja where " +
        cuales + ") group by 1 order by 1");
  }

  const char* demo;
  std::string desde;
};

#endif
