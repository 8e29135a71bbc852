/*
 * Drives the dialog that adds, edits and deletes a person's goods through its own fields and
 * commands, with scripted answers to its boxes. A test opens it with abre, types, sends a command
 * with manda, then checks the boxes shown and what socio.Bienes holds. Edits land in that
 * in-memory list, where a deletion is a mark on an item that stays in it. The last test carries
 * the list on to the database, where cSujeto::Update does the insert and the removal.
 */
#include "members/wbien.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/fecha.h"
#include "foundation/wcalendar.h"
#include "members/socio.h"
#include "members/ventanasocios.h"
#include "support/ventanas.h"

namespace {

// A member whose person owns two goods ("Auto" and "Casa", in that order;
// the house adjudicated), and the dialog over one of them or a new one.
class BienVentanaTest : public VentanaTest {
protected:
  // Inserted in reverse on purpose: the list orders by description, so "Auto" is at 0 and "Casa"
  // at 1, the positions the tests pass to abre.
  void SetUp() override {
    socio.Bienes.Insertar(guardado("Casa", "S"));
    socio.Bienes.Insertar(guardado("Auto", "N"));
  }
  // The dialog holds a pointer to socio, so it goes first, while the fixture's members still
  // exist. A test that never opened one deletes a null pointer, which does nothing.
  void TearDown() override { delete ventana; }

  // The id is the first letter of the description ('C' for "Casa"), so a test can tell which good
  // it has after the description changes. The changed flag is cleared last, so that finding it set
  // later means the dialog set it.
  static cBien guardado(const char* descripcion, const char* adjudicado) {
    cBien b;
    b.setBienID(descripcion[0]);
    b.setPropietario("Ana Ruiz");
    b.setDescriBien(descripcion);
    b.setCaracteristicas("Dos plantas");
    b.setRegistroPublico("Folio 9");
    b.setValorComercial(850000.5);
    b.setDatosHipoteca("Sin gravamen");
    b.setRelacionGarantia(1.5);
    b.setAdjudicado(adjudicado);
    b.setFechaAdjudicado(date(5, 3, 2024));
    b.setDataChanged(false);
    return b;
  }

  // Takes a position in socio.Bienes, or -1 for a new good. It overwrites ventana, so a test that
  // opens a second dialog must delete the first.
  void abre(int indice) {
    ventana = new Bien_Window(app.getRootWindow(), &socio, indice);
    ventana->create();
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // The multi-line boxes stand in a frame beside their caption.
  FXText* caja(const char* etiqueta) {
    // The caption must match exactly, colon included; the frame is the label's next sibling and
    // the text box that frame's first child.
    FXLabel* l = busca<FXLabel>(ventana, [etiqueta](FXLabel* e) { return e->getText() == etiqueta; });
    return dynamic_cast<FXText*>(dynamic_cast<FXComposite*>(l->getNext())->getFirst());
  }
  FXCheckButton* adjudicado() { return busca<FXCheckButton>(ventana); }
  cFecha* fecha() { return busca<cFecha>(ventana); }
  // Leaves the adjudication box, its date and the fiscal and cadastral values as the dialog opened
  // them. The stray blanks and line ends are there to show what gets trimmed.
  void llenaNuevo() {
    teclea(ventana, "Propietario:", "Luis Paz");
    teclea(ventana, "Descripción:", "Bodega");
    caja("Caracteristicas:")->setText("  Nave de 200 m2 \n\n");
    caja("Registro Publico:")->setText("Libro 3\t");
    caja("Datos Hipoteca:")->setText("Ninguna");
    teclea(ventana, "Valor comercial:", "1200000.25");
  }
  // Empties the record as it reads it, so a later empty result means no box since the previous
  // call.
  std::vector<std::pair<std::string, std::string>> cajas() {
    std::vector<std::pair<std::string, std::string>> mostradas;
    for (const CajaMostrada& c : respuestas.cajas) mostradas.emplace_back(c.titulo, c.texto);
    respuestas.cajas.clear();
    return mostradas;
  }
  std::vector<std::string> descripciones() {
    std::vector<std::string> d;
    for (int i = 0; i < socio.Bienes.count; ++i) d.push_back(socio.Bienes.Item(i).getDescriBien());
    return d;
  }

  cSocio socio;
  Bien_Window* ventana = nullptr;
};

using Cajas = std::vector<std::pair<std::string, std::string>>;

TEST_F(BienVentanaTest, UnBienNuevoEntraEnLaListaPorSuDescripcion) {
  abre(-1);
  EXPECT_EQ(muestra(ventana, "Propietario:"), "");
  EXPECT_FALSE(adjudicado()->getCheck());
  EXPECT_EQ(fecha()->getText(), "");
  EXPECT_TRUE(bien.IsNew());

  // Borrar asks, and a new good has nothing to delete.
  respuestas.respondeSi();
  manda(Bien_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Bien", "Borrar el registro ?"}}));
  EXPECT_EQ(socio.Bienes.count, 2);

  llenaNuevo();
  adjudicado()->setCheck(true);
  manda(Bien_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la fecha de adjudicación"}}));
  EXPECT_EQ(socio.Bienes.count, 2);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Bodega") << "the input stays";

  // The refused dialog is still open with its input, so only the date is missing. Day and month
  // come without zeros and the year has two digits: 24 is stored as 2024.
  fecha()->setText("1/2/24");
  manda(Bien_Window::ID_AGREGAR);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(descripciones(), (std::vector<std::string>{"Auto", "Bodega", "Casa"}));
  const cBien nuevo = socio.Bienes.Item(1);
  EXPECT_TRUE(nuevo.IsNew());
  EXPECT_FALSE(nuevo.Deleted());
  // Trailing blanks, line ends and tabs are dropped, but the leading indent is kept.
  EXPECT_STREQ(nuevo.getCaracteristicas(), "  Nave de 200 m2");
  EXPECT_STREQ(nuevo.getRegistroPublico(), "Libro 3");
  EXPECT_EQ(nuevo.getValorComercial().sql(), "1200000.25");
  EXPECT_STREQ(nuevo.getAdjudicado(), "S");
  EXPECT_EQ(nuevo.getFechaAdjudicado(), date(1, 2, 2024));
}

// Each value is read as an amount, thousands separators included; text
// that is not one is refused naming its field, and the list stays as it
// was.
TEST_F(BienVentanaTest, CadaValorEsUnImporteOSeRechaza) {
  // Pairs a caption, without its colon as the error box quotes it, with the getter that reads the
  // same amount back.
  const std::pair<const char*, Dinero (cBien::*)() const> campos[] = {
      {"Valor comercial", &cBien::getValorComercial},
      {"Valor fiscal", &cBien::getValorFiscal},
      {"Valor catastro", &cBien::getValorCatastro}};
  for (const auto& [nombre, valor] : campos) {
    // Null on the first pass, the previous pass's dialog afterwards; TearDown deletes the last
    // one. Emptying the list makes the new good Item(0).
    delete ventana;
    socio.Bienes.RemoverTodos();
    abre(-1);
    llenaNuevo();
    const std::string etiqueta = std::string(nombre) + ":";
    teclea(ventana, etiqueta.c_str(), "12abc");
    manda(Bien_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", std::string("El campo \"") + nombre +
                                                          "\" no tiene un importe válido: 12abc"}}));
    EXPECT_EQ(socio.Bienes.count, 0) << nombre;
    teclea(ventana, etiqueta.c_str(), "1,234.56");
    manda(Bien_Window::ID_AGREGAR);
    EXPECT_TRUE(cajas().empty());
    ASSERT_EQ(socio.Bienes.count, 1) << nombre;
    EXPECT_EQ((socio.Bienes.Item(0).*valor)().sql(), "1234.56") << nombre;
  }
}

TEST_F(BienVentanaTest, UnBienNoAdjudicadoNoLlevaFecha) {
  abre(-1);
  llenaNuevo();
  // February has no 31st, yet no box appears: with the check box off the typed date is ignored and
  // the empty date stored.
  fecha()->setText("31/2/2024");
  manda(Bien_Window::ID_AGREGAR);
  EXPECT_TRUE(cajas().empty());
  const cBien nuevo = socio.Bienes.Item(1);
  EXPECT_STREQ(nuevo.getAdjudicado(), "N");
  EXPECT_EQ(nuevo.getFechaAdjudicado(), date());
}

// A text longer than its column is refused, never cut.
TEST_F(BienVentanaTest, UnTextoMasLargoQueSuColumnaSeRechaza) {
  abre(-1);
  llenaNuevo();
  // One character over the limit of 254.
  caja("Registro Publico:")->setText(FXString('x', 255));
  manda(Bien_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación", "El registro publico no puede pasar de 254 caracteres"}}));
  EXPECT_EQ(socio.Bienes.count, 2);
}

TEST_F(BienVentanaTest, UnBienGuardadoSeMuestraYSeCambiaEnSuLugar) {
  abre(1);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Casa");
  EXPECT_EQ(muestra(ventana, "Valor comercial:"), "850000.50");
  EXPECT_EQ(caja("Datos Hipoteca:")->getText(), "Sin gravamen");
  EXPECT_TRUE(adjudicado()->getCheck());
  EXPECT_EQ(fecha()->getText(), "5/3/2024");

  teclea(ventana, "Descripción:", "Almacen");
  manda(Bien_Window::ID_AGREGAR);
  // "Almacen" would sort before "Auto", but an edited good keeps its position; only a new one is
  // placed by description.
  EXPECT_EQ(descripciones(), (std::vector<std::string>{"Auto", "Almacen"}));
  const cBien cambiado = socio.Bienes.Item(1);
  EXPECT_TRUE(cambiado.getDataChanged());
  EXPECT_FALSE(cambiado.IsNew());
  EXPECT_EQ(cambiado.getBienID(), 'C');
}

// Deleting marks the good as the dialog opened it; what was typed is lost.
TEST_F(BienVentanaTest, BorrarMarcaElBienComoEstaba) {
  abre(0);
  teclea(ventana, "Descripción:", "Camioneta");
  respuestas.respondeNo();
  manda(Bien_Window::ID_BORRAR);
  // Answering no leaves the good unmarked and the dialog usable for the second try.
  EXPECT_FALSE(socio.Bienes.Item(0).Deleted());
  respuestas.respondeSi();
  manda(Bien_Window::ID_BORRAR);
  const cBien borrado = socio.Bienes.Item(0);
  EXPECT_TRUE(borrado.Deleted());
  EXPECT_STREQ(borrado.getDescriBien(), "Auto");
  EXPECT_EQ(cajas(), (Cajas{{"Bien", "Borrar el registro ?"}, {"Bien", "Borrar el registro ?"}}));
}

TEST_F(BienVentanaTest, ElCalendarioEscribeLaFechaSinCeros) {
  abre(1);
  // Stands in for the calendar: the dialog must have put the field's date in gFecha before opening
  // it, and takes the chosen date from there when the result is 1.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    EXPECT_EQ(gFecha, date(5, 3, 2024));
    gFecha = date(9, 7, 2025);
    return 1;
  });
  manda(Bien_Window::ID_CALENDARIO);
  EXPECT_EQ(fecha()->getText(), "9/7/2025");
}

// What the dialog leaves in the person's list reaches the database when the
// person is saved: the new good inserted, then the deleted one removed.
class BienConPersonaTest : public VentanaSociosTest {};

TEST_F(BienConPersonaTest, LoQueDejaElDialogoSeGuardaConLaPersona) {
  cSocio socio;
  llenaPersona(socio);
  // The person is stored first because the count below needs its id. The cSujeto:: qualifier picks
  // the person's own AddNew and Update.
  socio.cSujeto::AddNew();
  const std::string bienesDeLaPersona =
      "select count(*) from bienes where sujetoid = " + std::to_string(socio.cSujeto::getSujetoID());
  {
    Bien_Window nuevo(app.getRootWindow(), &socio, -1);
    nuevo.create();
    teclea(&nuevo, "Propietario:", "Luis Paz");
    teclea(&nuevo, "Descripción:", "Bodega");
    for (const char* etiqueta : {"Caracteristicas:", "Registro Publico:", "Datos Hipoteca:"})
      dynamic_cast<FXText*>(campoDe<FXComposite>(&nuevo, etiqueta)->getFirst())->setText("Nave industrial");
    nuevo.handle(&nuevo, FXSEL(SEL_COMMAND, Bien_Window::ID_AGREGAR), nullptr);
  }
  ASSERT_EQ(socio.Bienes.count, 1);
  socio.cSujeto::Update();
  EXPECT_EQ(valor(bienesDeLaPersona), "1");
  // Reads the table unfiltered, so it relies on this good being the only row. The untouched check
  // box was stored as "N".
  EXPECT_EQ(valor("select describien || '|' || adjudicado from bienes"), "Bodega|N");

  {
    // After the save the good is still at position 0 of the same list, so it can be reopened and
    // marked; the next Update removes its row.
    Bien_Window guardado(app.getRootWindow(), &socio, 0);
    guardado.create();
    respuestas.respondeSi();
    guardado.handle(&guardado, FXSEL(SEL_COMMAND, Bien_Window::ID_BORRAR), nullptr);
  }
  socio.cSujeto::Update();
  EXPECT_EQ(valor(bienesDeLaPersona), "0");
}

}  // namespace
