#include "members/bloquedomicilio.h"

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "members/domicilio.h"
#include "support/basedatos.h"
#include "support/teclado.h"
#include "support/ventanas.h"

namespace {

const char* const kNoExiste = "El Codigo Postal capturado no existe, Verifique !!!";

// The demo's states, cities and neighbourhoods, and the block in a dialog of
// its own as a form would hold it. Jalisco (14) lists its cities as
// Guadalajara, San Pedro Tlaquepaque, Zapopan; Zapopan (2) has one
// neighbourhood with postal code 45010.
class BloqueDomicilioTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/20-catalog.sql");
    Catalogo::LoadEstadosMex();
    Catalogo::LoadTipoAsentamientos();
  }
  void TearDown() override {
    delete dialogo;
    BaseDatosTest::TearDown();
  }

  void abre(const OpcionesDomicilio& opciones = {}, bool conNacimiento = false) {
    dialogo = new FXDialogBox(app.getRootWindow(), "Domicilio", DECOR_TITLE | DECOR_BORDER);
    bloque = new BloqueDomicilio(dialogo, opciones);
    if (conNacimiento) bloque->construyeNacimiento(new FXMatrix(dialogo, 4, MATRIX_BY_COLUMNS));
    dialogo->create();
  }

  FXComboBox* lista(const char* etiqueta) const { return campoDe<FXComboBox>(dialogo, etiqueta); }
  FXComboBox* estado() const { return lista("     Estado:"); }
  FXComboBox* municipio() const { return lista("  Municipio:"); }
  FXComboBox* colonia() const { return lista("  Colonia:"); }
  FXTextField* codigoPostal() const { return campoDe(dialogo, "          C.P.:"); }

  // As the user does: pick an item, type a code and press "...".
  static void elige(FXComboBox* l, int posicion) { l->setCurrentItem(posicion, true); }
  void buscaCP(const char* cp) {
    codigoPostal()->setText(cp);
    bloque->handle(bloque, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
  }
  static std::string elegido(const FXComboBox* l) {
    return l->getCurrentItem() < 0 ? "" : l->getItemText(l->getCurrentItem()).trim().text();
  }

  // A stored address in Zapopan, neighbourhood Ciudad Granja.
  static cDomicilio enZapopan() {
    cDomicilio d;
    d.setCiudadMexID(2);
    d.setColoniaID(7);
    d.setCodPostal(45010);
    d.setCalle("Av. Patria");
    d.setNumero_Ext("1891");
    d.setNumero_Int("3");
    d.setColonia("Ciudad Granja");
    d.setComunidad("Zapopan");
    d.setTelDomicilio("33 3615 0000");
    return d;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXDialogBox* dialogo = nullptr;
  BloqueDomicilio* bloque = nullptr;
};

TEST_F(BloqueDomicilioTest, PostalCodeLookUps) {
  abre();
  EXPECT_EQ(estado()->getNumItems(), 32);
  EXPECT_EQ(estado()->getCurrentItem(), -1);

  buscaCP("");  // nothing typed: nothing happens
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_EQ(colonia()->getNumItems(), 0);

  // One neighbourhood: picked, with its state and city; the address's city
  // waits for a pick or the save.
  buscaCP("45010");
  EXPECT_TRUE(respuestas.cajas.empty());
  ASSERT_EQ(colonia()->getNumItems(), 1);
  EXPECT_EQ(std::string(colonia()->getItemText(0).text()),
            "45010 " + std::string(32, ' ') + "Ciudad Granja " + std::string(13, ' ') + "Colonia");
  EXPECT_EQ(colonia()->getCurrentItem(), 0);
  EXPECT_EQ(elegido(estado()), "Jalisco");
  EXPECT_EQ(municipio()->getNumItems(), 3);
  EXPECT_EQ(elegido(municipio()), "Zapopan");
  EXPECT_EQ(bloque->getCiudad(), 0);

  // A code nobody has: the box, no neighbourhoods, state and city kept.
  buscaCP("99999");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, kNoExiste);
  EXPECT_EQ(colonia()->getNumItems(), 0);
  EXPECT_EQ(elegido(estado()), "Jalisco");
  EXPECT_EQ(elegido(municipio()), "Zapopan");
}

TEST_F(BloqueDomicilioTest, PostalCodeOverTwoCitiesFollowsTheLastNeighbourhoodByName) {
  ejecuta(
      "insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values "
      "(6, 'Zona Rosa', 44100, 1)");
  abre();
  buscaCP("44100");
  ASSERT_EQ(colonia()->getNumItems(), 2);
  EXPECT_EQ(colonia()->getCurrentItem(), -1);
  EXPECT_EQ(elegido(estado()), "Ciudad de México");
  EXPECT_EQ(elegido(municipio()), "Cuauhtémoc");
}

TEST_F(BloqueDomicilioTest, PickingStateCityAndNeighbourhood) {
  int elegida = 0;
  abre();
  bloque->alElegirColonia = [&](long id) { elegida = static_cast<int>(id); };
  elige(estado(), 13);  // Jalisco
  EXPECT_EQ(municipio()->getNumItems(), 3);
  EXPECT_EQ(municipio()->getCurrentItem(), -1);
  elige(municipio(), 2);  // Zapopan
  EXPECT_EQ(bloque->getCiudad(), 2);
  ASSERT_EQ(colonia()->getNumItems(), 3);
  EXPECT_EQ(colonia()->getCurrentItem(), -1);

  elige(colonia(), 2);  // by name: Ciudad Granja, Puerta de Hierro, Zapopan Centro
  EXPECT_EQ(elegida, 6);
  EXPECT_EQ(codigoPostal()->getText(), "45100");

  // Another state: its cities, none picked, no neighbourhoods; the address's
  // code and city stay until the user picks again.
  elige(estado(), 18);  // Nuevo León
  EXPECT_EQ(municipio()->getNumItems(), 2);
  EXPECT_EQ(municipio()->getCurrentItem(), -1);
  EXPECT_EQ(colonia()->getNumItems(), 0);
  EXPECT_EQ(bloque->getCiudad(), 2);
  EXPECT_EQ(codigoPostal()->getText(), "45100");
}

TEST_F(BloqueDomicilioTest, ShowsAndCollectsAStoredAddress) {
  abre();
  const cDomicilio guardado = enZapopan();
  bloque->muestra(guardado);
  EXPECT_EQ(elegido(estado()), "Jalisco");
  EXPECT_EQ(elegido(municipio()), "Zapopan");
  EXPECT_EQ(elegido(colonia()).substr(0, 5), "45010");
  EXPECT_EQ(campoDe(dialogo, "        Calle:")->getText(), "Av. Patria");

  // Another form replaces the shared lists before this one saves.
  Catalogo::LoadColoniaCD(1);
  Catalogo::LoadCiudadesXEdo(19);
  cDomicilio recogido;
  bloque->recoge(recogido);
  EXPECT_EQ(recogido.getCiudadMexID(), 2);
  EXPECT_EQ(recogido.getColoniaID(), 7);
  EXPECT_EQ(recogido.getCodPostal(), 45010);
  EXPECT_STREQ(recogido.getCalle(), "Av. Patria");
  EXPECT_STREQ(recogido.getNumero_Ext(), "1891");
  EXPECT_STREQ(recogido.getNumero_Int(), "3");
  EXPECT_STREQ(recogido.getColonia(), "Ciudad Granja");
  EXPECT_STREQ(recogido.getComunidad(), "Zapopan");
  EXPECT_STREQ(recogido.getTelDomicilio(), "33 3615 0000");

  // A neighbourhood the city does not have shows the city's first; no city
  // shows no state, city or neighbourhood.
  cDomicilio otraColonia = enZapopan();
  otraColonia.setColoniaID(1);
  bloque->muestra(otraColonia);
  EXPECT_EQ(colonia()->getCurrentItem(), 0);
  cDomicilio sinCiudad;
  bloque->muestra(sinCiudad);
  EXPECT_EQ(estado()->getCurrentItem(), -1);
  EXPECT_EQ(municipio()->getNumItems(), 0);
  EXPECT_EQ(colonia()->getNumItems(), 0);
}

// The forms that keep "no neighbourhood" as -1, against those that keep the
// address's own.
TEST_F(BloqueDomicilioTest, SavingWithoutANeighbourhood) {
  for (bool menosUno : {false, true}) {
    SCOPED_TRACE(menosUno);
    abre({true, menosUno});
    bloque->muestra(enZapopan());
    elige(municipio(), 0);  // Guadalajara: its neighbourhoods, none picked
    cDomicilio d = enZapopan();
    bloque->recoge(d);
    EXPECT_EQ(d.getCiudadMexID(), 1);
    EXPECT_EQ(d.getColoniaID(), menosUno ? -1 : 7);
    delete dialogo;
    dialogo = nullptr;
  }
}

TEST_F(BloqueDomicilioTest, BirthPairLeavesTheAddressAlone) {
  abre({}, true);
  bloque->muestra(enZapopan());
  auto* estadoNac = lista("Edo. Nac.:");
  auto* ciudadNac = lista("Cd. Nac.:");
  elige(estadoNac, 18);  // Nuevo León
  ASSERT_EQ(ciudadNac->getNumItems(), 2);
  EXPECT_EQ(ciudadNac->getItemText(0).text(), std::string(29, ' ') + "Monterrey");
  elige(ciudadNac, 0);
  EXPECT_EQ(bloque->getCiudadNacimiento(), 4);
  EXPECT_TRUE(bloque->hayCiudadNacimientoElegida());
  EXPECT_EQ(bloque->getCiudad(), 2);
  EXPECT_EQ(elegido(colonia()).substr(0, 5), "45010");

  // The address city still lists the address state's cities.
  elige(municipio(), 0);
  EXPECT_EQ(bloque->getCiudad(), 1);
  EXPECT_EQ(colonia()->getNumItems(), 5);

  bloque->muestraNacimiento(10);  // Mérida
  EXPECT_EQ(elegido(estadoNac), "Yucatán");
  EXPECT_EQ(elegido(ciudadNac), "Mérida");
  bloque->limpia();
  EXPECT_FALSE(bloque->hayCiudadNacimientoElegida());
  EXPECT_EQ(codigoPostal()->getText(), "");
}

// Enter in the postal-code field, as the user presses it there, looks the
// code up as "..." does, in every form that holds the block.
TEST_F(BloqueDomicilioTest, EnterEnElCodigoPostalLoBusca) {
  abre();
  codigoPostal()->setText("45010");
  pulsaTecla(*codigoPostal(), KEY_Return);
  ASSERT_EQ(colonia()->getNumItems(), 1);
  EXPECT_EQ(colonia()->getCurrentItem(), 0);
  EXPECT_EQ(elegido(estado()), "Jalisco");
  EXPECT_EQ(elegido(municipio()), "Zapopan");
}

}  // namespace
