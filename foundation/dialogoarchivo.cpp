/*
 * Turns the toolkit's finished file dialog into Spanish by walking its tree of windows and
 * replacing each text found in the tables below. The constructor runs once the base class has
 * built the widgets, hands the file list to the right-click menu, and then translates everything
 * under the file box. Matching is by exact English text, so a caption missing from the tables
 * stays as the toolkit wrote it.
 */
#include "foundation/dialogoarchivo.h"

#include <cstring>

namespace {

// A caption or button as the toolkit writes it (without its hot key mark)
// and as the dialog shows it.
struct Texto {
  const char* ingles;
  const char* espanol;
};

const Texto kTextos[] = {
    {"Directory:", "&Carpeta:"},
    {"File Name:", "&Archivo:"},
    {"File Filter:", "&Tipo:"},
    {"OK", "&Aceptar"},
    {"Cancel", "&Cancelar"},
    {"Read Only", "Solo &lectura"},
    {"Set bookmark", "&Marcar esta carpeta"},
    {"Clear bookmarks", "&Borrar marcadores"},
};

// A button's tip as the toolkit writes it, and the tip and status line text
// it shows instead.
struct Consejo {
  const char* ingles;
  const char* tip;
  const char* ayuda;
};

const Consejo kConsejos[] = {
    {"Go up one directory", "Subir un nivel", "Ir a la carpeta que contiene a ésta."},
    {"Go to home directory", "Carpeta personal", "Ir a la carpeta personal."},
    {"Go to work directory", "Carpeta de trabajo", "Ir a la carpeta de trabajo."},
    {"Bookmarks", "Marcadores", "Ir a una carpeta marcada."},
    {"Show list", "Lista", "Mostrar la carpeta con iconos pequeños."},
    {"Show icons", "Iconos", "Mostrar la carpeta con iconos grandes."},
    {"Show details", "Detalles", "Mostrar la carpeta con todos sus datos."},
    {"Show hidden files", "Mostrar ocultos", "Mostrar los archivos y carpetas ocultos."},
};

// In the order of the list's columns, since headings are set by index and not by matching text.
const char* const kEncabezados[] = {"Nombre",  "Tipo",  "Tamaño",    "Modificado",
                                    "Usuario", "Grupo", "Atributos", "Vínculo"};

const char* kNuevaCarpeta = "Create new directory";

// The ampersand in the new text marks the hot key; the comparison works on text without it.
void traduceTexto(FXLabel& etiqueta) {
  for (const Texto& t : kTextos)
    if (etiqueta.getText() == t.ingles) etiqueta.setText(t.espanol);
}

void traduceConsejo(FXLabel& boton) {
  for (const Consejo& c : kConsejos) {
    if (boton.getTipText() != c.ingles) continue;
    boton.setTipText(c.tip);
    boton.setHelpText(c.ayuda);
    // A toggle button carries a second tip and help text for its pressed state, which need
    // replacing too.
    if (auto* alterno = dynamic_cast<FXToggleButton*>(&boton)) {
      alterno->setAltTipText("Ocultar ocultos");
      alterno->setAltHelpText("Ocultar los archivos y carpetas ocultos.");
    }
  }
}

void traduce(FXWindow* w) {
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) {
    if (auto* etiqueta = dynamic_cast<FXLabel*>(hijo)) {
      if (etiqueta->getTipText() == kNuevaCarpeta) etiqueta->hide();
      traduceTexto(*etiqueta);
      traduceConsejo(*etiqueta);
    }
    // Menu entries are not labels in the toolkit, so they need their own branch. Their help text
    // is cleared even when the caption has no translation, so that no English reaches the status
    // line.
    if (auto* orden = dynamic_cast<FXMenuCaption*>(hijo)) {
      for (const Texto& t : kTextos)
        if (orden->getText() == t.ingles) orden->setText(t.espanol);
      orden->setHelpText(FXString::null);
    }
    // The pane a menu button opens is not its child window, so the walk has to reach it through
    // the button.
    if (auto* menu = dynamic_cast<FXMenuButton*>(hijo); menu && menu->getMenu()) traduce(menu->getMenu());
    // What these show are the user's folders and patterns, not captions.
    if (dynamic_cast<FXDirBox*>(hijo) || dynamic_cast<FXComboBox*>(hijo)) continue;
    if (auto* archivos = dynamic_cast<FXFileList*>(hijo)) {
      // Bounded by both the list's columns and the table, so neither is overrun.
      for (int i = 0; i < archivos->getNumHeaders(); ++i)
        if (i < static_cast<int>(sizeof kEncabezados / sizeof kEncabezados[0]))
          archivos->setHeaderText(i, kEncabezados[i]);
    }
    traduce(hijo);
  }
}

// Searches depth first and returns the first file list, or null when there is none; the window
// tree keeps ownership.
FXFileList* listaDe(FXWindow* w) {
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) {
    if (auto* lista = dynamic_cast<FXFileList*>(hijo)) return lista;
    if (FXFileList* lista = listaDe(hijo)) return lista;
  }
  return nullptr;
}

}  // namespace

DialogoArchivo::DialogoArchivo(FXWindow* duenio, const FXString& titulo)
    : FXFileDialog(duenio, titulo), menu(filebox, listaDe(filebox)) {
  traduce(filebox);
  // Until the window names its own kinds of file.
  setPatternList("Todos los archivos (*)");
}
