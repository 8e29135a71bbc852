#include <fxkeys.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "loans/prestamoactual.h"
#include "support/carpeta.h"
#include "support/disposicion.h"
#include "support/teclado.h"
#include "ventanacaja.h"

namespace {

// The teller's window on screen, a member ("0001") who owes the whole of a
// loan of 1,000.00 granted in January of last year.
class ReciboTecleadoTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    prestamoId = prestamoDeMil();
    ventana->show(PLACEMENT_SCREEN);
    disponTodo(*ventana);
  }
  FXButton& boton(const char* texto) {
    return *busca<FXButton>(ventana, [texto](FXButton* b) { return b->getText() == texto; });
  }
  // A dialog run by a key or a click, played by the script given over it
  // on screen; accepted when the script's keys closed it.
  void alAbrir(std::function<void(FXDialogBox&)> teclas) {
    respuestas.alEjecutar([teclas](FXDialogBox& dialogo) -> FXuint {
      dialogo.create();
      dialogo.show(PLACEMENT_SCREEN);
      teclas(dialogo);
      return dialogo.shown() ? 0 : 1;
    });
  }

  long prestamoId = 0;
};

// Enter on the key shown loads the member; a click on the loan and on
// "Registrar" adds its payment; F4 takes a savings deposit typed in its
// dialog (250.00, which charges 4.00 and 0.64 of VAT); F8 posts the
// receipt once the money is typed in the payment dialog. The database holds
// the loan paid off, the deposit, and vouchers whose cash lines add up to
// the total the window showed.
TEST_F(ReciboTecleadoTest, UnReciboConTeclasYClicsSolamente) {
  CarpetaDeTrabajo carpeta;
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
  pulsaTecla(*ventana, KEY_Return);
  const std::string nombre = ventana->campoNombre()->getText().text();
  EXPECT_FALSE(nombre.empty());
  EXPECT_NE(nombre, "Socio NO ENCONTRADO");
  EXPECT_EQ(cajas(), Cajas{});

  clicEnCelda(*ventana->tablaPrestamos(), 0, 0);
  EXPECT_EQ(prestamo.getPrestamoID(), prestamoId);
  EXPECT_EQ(muestra(ventana, "Capital:"), "1,000.00");
  clicEnMedio(boton("Registrar"));
  ASSERT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(muestra(ventana, "Saldo Nuevo:"), "0.00");

  alAbrir([](FXDialogBox& captura) {
    escribe(captura, "AH");
    pulsaTecla(captura, KEY_Tab);
    escribe(captura, "250");
    pulsaTecla(captura, KEY_Return);
  });
  pulsaTecla(*ventana, KEY_F4);
  ASSERT_EQ(movcaja.Movimientos.count, 2);
  EXPECT_EQ(fila(ventana->tablaMovimientos(), 1),
            (std::vector<std::string>{"AH", "Ahorro", "254.64", "0.00"}));
  const std::string total = muestra(ventana, "TOTAL ......");
  EXPECT_EQ(cajas(), Cajas{});

  respuestas.respondeSi();
  alAbrir([](FXDialogBox& pago) {
    escribe(pago, "5000");
    pulsaTecla(pago, KEY_Return);
  });
  respuestas.responde(MBOX_CLICKED_OK);
  respuestas.respondeNo();
  respuestas.respondeNo();
  pulsaTecla(*ventana, KEY_F8);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                            {"MovCaja", "Desea imprimir saldos ?"},
                            {"MovCaja", "Desea imprimir el comprobante ?"}}));

  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamoId)), "0.00");
  EXPECT_EQ(
      filas("select tipomovimientoid, capital, debe, haber from filamovicaja where tipomovimientoid = 'AH'"),
      (std::vector<std::vector<std::string>>{{"AH", "0.00", "254.64", "0.00"}}));
  EXPECT_EQ(valor("select capital from movicaja where tipomovimientoid = '00'"), "1000.00");
  // The cash taken in is the total the window showed.
  EXPECT_EQ(
      valor(sqlf("select to_char(sum(debe), 'FM999,999,990.00') from movipolizas where referencia_pol in "
                 "(select polizaid from movicaja) and rtrim(cuentaid) = '%s'",
                 kCaja)),
      total);
  // The window is ready for the next member.
  EXPECT_EQ(movcaja.Movimientos.count, 0);
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
}

}  // namespace
