/*
 * Takes the list's place in front of the selector: a right-button release builds and shows a menu
 * here, and messages without a map entry pass on to the selector. The entries send their commands
 * straight to the selector or the list, so this object handles none of them. It deletes neither of
 * the two, and both have to outlive its use.
 */
#include "foundation/menuarchivos.h"

// clang-format off
FXDEFMAP(MenuArchivos) MenuArchivosMap[] = {
  FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, FXFileSelector::ID_FILELIST, MenuArchivos::onClicDerecho),
};
// clang-format on

FXIMPLEMENT(MenuArchivos, FXObject, MenuArchivosMap, ARRAYNUMBER(MenuArchivosMap))

MenuArchivos::MenuArchivos(FXFileSelector* selector, FXFileList* lista) : selector(selector), lista(lista) {
  // Only the target changes. The list keeps its message id, ID_FILELIST, which the map entry above
  // needs in order to match.
  lista->setTarget(this);
}

void MenuArchivos::llena(FXMenuPane& menu, FXMenuPane& vista, FXMenuPane& orden, FXFileSelector* selector,
                         FXFileList* lista) {
  // Entries made with new belong to their pane, which deletes them when it is destroyed.
  new FXMenuCommand(&menu, "Subir un nivel", nullptr, selector, FXFileSelector::ID_DIRECTORY_UP);
  new FXMenuCommand(&menu, "Carpeta personal", nullptr, selector, FXFileSelector::ID_HOME);
  new FXMenuCommand(&menu, "Carpeta de trabajo", nullptr, selector, FXFileSelector::ID_WORK);
  new FXMenuSeparator(&menu);
  // A cascade refers to its pane without owning it, so the caller has to keep vista and orden
  // alive as long as the menu.
  new FXMenuCascade(&menu, "Ver", nullptr, &vista);
  // No mark is set here: radio and check entries ask their target for its state and show the
  // list's current view, order and options.
  new FXMenuRadio(&vista, "Iconos", lista, FXIconList::ID_SHOW_BIG_ICONS);
  new FXMenuRadio(&vista, "Lista", lista, FXIconList::ID_SHOW_MINI_ICONS);
  new FXMenuRadio(&vista, "Detalles", lista, FXIconList::ID_SHOW_DETAILS);
  new FXMenuSeparator(&vista);
  new FXMenuCheck(&vista, "Archivos ocultos", lista, FXFileList::ID_TOGGLE_HIDDEN);
  new FXMenuCascade(&menu, "Ordenar por", nullptr, &orden);
  new FXMenuRadio(&orden, "Nombre", lista, FXFileList::ID_SORT_BY_NAME);
  new FXMenuRadio(&orden, "Tipo", lista, FXFileList::ID_SORT_BY_TYPE);
  new FXMenuRadio(&orden, "Tamaño", lista, FXFileList::ID_SORT_BY_SIZE);
  new FXMenuRadio(&orden, "Modificado", lista, FXFileList::ID_SORT_BY_TIME);
  new FXMenuRadio(&orden, "Usuario", lista, FXFileList::ID_SORT_BY_USER);
  new FXMenuRadio(&orden, "Grupo", lista, FXFileList::ID_SORT_BY_GROUP);
  new FXMenuSeparator(&orden);
  new FXMenuCheck(&orden, "Orden inverso", lista, FXFileList::ID_SORT_REVERSE);
  new FXMenuCheck(&orden, "Sin distinguir mayúsculas", lista, FXFileList::ID_SORT_CASE);
}

long MenuArchivos::onClicDerecho(FXObject*, FXSelector, void* dato) {
  const auto* evento = static_cast<const FXEvent*>(dato);
  // A release after the pointer moved ends a drag, not a click; 1 marks it as handled, with no
  // menu.
  if (evento->moved) return 1;
  FXMenuPane menu(selector), vista(selector), orden(selector);
  llena(menu, vista, orden, selector, lista);
  // Creates the cascades' panes too; popup needs the windows to exist.
  menu.create();
  menu.popup(nullptr, evento->root_x, evento->root_y);
  // The panes are locals, so this has to block until the menu closes.
  selector->getApp()->runModalWhileShown(&menu);
  return 1;
}

// FOX calls this for messages the map doesn't list. The sender goes along unchanged, so the
// selector still sees the list as their source.
long MenuArchivos::onDefault(FXObject* quien, FXSelector sel, void* dato) {
  return selector->handle(quien, sel, dato);
}
