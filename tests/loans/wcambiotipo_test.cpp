#include "loans/wcambiotipo.h"

#include <gtest/gtest.h>

#include "loans/wbusquedaprestamo.h"
#include "support/captura.h"
#include "ventanaprestamos.h"

namespace {

using C = CambioTipo_Window;

void pulsaEn(FXDialogBox& d, FXSelector id) { d.handle(&d, FXSEL(SEL_COMMAND, id), nullptr); }

// A user whose only loan key is the type change's moves the loan picked in
// the look-up to the type chosen; a reference typed over it changes
// nothing, and nothing happens before a type is chosen.
TEST_F(PrestamosVentanaTest, ElCambioDeTipoSoloTocaElPrestamoElegido) {
  guarda("PR00000001");
  guarda("PR00000002");
  ingresaCon({"CAMBIATIPO"});
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    d.create();
    capturaVentana(d, "cambio-tipo.png");
    campoDe(&d, "Del Socio:")->setText("00010000001");
    respuestas.alEjecutar([](FXDialogBox& b) -> FXuint {
      auto& busqueda = dynamic_cast<BusquedaPrestamo_Window&>(b);
      busqueda.lista()->setCurrentItem(1);
      busqueda.handle(&busqueda, FXSEL(SEL_COMMAND, BusquedaPrestamo_Window::ID_LISTA), nullptr);
      return 1;
    });
    pulsaEn(d, C::ID_BUSQUEDAPRESTAMO);
    EXPECT_STREQ(campoDe(&d, "Ref.:")->getText().text(), "PR00000002");
    EXPECT_EQ(campoDe<FXComboBox>(&d, "Tipo Anterior:")->getCurrentItem(), 0);
    pulsaEn(d, C::ID_ACEPTAR);
    EXPECT_TRUE(respuestas.cajas.empty()) << "sin tipo nuevo no se pregunta";

    campoDe<FXComboBox>(&d, "TIPO NUEVO :")->setCurrentItem(1);
    pulsaEn(d, C::ID_TIPOPRESTAMO);
    campoDe(&d, "Ref.:")->setText("PR00000001");
    pulsaEn(d, C::ID_ACEPTAR);
    EXPECT_TRUE(respuestas.cajas.empty()) << "una referencia escrita no se cambia";

    campoDe(&d, "Ref.:")->setText("PR00000002");
    respuestas.respondeSi();
    pulsaEn(d, C::ID_ACEPTAR);
    return 0;
  });
  pulsa(Caja::ID_CAMBIATIPO);
  EXPECT_EQ(cajas(), (Cajas{{"Prestamo", "Esta Usted seguro de cambiar el TIPO de prestamo."},
                            {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(
      consulta(
          "select string_agg(referenciaprestamo || ' ' || tipoprestamoid, ',' order by 1) from prestamos"),
      "PR00000001 F,PR00000002 G");
}

// The server itself refuses the change to a user without the type change's
// key, whatever else the user holds.
TEST_F(PrestamosVentanaTest, SinLaClaveDelCambioElServidorLoRechaza) {
  const long id = guarda("PR00000001");
  ingresaCon({"0401"});
  cPrestamos p;
  p.setReferenciaPrestamo("PR00000001");
  p.Find();
  ASSERT_EQ(p.getPrestamoID(), id);
  EXPECT_THROW(p.CambiaTipoPrestamo("G"), ErrorTexto);
  EXPECT_EQ(consulta("select tipoprestamoid from prestamos"), "F  ");
}

}  // namespace
