/*
 * Checks that the file dialog speaks Spanish throughout and that the menu of its file list offers
 * no order that changes files. The helpers walk the widget tree and gather captions or menu
 * entries in the order they meet them, and the tests compare the whole list with the expected one.
 * The second test also follows a selection in a real folder, from the list through its target to
 * the file name the dialog returns.
 */
#include "foundation/dialogoarchivo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/menuarchivos.h"
#include "support/captura.h"
#include "support/ventanas.h"

namespace {

// Every text a person reads in the dialog: captions and buttons (with their
// hot key), tips and the bookmarks menu, the list's headings; and whether
// each is shown.
void textos(FXWindow* w, std::vector<std::string>& vistos) {
  // Goes depth first, a widget's own texts before those of its children, and the expected list
  // depends on that order. Directory and combo boxes are skipped with all they contain, which
  // keeps the current path and the file patterns out of the result.
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) {
    if (dynamic_cast<FXDirBox*>(hijo) || dynamic_cast<FXComboBox*>(hijo)) continue;
    // FXButton derives from FXLabel, so this branch covers buttons as well. A button with only an
    // icon still contributes its tip.
    if (auto* etiqueta = dynamic_cast<FXLabel*>(hijo); etiqueta && etiqueta->shown()) {
      for (const FXString& t : {etiqueta->getText(), etiqueta->getTipText()})
        if (!t.empty()) vistos.push_back(t.text());
    }
    if (auto* orden = dynamic_cast<FXMenuCaption*>(hijo); orden && !orden->getText().empty())
      vistos.push_back(orden->getText().text());
    // A menu pane is not a child of the button that opens it, so the walk over children would miss
    // it; it has to be reached through getMenu().
    if (auto* menu = dynamic_cast<FXMenuButton*>(hijo); menu && menu->getMenu())
      textos(menu->getMenu(), vistos);
    if (auto* archivos = dynamic_cast<FXFileList*>(hijo))
      for (int i = 0; i < archivos->getNumHeaders(); ++i) vistos.push_back(archivos->getHeaderText(i).text());
    textos(hijo, vistos);
  }
}

// Returns the first match depth first, derived classes included, or null when there is none. The
// starting widget itself is not tested.
template <class Tipo>
Tipo* busca(FXWindow* w) {
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) {
    if (auto* encontrado = dynamic_cast<Tipo*>(hijo)) return encontrado;
    if (Tipo* encontrado = busca<Tipo>(hijo)) return encontrado;
  }
  return nullptr;
}

// Each entry of a menu pane, cascades followed, as "Ver/Lista".
void entradas(FXWindow* panel, const std::string& prefijo, std::vector<std::string>& vistas) {
  // Separators are not FXMenuCaption and are passed over. A cascade adds its own entry first and
  // then those of its pane under a longer prefix: "Ver", then "Ver/Iconos".
  for (FXWindow* hijo = panel->getFirst(); hijo; hijo = hijo->getNext()) {
    auto* entrada = dynamic_cast<FXMenuCaption*>(hijo);
    if (!entrada) continue;
    vistas.push_back(prefijo + entrada->getText().text());
    if (auto* cascada = dynamic_cast<FXMenuCascade*>(hijo))
      entradas(cascada->getMenu(), prefijo + entrada->getText().text() + "/", vistas);
  }
}

class DialogoArchivoTest : public VentanaTest {
protected:
  // Only serves as owner for the dialogs. Those are locals of each test, so they are gone before
  // TearDown deletes this window.
  void SetUp() override {
    principal = new FXMainWindow(&app, "Caja");
    principal->create();
  }
  void TearDown() override { delete principal; }
  FXMainWindow* principal = nullptr;
};

TEST_F(DialogoArchivoTest, TodoLoQueMuestraEstaEnEspanol) {
  DialogoArchivo dialogo(principal, "Importar Archivo");
  dialogo.setPatternList("Excel csv (*.csv)\nArchivos Texto (*.txt)");
  dialogo.create();
  dialogo.show(PLACEMENT_OWNER);
  std::vector<std::string> vistos;
  textos(&dialogo, vistos);
  const std::vector<std::string> esperados = {"Carpeta:",
                                              "Subir un nivel",
                                              "Carpeta personal",
                                              "Carpeta de trabajo",
                                              "Marcadores",
                                              "Marcar esta carpeta",
                                              "Borrar marcadores",
                                              "Lista",
                                              "Iconos",
                                              "Detalles",
                                              "Mostrar ocultos",
                                              "Archivo:",
                                              "Aceptar",
                                              "Tipo:",
                                              "Cancelar",
                                              "Nombre",
                                              "Tipo",
                                              "Tamaño",
                                              "Modificado",
                                              "Usuario",
                                              "Grupo",
                                              "Atributos",
                                              "Vínculo"};
  // Compares the entire list in order, so an extra caption, a missing one or one left in English
  // makes the test fail.
  EXPECT_EQ(vistos, esperados);
  capturaVentana(dialogo, "DialogoArchivo.png");
  // Before a window names its kinds of file the dialog offers every file.
  DialogoArchivo todos(principal, "Importar Archivo");
  EXPECT_EQ(todos.getPatternText(0), "Todos los archivos (*)");
}

// The right click on the list opens this menu, not the toolkit's English one
// with its new-folder, rename, move, copy and delete; every other message of
// the list still reaches the selector: picking a file fills its name.
TEST_F(DialogoArchivoTest, ElMenuDeLaListaEstaEnEspanolYNoTocaArchivos) {
  // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char carpeta[] = "/tmp/dialogoarchivoXXXXXX";
  ASSERT_NE(mkdtemp(carpeta), nullptr);
  const std::string archivo = std::string(carpeta) + "/pagos.csv";
  std::fclose(std::fopen(archivo.c_str(), "w"));
  DialogoArchivo dialogo(principal, "Importar Archivo");
  dialogo.create();
  dialogo.setDirectory(carpeta);
  auto* selector = busca<FXFileSelector>(&dialogo);
  auto* lista = busca<FXFileList>(&dialogo);
  ASSERT_TRUE(selector && lista);
  // The list reports to a MenuArchivos and not straight to the selector, which is how the right
  // click can be answered differently.
  EXPECT_NE(dynamic_cast<MenuArchivos*>(lista->getTarget()), nullptr);

  FXMenuPane menu(selector), vista(selector), orden(selector);
  // Fills the panes directly, without popping the menu up, so no click is needed. The other two
  // panes become the cascades "Ver" and "Ordenar por".
  MenuArchivos::llena(menu, vista, orden, selector, lista);
  std::vector<std::string> vistas;
  entradas(&menu, "", vistas);
  EXPECT_EQ(vistas,
            (std::vector<std::string>{
                "Subir un nivel", "Carpeta personal", "Carpeta de trabajo", "Ver", "Ver/Iconos", "Ver/Lista",
                "Ver/Detalles", "Ver/Archivos ocultos", "Ordenar por", "Ordenar por/Nombre",
                "Ordenar por/Tipo", "Ordenar por/Tamaño", "Ordenar por/Modificado", "Ordenar por/Usuario",
                "Ordenar por/Grupo", "Ordenar por/Orden inverso", "Ordenar por/Sin distinguir mayúsculas"}));

  // Forces the folder to be read now; without it the list might not hold the new file yet when
  // findItem looks for it.
  lista->scan(true);
  const int fila = lista->findItem("pagos.csv");
  ASSERT_GE(fila, 0);
  // The true asks the list to notify its target. Without that message the selector would not learn
  // of the selection and the file name would stay unfilled.
  lista->selectItem(fila, true);
  EXPECT_EQ(dialogo.getFilename(), FXString(archivo.c_str()));
  // The file goes first because rmdir removes only empty folders.
  std::remove(archivo.c_str());
  rmdir(carpeta);
}

}  // namespace
