#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashdesk/wfechacal.h"
#include "cashdesk/wmovsocio.h"
#include "foundation/fecha.h"
#include "loans/prestamoactual.h"
#include "loans/wbusquedaprestamo.h"
#include "ventanacaja.h"

namespace {

// The member owes the whole of a loan of 1,000.00 (see prestamoDeMil).
class PrestamoCajaTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    prestamoId = prestamoDeMil(tasaMoratoria);
    consulta("0001");
    cajas();
  }
  void clic(FXSelector tipo, int renglon) {
    FXTablePos posicion;
    posicion.row = renglon;
    posicion.col = 0;
    ventana->handle(ventana->tablaPrestamos(), FXSEL(tipo, MoviCaja_Window::ID_TABLAPRESTAMOS), &posicion);
  }

  long prestamoId = 0;
  const char* tasaMoratoria = "36";
};

// The same loan without an arrears rate, so it owes no arrears and its
// payment earns the company's punctual-payment bonus of 10 % of the
// interest due.
class PrestamoBonificadoCajaTest : public PrestamoCajaTest {
protected:
  void SetUp() override {
    tasaMoratoria = "0";
    PrestamoCajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update empresa set bonificaenpagopuntual = 1, porcentajebonifica = 10");
  }
};

// The loan's payment goes into the receipt once; the second "&Registrar"
// is refused, and the posted receipt pays the loan.
TEST_F(PrestamoCajaTest, ElPagoDeUnPrestamoSeRegistraUnaVez) {
  manda(MoviCaja_Window::ID_ABONO);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "No ha seleccionado el prestamo ..."}}));
  clic(SEL_CLICKED, 0);
  EXPECT_EQ(prestamo.getPrestamoID(), prestamoId);
  EXPECT_EQ(muestra(ventana, "Saldo Prestamo:"), "1,000.00");
  const std::string capital = muestra(ventana, "Capital:");
  EXPECT_EQ(capital, "1,000.00");
  manda(MoviCaja_Window::ID_REGISTRAR);
  ASSERT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_STREQ(movcaja.Movimientos.Item(0).getTipoMovimientoID(), "00");
  EXPECT_EQ(muestra(ventana, "Saldo Nuevo:"), "0.00");
  manda(MoviCaja_Window::ID_REGISTRAR);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "Ya realizo el pago para el prestamo ..."}}));
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  manda(MoviCaja_Window::ID_ABONO);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "Ya realizo el pago para el prestamo ..."}}));

  registra("100000", false, false);
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamoId)), "0.00");
  EXPECT_EQ(valor("select tipomovimientoid || ' ' || capital from movicaja where seriecaja = 'CA'"),
            "00 1000.00");
}

// The first instalment takes what the split into whole pesos leaves over;
// a loan without instalments owes its whole amount in the first. Each
// double click then shows the loan's movements.
TEST_F(PrestamoCajaTest, LasDosPrimerasAmortizaciones) {
  std::vector<std::string> estados;
  for (int i = 0; i < 2; ++i)
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      if (dynamic_cast<MovSocio_Window*>(&d)) estados.emplace_back(sReferenciaPrestamo);
      return 0;
    });
  clic(SEL_DOUBLECLICKED, 0);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "No ha seleccionado el prestamo ..."}}));
  clic(SEL_CLICKED, 0);
  cajas();
  clic(SEL_DOUBLECLICKED, 0);
  EXPECT_EQ(cajas(), (Cajas{{"Consulta", "Importe 1er Amort. = 334.00\n\nImporte 2da Amort. = 333.00"}}));
  // The books refuse such a loan, and a paid-out loan's terms are frozen; one
  // read from elsewhere must not stop the window.
  ejecuta(
      sqlf("alter table prestamos drop constraint prestamos_numero_de_amor_check;"
           "alter table prestamos disable trigger prestamos_congelado;"
           "update prestamos set numero_de_amor = 0 where prestamoid = %li",
           prestamoId));
  clic(SEL_DOUBLECLICKED, 0);
  EXPECT_EQ(cajas(), (Cajas{{"Consulta", "Importe 1er Amort. = 1,000.00\n\nImporte 2da Amort. = 0.00"}}));
  EXPECT_EQ(estados, (std::vector<std::string>{"PR00000009", "PR00000009"}));
}

// The dues shown follow a new calculation date. Today all three
// instalments are due; on 15/03/2025 only the first two, whose capital the
// fixed instalment of 1,000.00 x 2 % / (1 - 1.02^-3) = 346.75 leaves:
// 346.75 - 20.00 = 326.75 and 346.75 - round(673.25 x 2 %) = 346.75 - 13.47
// = 333.28, together 660.03.
TEST_F(PrestamoCajaTest, UnaNuevaFechaDeCalculoVuelveALeerElPrestamoMostrado) {
  otorgaModulos(rolActual, {"FECHACAL"});
  clic(SEL_CLICKED, 0);
  EXPECT_EQ(muestra(ventana, "Capital:"), "1,000.00");
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    busca<cFecha>(&d)->setText("15/03/2025");
    d.handle(&d, FXSEL(SEL_COMMAND, FechaCal_Window::ID_ACEPTAR), nullptr);
    return 0;
  });
  manda(MoviCaja_Window::ID_FECHACAL);
  EXPECT_EQ(cajas(), (Cajas{{"Fecha de cálculo", "La fecha de cálculo ha sido actualizada"}}));
  EXPECT_EQ(campoDe<FXTextField>(ventana, "Fecha:")->getText(), "15/03/2025");
  EXPECT_EQ(muestra(ventana, "Capital:"), "660.03");
}

// A click below the last loan leaves nothing selected on screen.
TEST_F(PrestamoCajaTest, UnClicSinPrestamoLimpiaElPago) {
  clic(SEL_CLICKED, 0);
  clic(SEL_CLICKED, 3);
  EXPECT_EQ(muestra(ventana, "Capital:"), "");
  EXPECT_EQ(muestra(ventana, "Saldo Prestamo:"), "");
  EXPECT_EQ(etiquetaQueEmpiezaCon(ventana, "Vencidas") != nullptr, true);
}

// Under the bonus the total is the capital due plus the interest left after
// the bonus and that interest's VAT, never the count of instalments due.
// All three instalments are due: interest 20.00 + 13.47 + 6.80 = 40.27, a
// bonus of 4.027 rounded to 4.03 leaves 36.24, whose VAT at 16 % is 5.7984,
// 5.80; the total is 1,000.00 + 36.24 + 5.80 = 1,042.04.
TEST_F(PrestamoBonificadoCajaTest, ElTotalBonificadoEsCapitalMasInteresYSuIva) {
  clic(SEL_CLICKED, 0);
  std::string figuras;
  for (const char* etiqueta : {"Capital:", "Interes:", "Bonificación", "IVA Interes.", "TOTAL ...."})
    figuras += muestra(ventana, etiqueta) + "|";
  EXPECT_EQ(figuras, "1,000.00|36.24|4.03|5.80|1,042.04|");
}

}  // namespace
