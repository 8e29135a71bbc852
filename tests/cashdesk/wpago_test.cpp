/*
 * Runs the payment dialog modally through cobraPago with scripted typing and checks the change
 * shown, the result returned and the message box raised. The script is queued before cobraPago
 * opens the dialog, types into it and ends it with 1 or 0. Message boxes gather in the shared
 * respuestas, so the test clears them between payments.
 */
#include "cashdesk/wpago.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/parametros.h"
#include "support/captura.h"
#include "support/ventanas.h"

namespace {

class PagoTest : public VentanaTest {
protected:
  void SetUp() override {
    principal = new FXMainWindow(&app, "Caja", nullptr, nullptr, DECOR_ALL, 0, 0, 1000, 700);
    principal->create();
  }
  void TearDown() override { delete principal; }

  // The amounts typed one after the other; what the change showed after
  // each, and whether the payment ended paid.
  struct Cobro {
    std::vector<std::string> cambios;
    bool pagado = false;
  };
  Cobro cobra(Dinero total, const std::vector<const char*>& importes, bool saldos = false) {
    Cobro cobro;
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      auto& dialogo = dynamic_cast<Pago_Window&>(d);
      dialogo.create();
      dialogo.imprimeSaldos()->setCheck(saldos);
      capturaVentana(dialogo, "pago.png");
      for (const char* importe : importes) {
        // Counted anew for each amount, so only a box raised by this amount ends the typing;
        // amounts after it are never typed.
        const size_t cajasAntes = respuestas.cajas.size();
        teclea(dialogo.campoImporte(), importe);
        cobro.cambios.push_back(dialogo.campoCambio()->getText().text());
        if (respuestas.cajas.size() > cajasAntes) return 1;
      }
      // The amounts ran out with no box shown, so the dialog ends unpaid.
      return 0;
    });
    cobro.pagado = cobraPago(principal, total);
    return cobro;
  }

  FXMainWindow* principal = nullptr;
};

// Each amount replaces the last; the dialog ends once one covers the
// total to the cent, and the balances box decides gImprimeSaldos.
TEST_F(PagoTest, CobraHastaCubrirElTotal) {
  // 1000 falls short of 1,234.50 and shows no change; 1500 replaces it, not adds to it: 1,500.00 -
  // 1,234.50 = 265.50.
  const Cobro corto = cobra(Dinero::deTexto("1234.50"), {"1000", "1500"}, true);
  EXPECT_EQ(corto.cambios, (std::vector<std::string>{"0.00", "265.50"}));
  EXPECT_TRUE(corto.pagado);
  EXPECT_EQ(gImprimeSaldos, 1);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Pago realizado");
  EXPECT_EQ(respuestas.cajas[0].texto, "Pulse <ENTER> para continuar ...");

  respuestas.cajas.clear();
  const Cobro exacto = cobra(Dinero::deTexto("100.00"), {"100.00"});
  EXPECT_EQ(exacto.cambios, (std::vector<std::string>{"0.00"}));
  EXPECT_TRUE(exacto.pagado);
  // The first payment left 1 here, so 0 proves an unticked box is written too.
  EXPECT_EQ(gImprimeSaldos, 0);

  respuestas.cajas.clear();
  // -50 is charged as 50.00, which 49.99 misses by one cent.
  const Cobro negativo = cobra(Dinero::deTexto("-50"), {"49.99"});
  EXPECT_FALSE(negativo.pagado) << "se cobra el valor absoluto";
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
