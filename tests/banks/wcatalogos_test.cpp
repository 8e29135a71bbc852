#include <gtest/gtest.h>

#include <string>

#include "accounting/wbusqueda.h"
#include "banks/wbanco.h"
#include "banks/wtipomovibanco.h"
#include "foundation/fecha.h"
#include "foundation/mdiarray.h"
#include "support/captura.h"
#include "ventanabancos.h"

namespace {

using VentanaCatalogosTest = VentanaBancosTest;

// A new account typed in the window: a negative cheque is refused before
// anything is sent; with 0 it is stored and listed, its current balance the
// initial one, shown but not typed.
TEST_F(VentanaCatalogosTest, CuentaNuevaDesdeLaVentana) {
  auto* ventana = new Banco_Window(area, nullptr);
  ventana->show();
  EXPECT_EQ(mdiArray[2], 1);
  teclea(ventana, "Cuenta:", "998877");
  teclea(ventana, "Banco:", "Banorte");
  teclea(busca<cFecha>(ventana), "2/1/2026");
  teclea(ventana, "Saldo Inic. :", "12,500.50");
  teclea(ventana, "Serie:", "CH");
  teclea(ventana, "No. Cheque", "-1");
  elige(busca<FXComboBox>(ventana), FindCuenta(cuentasBanco::bbva));
  manda(ventana, Banco_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El número de cheque no puede ser negativo"}}));
  EXPECT_EQ(cuenta("banco"), 1);

  teclea(ventana, "No. Cheque", "0");
  respuestas.respondeSi();
  manda(ventana, Banco_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Banco", "Registrar ?"}}));
  EXPECT_EQ(valor("select banco || ' ' || nocheque || ' ' || saldo_inicial || ' ' || fecha_inicio from banco"
                  " where no_cuenta = '998877'"),
            "Banorte 0 12500.50 2026-01-02");
  EXPECT_EQ(muestra(ventana, "Saldo Act. :"), "12,500.50");
  EXPECT_FALSE(campoDe(ventana, "Saldo Act. :")->isEnabled());
  EXPECT_EQ(busca<FXList>(ventana)->getNumItems(), 2);

  // Saving again without a change asks nothing.
  manda(ventana, Banco_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), Cajas{});
  capturaVentana(*ventana, "banco.png");
  delete ventana;
  EXPECT_EQ(mdiArray[2], 0);
}

// A kind whose check button was never touched lowers the balance; checking
// it makes it raise it; a kind read back keeps its sign.
TEST_F(VentanaCatalogosTest, TipoDeMovimientoConSuSigno) {
  auto* ventana = new TipoMoviBanco_Window(area, nullptr);
  ventana->show();
  struct Caso {
    const char* clave;
    bool marca;
    const char* signo;
  };
  for (const Caso& c : {Caso{"07", false, "-"}, Caso{"08", true, "+"}}) {
    manda(ventana, TipoMoviBanco_Window::ID_NUEVO);
    teclea(ventana, "Clave:", c.clave);
    teclea(ventana, "Descripción:", "Traspaso");
    if (c.marca) {
      auto* boton = busca<FXCheckButton>(ventana);
      boton->setCheck(true);
      manda(ventana, TipoMoviBanco_Window::ID_SIGNO);
    }
    respuestas.respondeSi();
    manda(ventana, TipoMoviBanco_Window::ID_ACEPTAR);
    EXPECT_EQ(valor(std::string("select operacionsumaresta from tipomovibanco where tipomovibancoid = '") +
                    c.clave + "'"),
              c.signo);
  }
  teclea(ventana, "Clave:", "08");
  manda(ventana, TipoMoviBanco_Window::ID_BUSCAR);
  EXPECT_TRUE(busca<FXCheckButton>(ventana)->getCheck());
  teclea(ventana, "Descripción:", "Traspaso recibido");
  respuestas.respondeSi();
  manda(ventana, TipoMoviBanco_Window::ID_ACEPTAR);
  EXPECT_EQ(
      valor(
          "select descritipomovibanco || operacionsumaresta from tipomovibanco where tipomovibancoid = '08'"),
      "Traspaso recibido+");
  capturaVentana(*ventana, "tipomovibanco.png");
  delete ventana;
}

}  // namespace
