// Every window the administration client's commands open, each at its own
// default size inside that client's main window at the size of the smallest
// screen, fits that screen and shows every control where a user can reach
// it with the mouse.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "admin/comandos.h"
#include "admintest.h"
#include "support/captura.h"
#include "support/disposicion.h"
#include "support/ventanas.h"

namespace {

class DisposicionAdminTest : public CajaAdminTest, public ::testing::WithParamInterface<Comando> {
protected:
  void SetUp() override {
    CajaAdminTest::SetUp();
    abreALaMedidaDePantalla(app);
    inicia("", nullptr);
    disponTodo(*caja);
  }
  void TearDown() override {
    app.reg().deleteSection("VENTANA");
    CajaAdminTest::TearDown();
  }
};

TEST_P(DisposicionAdminTest, CadaControlQuedaAlAlcanceDelRaton) {
  const Comando& comando = GetParam();
  FXWindow* w = nullptr;
  if (comando.dialogo) {
    auto* dialogo = comando.dialogo(caja);
    dialogo->create();
    dialogo->show(PLACEMENT_OWNER);
    w = dialogo;
  } else {
    w = muestraVentanaDe(comando, busca<FXMDIClient>(caja), nullptr);
  }
  EXPECT_EQ(controlesQueSeHacenPasarPorLaVentana(*w), std::vector<std::string>{});
  EXPECT_EQ(excedePantalla(*w), "");
  std::ostringstream fallas;
  for (const std::string& falla : controlesFueraDeVista(*w)) fallas << "\n  " << falla;
  EXPECT_EQ(fallas.str(), "") << comando.manejador << " a " << w->getWidth() << "x" << w->getHeight()
                              << " en una ventana principal de " << caja->getWidth() << "x"
                              << caja->getHeight();
  capturaVentana(*w, std::string("admin-") + comando.manejador + ".png");
  // And one of each other page of its tab books, as a person turns to it.
  int pagina = 0;
  for (FXTabBook* libro : todos<FXTabBook>(w)) {
    for (int i = 1; i < libro->numChildren() / 2; ++i) {
      libro->setCurrent(i);
      disponTodo(*w);
      capturaVentana(*w, std::string("admin-") + comando.manejador + "-" + std::to_string(++pagina) + ".png");
    }
  }
  if (comando.dialogo)
    delete w;
  else
    w->handle(w, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
}

std::vector<Comando> ventanasDeAdmin() {
  std::vector<Comando> filas;
  for (const Comando& comando : admin::tablaComandos())
    if (comando.dialogo || comando.ventana) filas.push_back(comando);
  return filas;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, DisposicionAdminTest, ::testing::ValuesIn(ventanasDeAdmin()),
                         [](const auto& info) { return std::string(info.param.manejador); });

}  // namespace
