#include "banks/wconciliacion.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/fecha.h"
#include "foundation/sql.h"
#include "support/captura.h"
#include "ventanabancos.h"

namespace {

// An opening balance of 8,000.00 with a reconciled deposit of 1,250.00, a
// reconciled cheque of 730.50 and a cheque of 100.00 not reconciled yet.
class VentanaConciliacionTest : public VentanaBancosTest {
protected:
  void SetUp() override {
    VentanaBancosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update banco set saldo_inicial = 8000");
    for (long id : {deposito(1250), cheque(730.50)}) ejecuta(sqlf("select spuconciliabanco('S', %li)", id));
    cheque(100);
    dialogo = new Conciliacion_Window(principal);
    dialogo->create();
    busca<FXComboBox>(dialogo)->setCurrentItem(0);
    const auto fechas = todos<cFecha>(dialogo);
    fechas[0]->setText("01/01/2000");
    fechas[1]->setText("31/12/2099");
    VentanaBancosTest::manda(dialogo, Conciliacion_Window::ID_BUSCAR);
    tabla = busca<FXTable>(dialogo);
  }
  void TearDown() override {
    delete dialogo;
    VentanaBancosTest::TearDown();
  }
  void dobleClic(int fila) {
    FXTablePos posicion{fila, 1};
    dialogo->handle(tabla, FXSEL(SEL_DOUBLECLICKED, Conciliacion_Window::ID_TABLA), &posicion);
  }
  std::string final() { return muestraDeshabilitado("Saldo Final:"); }
  std::string muestraDeshabilitado(const char* etiqueta) {
    return campoDe(dialogo, etiqueta)->getText().text();
  }

  Conciliacion_Window* dialogo = nullptr;
  FXTable* tabla = nullptr;
};

// The figures come from the reconciled movements, follow each double
// click, and a double click twice leaves them as they were.
TEST_F(VentanaConciliacionTest, LasCifrasSiguenALasMarcas) {
  ASSERT_EQ(tabla->getNumRows(), 3);
  EXPECT_EQ(muestraDeshabilitado("Saldo Inicial:"), "8,000.00");
  EXPECT_EQ(muestraDeshabilitado("Depositos:"), "1,250.00");
  EXPECT_EQ(muestraDeshabilitado("Retiros:"), "730.50");
  EXPECT_EQ(final(), "8,519.50");
  EXPECT_EQ(tabla->getItemText(2, 6), "N");
  dobleClic(2);
  EXPECT_EQ(final(), "8,419.50");
  dobleClic(2);
  EXPECT_EQ(final(), "8,519.50");
  dobleClic(7);
  EXPECT_EQ(final(), "8,519.50");
  capturaVentana(*dialogo, "conciliacion.png");
}

// All marks are written in one transaction: success only after the
// commit; one refused write stores no mark at all.
TEST_F(VentanaConciliacionTest, LasMarcasSeGuardanTodasONinguna) {
  dobleClic(2);
  tabla->setItemText(0, 7, "999999");
  respuestas.respondeSi();
  VentanaBancosTest::manda(dialogo, Conciliacion_Window::ID_ACEPTAR);
  const Cajas fallida = cajas();
  ASSERT_EQ(fallida.size(), 2u);
  EXPECT_EQ(fallida[1].first, "Error en Validación");
  EXPECT_EQ(valor("select string_agg(conciliado, '' order by movibancoid) from movibanco"), "SSN");

  VentanaBancosTest::manda(dialogo, Conciliacion_Window::ID_BUSCAR);
  dobleClic(2);
  dobleClic(0);
  respuestas.respondeSi();
  VentanaBancosTest::manda(dialogo, Conciliacion_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Conciliacion", "Registrar Cambios"}, {"Conciliación", "Transacción exitosa"}}));
  EXPECT_EQ(valor("select string_agg(conciliado, '' order by movibancoid) from movibanco"), "NSS");
}

}  // namespace
