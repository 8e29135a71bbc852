#include "cashdesk/wmovcajad.h"

#include <gtest/gtest.h>

#include <string>

#include "support/captura.h"
#include "ventanacaja.h"

namespace {

// The capture dialog over the receipt of the fixture's member, as the
// teller window leaves it after the look-up.
class CapturaTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    consulta("0001");
    cajas();
  }
  void TearDown() override {
    delete dialogo;
    VentanaCajaTest::TearDown();
  }
  MovCajaD_Window& abre(bool deposito) {
    dialogo = new MovCajaD_Window(principal, deposito);
    dialogo->create();
    return *dialogo;
  }
  void pulsa(FXSelector id) { dialogo->handle(dialogo, FXSEL(SEL_COMMAND, id), nullptr); }
  cMoviCaja linea(int i) { return movcaja.Movimientos.Item(i); }

  MovCajaD_Window* dialogo = nullptr;
};

// A concept longer than its column is refused, not cut; the line then
// carries the commission in its amount and its own fields.
TEST_F(CapturaTest, UnDepositoLlevaSuComision) {
  MovCajaD_Window& d = abre(true);
  teclea(d.campoTipo(), "AH");
  d.campoImporte()->setText("100");
  d.campoConcepto()->setText(std::string(256, 'x').c_str());
  pulsa(MovCajaD_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El concepto no puede pasar de 255 caracteres"}}));
  d.campoConcepto()->setText("Ahorro de marzo   ");
  pulsa(MovCajaD_Window::ID_AGREGAR);
  ASSERT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(linea(0).getDebe().sql(), "104.64");
  EXPECT_EQ(d.campoImporte()->getText(), "104.64");
  EXPECT_EQ(linea(0).getComisiones().sql(), "4.00");
  EXPECT_STREQ(linea(0).getConcepto(), "Ahorro de marzo");
}

// A withdrawal asks the commission on no amount, pays out what was typed
// and carries the commission; nothing is added for an amount of 0.
TEST_F(CapturaTest, UnRetiroLlevaSuComision) {
  MovCajaD_Window& d = abre(false);
  teclea(d.campoTipo(), "AH");
  d.campoImporte()->setText("0");
  pulsa(MovCajaD_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La cantidad debe ser mayor a 0"}}));
  EXPECT_EQ(movcaja.Movimientos.count, 0);
  d.campoImporte()->setText("300");
  pulsa(MovCajaD_Window::ID_AGREGAR);
  ASSERT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(linea(0).getHaber().sql(), "300.00");
  EXPECT_EQ(linea(0).getDebe().sql(), "0.00");
  EXPECT_EQ(linea(0).getIvaComisiones().sql(), "0.64");
}

// Text that is not an amount is refused naming the field, for a deposit
// and for a withdrawal alike, and no line goes into the receipt: it is
// never taken as 0 or as the digits it starts with.
TEST_F(CapturaTest, UnImporteQueNoEsImporteNoAgregaLinea) {
  for (const bool deposito : {true, false}) {
    delete dialogo;
    MovCajaD_Window& d = abre(deposito);
    teclea(d.campoTipo(), "AH");
    for (const char* tecleado : {"abc", "12.3.4", "$100", "1e3"}) {
      d.campoImporte()->setText(tecleado);
      pulsa(MovCajaD_Window::ID_AGREGAR);
      EXPECT_EQ(
          cajas(),
          (Cajas{{"Error en Validación", std::string("El campo \"") + (deposito ? "Deposito" : "Retiro") +
                                             "\" no tiene un importe válido: " + tecleado}}))
          << tecleado;
      EXPECT_EQ(movcaja.Movimientos.count, 0) << tecleado;
    }
  }
}

// "Concepto >>" needs a type; a savings type offers the member's contracts
// of that type, and the matured one's interest comes as a line of its own.
TEST_F(CapturaTest, ElConceptoOfreceLosContratosYSuInteres) {
  abre(false);
  pulsa(MovCajaD_Window::ID_CONCEPTO);
  EXPECT_EQ(
      cajas(),
      (Cajas{{"Error en Validación", "Debe seleccionar primeramente el tipo de movimiento a realizar"}}));
  delete dialogo;
  ejecutaArchivo("db/demo/55-ahorro.sql");
  ejecuta(
      sqlf("insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo, fechaven, "
           "tasacontrato,"
           " monto, obs) values (%li, 'AI', '2025-01-01', 7, 0, null, 0, 0, 'Infantil'),"
           " (%li, 'AH', '2025-01-01', 3, 0, '2025-12-31', 12, 10000, 'Plazo fijo')",
           socioId, socioId));
  Catalogo::LoadTipoMovimiento();
  // 10,000.00 paid in on its first day, less the type's commission of 4.00
  // and its VAT 0.64: 9,995.36 x 364 days x 12 / 36000 = 1,212.7703, 1,212.77.
  mueveContrato(std::stol(valor("select contratoid from contrato where nocontrato = 3")), 10000,
                "2025-01-01");
  consulta("0001");
  MovCajaD_Window& otro = abre(false);
  teclea(otro.campoTipo(), "AH");
  pulsa(MovCajaD_Window::ID_CONCEPTO);
  capturaVentana(otro, "movcajad.png");
  ASSERT_EQ(otro.contratos()->getNumItems(), 1);
  EXPECT_EQ(otro.contratos()->getItemText(0), "00003 Plazo fijo");
  ASSERT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_STREQ(linea(0).getTipoMovimientoID(), "IA");
  EXPECT_EQ(linea(0).getHaber().sql(), "1212.77");
  otro.contratos()->setCurrentItem(0);
  otro.campoImporte()->setText("500");
  pulsa(MovCajaD_Window::ID_AGREGAR);
  ASSERT_EQ(movcaja.Movimientos.count, 2);
  EXPECT_EQ(linea(0).getContratoID(),
            std::stol(valor("select contratoid from contrato where nocontrato = 3")));
}

// A member without a credit line is told so; the amount stays as it was.
TEST_F(CapturaTest, SinLineaDeCreditoNoHayDisposicion) {
  MovCajaD_Window& d = abre(false);
  teclea(d.campoTipo(), "L0");
  d.campoImporte()->setText("10");
  pulsa(MovCajaD_Window::ID_CONCEPTO);
  const Cajas vistas = cajas();
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_NE(vistas[0].second.find("El socio no tiene linea de credito disponible"), std::string::npos);
  EXPECT_EQ(d.campoImporte()->getText(), "10");
}

}  // namespace
