#include "accounting/wconsolida.h"

#include <gtest/gtest.h>

#include <string>

#include "accounting/consolida.h"
#include "foundation/mdiarray.h"
#include "shell/caja.h"
#include "shell/cajatest.h"
#include "support/captura.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The connections window of a user holding its module (0451), over a
// directory of three branches of the test's database: their rows need no
// foreign server.
class ConsolidaVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values"
        " ('0001', 'Centro', current_database(), 'centro', 0), ('0002', 'Norte', current_database(), "
        "'norte', 1),"
        " ('0003', 'Sur', current_database(), 'norte', 2)");
    ejecutaAdmin(
        "insert into public.consolida (sucursalid, host, basedatos, esquema, usuariodb, vigente) values"
        " (2, 'localhost', 'zeta', 'norte', 'consolida', 'S'), (1, 'localhost', 'alfa', 'centro', "
        "'consolida', 'S')");
    ingresaCon({"0451"});
    if (HasFatalFailure()) return;
    consolida.Clear();
    pulsa(Caja::ID_CONSOLIDA);
    ventana = dynamic_cast<Consolida_Window*>(ventanas().front());
    ASSERT_NE(ventana, nullptr);
    lista = busca<FXList>(ventana);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  void elige(int posicion) {
    lista->setCurrentItem(posicion);
    ventana->handle(lista, FXSEL(SEL_COMMAND, Consolida_Window::ID_CONSOLIDA), nullptr);
  }
  Cajas cajasNuevas() {
    Cajas mostradas = cajas();
    respuestas.cajas.clear();
    return mostradas;
  }

  Consolida_Window* ventana = nullptr;
  FXList* lista = nullptr;
};

// The list shows the database names in their order, whatever the branch;
// a chosen row fills the fields, its password blank and the field masked.
// The command opens no second window while one is open.
TEST_F(ConsolidaVentanaTest, ListaPorBaseDeDatosYMuestraLaElegida) {
  ASSERT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getItemText(0), "alfa");
  EXPECT_EQ(lista->getItemText(1), "zeta");
  elige(1);
  EXPECT_EQ(muestra(ventana, "Sucursal:"), "2");
  EXPECT_EQ(muestra(ventana, "Esquema:"), "norte");
  EXPECT_EQ(muestra(ventana, "Password:"), "");
  EXPECT_TRUE(campoDe(ventana, "Password:")->getTextStyle() & TEXTFIELD_PASSWD);
  EXPECT_FALSE(consolida.getDataChanged());

  pulsa(Caja::ID_CONSOLIDA);
  EXPECT_EQ(ventanas().size(), 1u);
  EXPECT_EQ(mdiArray[Consolida_Window::kBandera], 1);
}

// A new row without a server is refused; filled in, it is registered,
// listed and chosen; "&Borrar" of a branch without a row only clears.
TEST_F(ConsolidaVentanaTest, RegistraYBorraUnaConexion) {
  manda(Consolida_Window::ID_CLEAR);
  teclea(ventana, "Sucursal:", "3");
  teclea(ventana, "Base Datos:", nombreBase.c_str());
  teclea(ventana, "Esquema:", "norte");
  teclea(ventana, "Usuario:", "consolida");
  teclea(ventana, "Password:", "clave'%");
  teclea(ventana, "Vigente:", "S");
  manda(Consolida_Window::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", "No se especifico la Direccion del  Servidor"}}));

  teclea(ventana, "Servidor:", "localhost");
  capturaVentana(*ventana, "consolida.png");
  respuestas.respondeSi();
  CaptureStdout();
  manda(Consolida_Window::ID_AGREGAR);
  GetCapturedStdout();
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Consolida", "Registrar ?"}}));
  EXPECT_EQ(
      consulta("select concat_ws('/', sucursalid, host, basedatos, esquema, vigente) from public.consolida"
               " where sucursalid = 3"),
      "3/localhost/" + nombreBase + "/norte/S");
  ASSERT_EQ(lista->getNumItems(), 3);
  EXPECT_EQ(lista->getCurrentItem(), 1);
  EXPECT_EQ(muestra(ventana, "Password:"), "");

  teclea(ventana, "Sucursal:", "9");
  manda(Consolida_Window::ID_BORRAR);
  EXPECT_EQ(cajasNuevas(), Cajas{});
  EXPECT_EQ(muestra(ventana, "Sucursal:"), "0");

  teclea(ventana, "Sucursal:", "3");
  respuestas.respondeSi();
  manda(Consolida_Window::ID_BORRAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Consolida", "Borrar el registro ?"}}));
  EXPECT_EQ(consulta("select count(*) from public.consolida"), "2");
  EXPECT_EQ(lista->getNumItems(), 2);
}

}  // namespace
