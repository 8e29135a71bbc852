#include "loans/wbusquedaprestamo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/registro.h"
#include "prestamobd.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// A row's columns: 18, 10, 15, 15 and 20 characters between single blanks.
struct CasoRenglon {
  const char* que;
  cPrestamo prestamo;
  const char* renglon;
};

TEST(RenglonPrestamo, CadaColumnaEnSuLugar) {
  const CasoRenglon casos[] = {
      {"referencia corta",
       cPrestamo("PR00000001", date(5, 3, 2025), "0001", 12345.678, "Vigente", false, false),
       "PR00000001 05/03/2025 0001       12,345.68 Vigente             "},
      {"referencia de 18 entera",
       cPrestamo("ABCDEFGHIJKLMNOPQR", date(1, 12, 2024), "000100000001", 0, "", false, false),
       "ABCDEFGHIJKLMNOPQR 01/12/2024 000100000001            0.00                     "},
      {"referencia de 19 cortada",
       cPrestamo("ABCDEFGHIJKLMNOPQRS", date(1, 12, 2024), "0001", 1, "Liquidado", false, false),
       "ABCDEFGHIJKLMNOPQR 01/12/2024 0001            1.00 Liquidado           "},
      {"sin fecha un solo blanco", cPrestamo("PR1", date(""), "0001", 1000000, "Vencido", false, false),
       "PR1   0001    1,000,000.00 Vencido             "},
      {"estatus con acento", cPrestamo("PR2", date(2, 1, 2025), "0001", 10, "Reestructuración", false, false),
       "PR2 02/01/2025 0001           10.00 Reestructuración    "},
  };
  for (const CasoRenglon& caso : casos)
    EXPECT_EQ(BusquedaPrestamo_Window::renglon(caso.prestamo).text(), std::string(caso.renglon)) << caso.que;
}

// The member of the loan fixture with three loans stored out of reference
// order, and a look-up that the test drives as a user would.
class BusquedaPrestamoTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("insert into estados_credito values ('VIG', 'Vigente') on conflict do nothing");
    for (const char* referencia : {"PR00000003", "PR00000001", "PR00000002"}) otorgaPrestamo("F", referencia);
    copiaCampo(sReferenciaPrestamo, "ANTERIOR");
  }

  static void manda(BusquedaPrestamo_Window& d, FXSelector id) {
    d.handle(&d, FXSEL(SEL_COMMAND, id), nullptr);
  }
  static void elige(BusquedaPrestamo_Window& d, int fila) {
    d.lista()->setCurrentItem(fila);
    manda(d, BusquedaPrestamo_Window::ID_LISTA);
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

// The rows come in reference order; a pick hands back the picked loan's
// reference alone (never the date that follows it in the row), and each
// pick replaces the last; closing keeps it.
TEST_F(BusquedaPrestamoTest, LaEleccionDevuelveLaReferenciaDelPrestamoElegido) {
  BusquedaPrestamo_Window dialogo(app.getRootWindow(), "0001");
  dialogo.create();
  capturaVentana(dialogo, "busqueda-prestamo.png");
  ASSERT_EQ(dialogo.lista()->getNumItems(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::string(dialogo.lista()->getItemText(i).text()).substr(0, 21),
              "PR0000000" + std::to_string(i + 1) + " 01/01/2027")
        << i;
  EXPECT_EQ(std::string(dialogo.lista()->getItemText(0).text()).substr(21),
            " 0001       10,000.00 Vigente             ");

  manda(dialogo, BusquedaPrestamo_Window::ID_ACEPTAR);
  EXPECT_STREQ(sReferenciaPrestamo, "ANTERIOR") << "sin elegir, lo que tenia";
  elige(dialogo, 2);
  EXPECT_STREQ(sReferenciaPrestamo, "PR00000003");
  elige(dialogo, 1);
  manda(dialogo, FXDialogBox::ID_CANCEL);
  EXPECT_STREQ(sReferenciaPrestamo, "PR00000002");
  EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 1)
      << "el cierre de la ventana no hace nada";
}

// Every caller runs it the same way: what the global holds afterwards is
// the answer, whichever button closed it.
TEST_F(BusquedaPrestamoTest, QuienLlamaRecibeLoQueQuedoElegido) {
  struct Caso {
    const char* clave;
    int fila;  // -1: nothing picked
    FXuint cierre;
    const char* esperado;
  };
  const Caso casos[] = {
      {"0001", 0, 1, "PR00000001"},  {"0001", 2, 0, "PR00000003"}, {"0001", -1, 1, "PR00000003"},
      {"9999", -1, 1, "PR00000003"}, {"", -1, 0, "PR00000003"},
  };
  for (const Caso& caso : casos) {
    int filas = -1;
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      auto& dialogo = dynamic_cast<BusquedaPrestamo_Window&>(d);
      filas = dialogo.lista()->getNumItems();
      if (caso.fila >= 0) elige(dialogo, caso.fila);
      return caso.cierre;
    });
    EXPECT_STREQ(eligePrestamo(app.getRootWindow(), caso.clave).text(), caso.esperado) << caso.clave;
    EXPECT_EQ(filas, std::string(caso.clave) == "0001" ? 3 : 0) << caso.clave;
  }
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
