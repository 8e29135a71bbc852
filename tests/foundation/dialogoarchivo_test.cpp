#include "foundation/dialogoarchivo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/captura.h"
#include "support/ventanas.h"

namespace {

// Every text a person reads in the dialog: captions and buttons (with their
// hot key), tips and the bookmarks menu, the list's headings; and whether
// each is shown.
void textos(FXWindow* w, std::vector<std::string>& vistos) {
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) {
    if (dynamic_cast<FXDirBox*>(hijo) || dynamic_cast<FXComboBox*>(hijo)) continue;
    if (auto* etiqueta = dynamic_cast<FXLabel*>(hijo); etiqueta && etiqueta->shown()) {
      for (const FXString& t : {etiqueta->getText(), etiqueta->getTipText()})
        if (!t.empty()) vistos.push_back(t.text());
    }
    if (auto* orden = dynamic_cast<FXMenuCaption*>(hijo); orden && !orden->getText().empty())
      vistos.push_back(orden->getText().text());
    if (auto* menu = dynamic_cast<FXMenuButton*>(hijo); menu && menu->getMenu())
      textos(menu->getMenu(), vistos);
    if (auto* archivos = dynamic_cast<FXFileList*>(hijo))
      for (int i = 0; i < archivos->getNumHeaders(); ++i) vistos.push_back(archivos->getHeaderText(i).text());
    textos(hijo, vistos);
  }
}

class DialogoArchivoTest : public VentanaTest {
protected:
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
  EXPECT_EQ(vistos, esperados);
  capturaVentana(dialogo, "DialogoArchivo.png");
  // Before a window names its kinds of file the dialog offers every file.
  DialogoArchivo todos(principal, "Importar Archivo");
  EXPECT_EQ(todos.getPatternText(0), "Todos los archivos (*)");
}

}  // namespace
