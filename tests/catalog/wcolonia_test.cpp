/*
 * Drives the neighbourhood window through its pickers, fields and commands, and checks the stored
 * rows, the message boxes and the list on screen. The fixture stores states, cities and a
 * neighbourhood first, then logs in, opens the window from the main one and looks up its widgets.
 * Answers to questions are queued before the command that asks them, because the boxes open inside
 * that command's handler.
 */
#include "catalog/wcolonia.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/cajatest.h"

namespace {

// Two states; the company's city (Guadalajara) with one neighbourhood, a
// second city of its state and a city of the other state.
class ColoniaVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    const std::string jalisco = consulta(
        "insert into estadomex (claveestadomex, nombreestadomex) values ('JAL', 'Jalisco') returning "
        "estadomexid");
    consulta(
        "insert into estadomex (claveestadomex, nombreestadomex) values ('COL', 'Colima') returning "
        "estadomexid");
    tipo = consulta(
        "insert into tipoasentamiento (asentamiento) values ('Colonia') returning tipoasentamientoid");
    guadalajara = consulta("insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) values (" +
                           jalisco + ", '039', 'Guadalajara') returning ciudadmexid");
    zapopan = consulta("insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) values (" +
                       jalisco + ", '120', 'Zapopan') returning ciudadmexid");
    consulta("insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values (" +
             guadalajara + ", 'Americana', 44160, " + tipo + ") returning coloniaid");
    // Comes before the login and the window, which starts with the company's city: the first test
    // finds "Americana" in the list without choosing anything.
    ejecutaAdmin("update empresa set ciudadmexid = " + guadalajara);
    ingresaCon({"COLONIA"});
    pulsa(Caja::ID_COLONIA);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<Colonia_Window*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
    lista = busca<FXList>(ventana);
    auto combos = todos<FXComboBox>(ventana);
    // The three pickers are told apart only by their place in the window, so a new or moved one
    // shifts these indexes.
    ASSERT_EQ(combos.size(), 3u);
    estados = combos[0];
    ciudades = combos[1];
    asentamientos = combos[2];
  }
  // setCurrentItem does not notify the window, so the command is sent by hand. A text that is not
  // in the list gives -1 and ends this helper, but its caller goes on with the failure recorded.
  void elige(FXComboBox* combo, const char* texto, FXSelector id) {
    const FXint i = combo->findItem(texto);
    ASSERT_GE(i, 0) << texto;
    combo->setCurrentItem(i);
    ventana->handle(combo, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // setText is silent too; the message goes to the field's own target and selector, with the text
  // as its data.
  void escribe(const char* etiqueta, const char* texto) {
    FXTextField* campo = campoDe(ventana, etiqueta);
    ASSERT_NE(campo, nullptr) << etiqueta;
    campo->setText(texto);
    campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), (void*)texto);
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // A new neighbourhood of Zapopan, all but what `omite` leaves out.
  void llenaNueva(const std::string& omite = "") {
    manda(Colonia_Window::ID_NUEVO);
    // The state goes before the city, which belongs to it. Leaving out "cp" types a 0 instead of
    // skipping the field.
    elige(estados, "Jalisco", Colonia_Window::ID_ESTADO);
    if (omite != "ciudad") elige(ciudades, "Zapopan", Colonia_Window::ID_CIUDAD);
    if (omite != "tipo") elige(asentamientos, "Colonia", Colonia_Window::ID_ASENTAMIENTO);
    escribe("C.P.:", omite == "cp" ? "0" : "45010");
    escribe("Colonia:", "Peso d'Oro Ñandú");
  }
  // `donde` goes into the SQL as it stands, so quotes inside a value must be doubled by the
  // caller.
  std::string filas(const std::string& donde = "true") {
    return consulta("select count(*) from colonia where " + donde);
  }
  // Trims the padding and ends each item with "|", so an empty list gives an empty string.
  std::string lineas() {
    std::string todas;
    for (FXint i = 0; i < lista->getNumItems(); ++i)
      todas += FXString(lista->getItemText(i)).trim().text() + std::string("|");
    return todas;
  }

  Colonia_Window* ventana = nullptr;
  FXList* lista = nullptr;
  FXComboBox* estados = nullptr;
  FXComboBox* ciudades = nullptr;
  FXComboBox* asentamientos = nullptr;
  std::string tipo, guadalajara, zapopan;
};

TEST_F(ColoniaVentanaTest, RegistraCambiaYBorraUnaColonia) {
  EXPECT_EQ(lineas(), "Americana|");

  llenaNueva();
  respuestas.respondeNo();
  manda(Colonia_Window::ID_ACEPTAR);
  EXPECT_EQ(filas(), "1");
  // Answering no left the form as typed, so the same command now stores it without filling it
  // again.
  respuestas.respondeSi();
  manda(Colonia_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Colonia", "Registrar ?"}, {"Colonia", "Registrar ?"}}));
  EXPECT_EQ(
      filas("ciudadmexid = " + zapopan + " and cp = 45010 and trim(nombrecolonia) = 'Peso d''Oro Ñandú'"),
      "1");
  // The list now shows Zapopan, the new one current.
  EXPECT_EQ(lineas(), "Peso d'Oro Ñandú|");
  EXPECT_EQ(lista->getCurrentItem(), 0);

  // A new name is saved and listed at once.
  respuestas.cajas.clear();
  escribe("Colonia:", "Ñandú Norte");
  respuestas.respondeSi();
  manda(Colonia_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Colonia", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(lineas(), "Ñandú Norte|");

  // Delete asks, then removes exactly that one.
  respuestas.cajas.clear();
  respuestas.respondeNo();
  manda(Colonia_Window::ID_BORRAR);
  EXPECT_EQ(filas(), "2");
  respuestas.respondeSi();
  manda(Colonia_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Colonia", "Borrar el registro ?"}, {"Colonia", "Borrar el registro ?"}}));
  EXPECT_EQ(filas(), "1");
  EXPECT_EQ(filas("nombrecolonia = 'Americana'"), "1");
  // The list still shows Zapopan, now without neighbourhoods; "Americana" belongs to Guadalajara.
  EXPECT_EQ(lineas(), "");

  // An id without a row clears the window and asks nothing.
  respuestas.cajas.clear();
  escribe("Identificador:", "99999");
  manda(Colonia_Window::ID_BORRAR);
  EXPECT_TRUE(respuestas.cajas.empty());
  app.forceRefresh();
  EXPECT_EQ(campoDe(ventana, "Identificador:")->getText(), "0");
}

// What a neighbourhood needs, each refused with its message and nothing stored.
TEST_F(ColoniaVentanaTest, RechazaUnaColoniaIncompleta) {
  const std::pair<const char*, const char*> casos[] = {
      {"ciudad", "El se especifico la clave de la ciudad"},
      {"cp", "El codigo postal no se ha especificado"},
      {"tipo", "El tipo de asentamiento no se ha especificado"},
  };
  for (const auto& [omite, mensaje] : casos) {
    respuestas.cajas.clear();
    // Starts with ID_NUEVO, so nothing from the earlier case fills the gap. No answer is queued,
    // because the refusal comes before the question.
    llenaNueva(omite);
    manda(Colonia_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", mensaje}})) << omite;
  }
  EXPECT_EQ(filas(), "1");
}

}  // namespace
