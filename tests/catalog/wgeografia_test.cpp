/*
 * Exercises code-table dialogs from their widgets down to the stored rows. Each test logs in with
 * the modules it needs, builds one dialog without running it modally, types into it, sends the
 * panel's commands and compares the database with what was typed. The nested state dialog does
 * open from its button, with a callback doing the user's part. Pictures of the dialogs are taken
 * along the way.
 */
#include "catalog/wgeografia.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/catalogo.h"
#include "catalog/wtablas.h"
#include "shell/cajatest.h"
#include "support/captura.h"

namespace {

// The code tables whose dialogs carry more than a key and a text: the city's
// state picker with its state dialog, the multi-line texts, the formula.
class CodigosAdminTest : public CajaTest {
protected:
  // Logs in before building the dialog over the main window. create() readies the widgets without
  // showing the dialog or starting a modal loop, so the test keeps control. The returned pointer
  // belongs to `abierto`, and a second call destroys the earlier dialog.
  template <class W>
  W* abre(const std::vector<std::string>& claves) {
    ingresaCon(claves);
    auto* dialogo = new W(caja);
    dialogo->create();
    abierto.reset(dialogo);
    return dialogo;
  }
  // The commands are answered by the PanelCodigo inside the dialog, not by the dialog itself, so
  // that is where they are sent.
  static void manda(FXWindow* dialogo, FXSelector id) {
    PanelCodigo* panel = busca<PanelCodigo>(dialogo);
    panel->handle(panel, FXSEL(SEL_COMMAND, id), nullptr);
  }
  static FXComboBox* selector(FXWindow* dialogo) {
    return busca<FXComboBox>(campoDe<FXHorizontalFrame>(dialogo, "Estado:"));
  }
  static void eligeEstado(FXWindow* dialogo, int fila) {
    FXComboBox* estados = selector(dialogo);
    estados->setCurrentItem(fila);
    estados->getTarget()->handle(estados, FXSEL(SEL_COMMAND, estados->getSelector()), nullptr);
  }
  static FXText* notas(FXWindow* dialogo, const char* etiqueta) {
    return busca<FXText>(campoDe<FXHorizontalFrame>(dialogo, etiqueta));
  }

  std::unique_ptr<FXDialogBox> abierto;
};

TEST_F(CodigosAdminTest, LaCiudadTomaSuEstadoYElDialogoDeEstadosLoAgrega) {
  ejecutaAdmin(
      "insert into estadomex (claveestadomex, nombreestadomex) values ('JAL', 'Jalisco'), "
      "('NLE', 'Nuevo León')");
  // The states went in by SQL, so the catalogue is loaded again before the dialog is built; its
  // picker then lists both.
  Catalogo::LoadEstadosMex();
  auto* ciudades = abre<CiudadMex_Window>({"0214", "0213"});
  ASSERT_EQ(selector(ciudades)->getNumItems(), 2);
  EXPECT_EQ(selector(ciudades)->getCurrentItem(), -1);

  // Without a state the city is refused and nothing is written.
  manda(ciudades, PanelCodigo::ID_NUEVO);
  teclea(ciudades, "Clave:", "GDL");
  teclea(ciudades, "Nombre:", "Tlaquepaque d'Arriba");
  manda(ciudades, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el Estado al cual pertenece"}}));
  EXPECT_EQ(consulta("select count(*) from ciudadmex"), "0");

  // With one picked it is stored under that state and shows its new number.
  respuestas.cajas.clear();
  eligeEstado(ciudades, 1);
  respuestas.respondeSi();
  manda(ciudades, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Ciudadades", "Registrar ?"}}));
  const std::string id =
      consulta("select ciudadmexid from ciudadmex where nombreciudadmex = 'Tlaquepaque d''Arriba'");
  EXPECT_EQ(consulta("select e.nombreestadomex from ciudadmex c join estadomex e using (estadomexid)"),
            "Nuevo León");
  EXPECT_EQ(muestra(ciudades, "Identificador:"), id);

  // "..." adds a state through its own dialog; the picker lists it after,
  // and the city keeps the state chosen before.
  respuestas.cajas.clear();
  // Stands in for the modal run of the dialog that "..." opens, so it must be registered before
  // the button is pressed. It returns 0 and the picker still lists the new state, because
  // ID_ACEPTAR inside the callback is what saves it.
  respuestas.alEjecutar([this](FXDialogBox& estados) -> FXuint {
    EXPECT_NE(dynamic_cast<EstadoMex_Window*>(&estados), nullptr);
    estados.create();
    teclea(&estados, "Clave:", "ZAC");
    teclea(&estados, "Nombre:", "Zacatecas");
    respuestas.respondeSi();
    manda(&estados, PanelCodigo::ID_ACEPTAR);
    capturaVentana(estados, "codigos-EstadoMex.png");
    return 0;
  });
  FXButton* puntos = busca<FXButton>(ciudades, [](FXButton* b) { return b->getText() == "..."; });
  puntos->getTarget()->handle(puntos, FXSEL(SEL_COMMAND, puntos->getSelector()), nullptr);
  ASSERT_EQ(selector(ciudades)->getNumItems(), 3);
  EXPECT_EQ(selector(ciudades)->getItemText(2), "Zacatecas");
  // Only the name is typed again; the state must come from the choice made before the picker was
  // refilled.
  teclea(ciudades, "Nombre:", "Tlaquepaque");
  respuestas.respondeSi();
  manda(ciudades, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(consulta("select c.nombreciudadmex || '/' || e.nombreestadomex from ciudadmex c "
                     "join estadomex e using (estadomexid)"),
            "Tlaquepaque/Nuevo León");

  // Picking the city in the list shows its state in the picker.
  manda(ciudades, PanelCodigo::ID_NUEVO);
  EXPECT_EQ(selector(ciudades)->getCurrentItem(), -1);
  FXList* lista = busca<FXList>(ciudades);
  // Marking the row sends no message, so ID_LISTA follows to make the panel read it.
  lista->setCurrentItem(0);
  manda(ciudades, PanelCodigo::ID_LISTA);
  EXPECT_EQ(selector(ciudades)->getCurrentItem(), 1);
  capturaVentana(*ciudades, "codigos-CiudadMex.png");
}

TEST_F(CodigosAdminTest, LosTextosLargosSeGuardanCortados) {
  auto* modulos = abre<Modulo_Window>({"0215"});
  manda(modulos, PanelCodigo::ID_NUEVO);
  teclea(modulos, "Clave:", "ZZPRUEBA");
  // The opening takes 16 characters and the x's 90, 106 in all; a cut at 80 characters keeps 64 of
  // them. Counted in bytes, the "ó" would cost one more and leave 63.
  const std::string larga = "Módulo d'ensayo " + std::string(90, 'x');
  notas(modulos, "Descripción:")->setText(larga.c_str());
  respuestas.respondeSi();
  manda(modulos, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(consulta("select length(descripcionmodulo) || ' ' || left(descripcionmodulo, 15) from modulo "
                     "where clavemodulo = 'ZZPRUEBA'"),
            "80 Módulo d'ensayo");
  FXList* lista = busca<FXList>(modulos);
  ASSERT_GE(lista->getCurrentItem(), 0);

  // Chosen again from the list, the text comes back into the editor.
  manda(modulos, PanelCodigo::ID_NUEVO);
  EXPECT_EQ(notas(modulos, "Descripción:")->getLength(), 0);
  // The row stayed current in the list after ID_NUEVO, so this loads the same module again.
  manda(modulos, PanelCodigo::ID_LISTA);
  EXPECT_EQ(std::string(notas(modulos, "Descripción:")->getText().text()),
            "Módulo d'ensayo " + std::string(64, 'x'));
  capturaVentana(*modulos, "codigos-Modulo.png");
}

TEST_F(CodigosAdminTest, ElTipoDeSocioGuardaSusObservaciones) {
  auto* tipos = abre<TipoSocio_Window>({"0217"});
  manda(tipos, PanelCodigo::ID_NUEVO);
  teclea(tipos, "Identificador:", "ZQ");
  teclea(tipos, "Descripcion:", "Menor ahorrador");
  // These are 304 characters with the line break and "fin"; the cut at 254 leaves only o's.
  notas(tipos, "Observaciones:")->setText((std::string(300, 'o') + "\nfin").c_str());
  respuestas.respondeSi();
  manda(tipos, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(consulta("select length(observaciones) from tiposocio where tiposocioid = 'ZQ'"), "254");
  capturaVentana(*tipos, "codigos-TipoSocio.png");
}

TEST_F(CodigosAdminTest, LaFormulaRecibeSuNumeroDelServidor) {
  auto* formulas = abre<Calculo_Window>({"0218"});
  manda(formulas, PanelCodigo::ID_NUEVO);
  teclea(formulas, "Descripción:", "Interés simple");
  manda(formulas, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se especifico la formula"}}));
  respuestas.cajas.clear();
  // The refusal kept the description, so only the formula is typed before trying again.
  teclea(formulas, "Formula:", "saldo * tasa * dias / 36000");
  respuestas.respondeSi();
  manda(formulas, PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(muestra(formulas, "Identificador:"),
            consulta("select calculoid from calculo where formula = 'saldo * tasa * dias / 36000'"));
  FXList* lista = busca<FXList>(formulas);
  ASSERT_GE(lista->getCurrentItem(), 0);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()), "Interés simple");
  capturaVentana(*formulas, "codigos-Calculo.png");
}

}  // namespace
