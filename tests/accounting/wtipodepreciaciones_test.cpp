/*
 * Drives the dialog that edits the depreciacion table by sending it messages, then compares three
 * views: the text in its fields, the message boxes it raised and the rows the server holds.
 * Answers for boxes and nested dialogs are queued in respuestas before the message that needs
 * them. cajasNuevas() hands back only the boxes raised since it was last called, so each check
 * covers the steps just before it. The fixture's own type is the one row present at the start,
 * hence the expected count of 1 after a refusal.
 */
#include "accounting/wtipodepreciaciones.h"

#include <gtest/gtest.h>
#include <string>

#include "accounting/wbusqueda.h"
#include "conactivos.h"

namespace {

using VentanaTipos = TipoDepreciaciones_Window;

// The types dialog over the fixture's type, opened on the main window.
class TipoDepreciacionesVentanaTest : public ActivosTest {
protected:
  void SetUp() override {
    ActivosTest::SetUp();
    if (HasFatalFailure()) return;
    depreciacion.Clear();
    ventana = new VentanaTipos(caja);
    ventana->create();
    lista = busca<FXList>(ventana);
  }
  void TearDown() override {
    // gtest runs TearDown even when SetUp failed; ventana is then still null and the delete does
    // nothing. Otherwise the dialog goes before the base fixture, because it was built on that
    // fixture's caja.
    delete ventana;
    ActivosTest::TearDown();
  }

  FXComboBox* desplegableDe(const char* etiqueta) { return campoDe<FXComboBox>(ventana, etiqueta); }
  FXTextField* campo(const char* etiqueta) { return campoDe(ventana, etiqueta); }
  // The position of an account in the dialog's lists.
  static int posicion(const char* cuenta) { return VentanaTipos::FindCuenta(cuenta); }
  // Starts from an empty form and fills what a valid type needs, but does not send ID_AGREGAR: a
  // test can still spoil one field first, as those for the summary account and the long
  // description do.
  void nuevoCompleto(const char* descripcion) {
    manda(ventana, VentanaTipos::ID_CLEAR);
    escribe(campo("Descripción:"), descripcion);
    escribe(campo("Maximo Deducible:"), "1,234,567.89");
    elige(desplegableDe("Moneda:"), 1);
    elige(desplegableDe("Cta. Activo:"), posicion(kActivo));
    elige(desplegableDe("Cta. Depreciación:"), posicion(kAcumulada));
    elige(desplegableDe("Cta. Gasto:"), posicion(kGasto));
    elige(desplegableDe("Cta. Baja:"), posicion(kGasto));
  }

  VentanaTipos* ventana = nullptr;
  FXList* lista = nullptr;
};

TEST_F(TipoDepreciacionesVentanaTest, ListaLosTiposYMuestraElElegido) {
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getItemText(0), "Mobiliario");
  // setCurrentItem does not notify by default in FOX, so the selection message has to be sent by
  // hand.
  lista->setCurrentItem(0);
  manda(ventana, VentanaTipos::ID_DEPRECIACION);
  EXPECT_EQ(muestra(campo("Clave:")), tipo);
  EXPECT_EQ(muestra(campo("Tasa Contable:")), "10");
  EXPECT_EQ(desplegableDe("Moneda:")->getText(), "Pesos");
  EXPECT_EQ(desplegableDe("Cta. Gasto:")->getCurrentItem(), posicion(kGasto));
  EXPECT_FALSE(depreciacion.getDataChanged());
}

// Each missing value is refused with its own message before anything is
// sent; nothing is stored.
TEST_F(TipoDepreciacionesVentanaTest, FaltaDeMonedaOCuentaSeRechazaConSuMensaje) {
  manda(ventana, VentanaTipos::ID_CLEAR);
  escribe(campo("Descripción:"), "Equipo de computo");
  // The checks stop at the first gap: with only a description the currency is reported, and once
  // that is chosen the asset account is next.
  manda(ventana, VentanaTipos::ID_AGREGAR);
  elige(desplegableDe("Moneda:"), 1);
  manda(ventana, VentanaTipos::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", "No ha especificado la moneda"},
                                  {"Error en Validación", "No ha especificado la cuenta de activo"}}));
  EXPECT_EQ(consulta("select count(*) from depreciacion"), "1");
}

// A new type is stored with its amount to the cent, listed, and found again
// by its identifier with every value as saved.
TEST_F(TipoDepreciacionesVentanaTest, RegistraUnTipoYLoEncuentraPorSuClave) {
  nuevoCompleto("Equipo de computo");
  respuestas.respondeSi();
  manda(ventana, VentanaTipos::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Tipo de Depreciacion", "Registrar ?"}}));
  const std::string id = consulta("select max(depreciacionid) from depreciacion");
  EXPECT_EQ(consulta("select maximodeducible || ' ' || depremoneda || ' ' || rtrim(depre_ctadepre) from "
                     "depreciacion where depreciacionid = " +
                     id),
            std::string("1234567.89 MN ") + kAcumulada);
  EXPECT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getCurrentItem(), 1);
  EXPECT_EQ(muestra(campo("Clave:")), id);

  // The form is emptied first, so the values checked below can only come from ID_FIND.
  manda(ventana, VentanaTipos::ID_CLEAR);
  escribe(campo("Clave:"), id.c_str());
  manda(ventana, VentanaTipos::ID_FIND);
  EXPECT_EQ(muestra(campo("Maximo Deducible:")), "1234567.89");
  EXPECT_EQ(muestra(campo("Descripción:")), "Equipo de computo");
  EXPECT_TRUE(cajasNuevas().empty());
}

TEST_F(TipoDepreciacionesVentanaTest, UnaClaveQueNoExisteVaciaElDialogo) {
  lista->setCurrentItem(0);
  manda(ventana, VentanaTipos::ID_DEPRECIACION);
  escribe(campo("Clave:"), "999");
  manda(ventana, VentanaTipos::ID_FIND);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Tipo de Depreciacion", "Registro NO encontrado"}}));
  EXPECT_EQ(muestra(campo("Clave:")), "0");
  EXPECT_EQ(muestra(campo("Descripción:")), "");
  EXPECT_EQ(desplegableDe("Moneda:")->getCurrentItem(), -1);
  EXPECT_EQ(desplegableDe("Cta. Activo:")->getCurrentItem(), -1);
}

// Closing the search keeps the account; choosing in it takes the new one.
TEST_F(TipoDepreciacionesVentanaTest, LaBusquedaDeCuentaCanceladaDejaLaCuenta) {
  lista->setCurrentItem(0);
  manda(ventana, VentanaTipos::ID_DEPRECIACION);
  // The search button is reached as the sibling right after its combo box, so the order in which
  // the dialog creates them matters here.
  auto* boton = dynamic_cast<FXButton*>(desplegableDe("Cta. Gasto:")->getNext());
  ASSERT_NE(boton, nullptr);
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, boton->getSelector()), nullptr);
  EXPECT_EQ(desplegableDe("Cta. Gasto:")->getCurrentItem(), posicion(kGasto));
  manda(ventana, VentanaTipos::ID_AGREGAR);
  EXPECT_TRUE(cajasNuevas().empty()) << "nada cambió";

  // Plays a search that ends with a choice: the account is left in sbusqueda and the result is 1,
  // against 0 for a closed search.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    copiaCampo(sbusqueda, "5-03-04-00-00-00-00");
    return 1;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, boton->getSelector()), nullptr);
  EXPECT_EQ(desplegableDe("Cta. Gasto:")->getCurrentItem(), posicion("5-03-04-00-00-00-00"));
}

// The server refuses what the dialog cannot see: a summary account, and
// deleting a type that an asset names.
TEST_F(TipoDepreciacionesVentanaTest, ElServidorRechazaCuentaAcumulativaYBorrarUnTipoEnUso) {
  nuevoCompleto("Vehiculos");
  elige(desplegableDe("Cta. Baja:"), posicion("5-03-00-00-00-00-00"));
  respuestas.respondeSi();
  // The question comes up before the refusal, which shows that the dialog's own checks passed and
  // the server turned the row down.
  manda(ventana, VentanaTipos::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Tipo de Depreciacion", "Registrar ?"},
                   {"Error en Validación", "La cuenta de baja 5-03-00-00-00-00-00 no es afectable"}}));
  EXPECT_EQ(consulta("select count(*) from depreciacion"), "1");

  ejecutaAdmin(
      "insert into activo (depreciacionid, activoclave, activodescripcion, fecinicio_depconta, "
      "fecinicio_depfiscal, monedaid) values (" +
      tipo +
      ", 'A1', 'Escritorio', '2024-03-01', "
      "'2024-03-01', 'MN')");
  // Only the key is typed, with no ID_FIND before it, and the delete still reaches the fixture's
  // type.
  escribe(campo("Clave:"), tipo.c_str());
  respuestas.respondeSi();
  manda(ventana, VentanaTipos::ID_BORRAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Tipo de Depreciacion", "Borrar el registro ?"},
                                  {"Error en Validación",
                                   "El tipo de depreciación esta asignado a activos: no se puede borrar"}}));
  EXPECT_EQ(consulta("select count(*) from depreciacion"), "1");
}

TEST_F(TipoDepreciacionesVentanaTest, UnaDescripcionMasLargaQueSuColumnaSeRechaza) {
  nuevoCompleto("x");
  // 32 characters is one past the limit of 31; the rest of the form is valid, so the length alone
  // causes the refusal, before any question.
  escribe(campo("Descripción:"), std::string(32, 'a').c_str());
  manda(ventana, VentanaTipos::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Error en Validación", "La descripción no puede pasar de 31 caracteres"}}));
}

}  // namespace
