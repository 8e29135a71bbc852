/*
 * Builds the two halves of a catalog window: a list in a sunken frame inside a titled box, and a
 * column of five buttons. The list reports to `destino` as ID_LISTA, while the buttons send their
 * commands to `ventana`.
 */
#include "foundation/ventanacatalogo.h"

FXList* listaDeCatalogo(FXComposite* marco, const char* titulo, FXObject* destino, int ancho) {
  auto* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* hundido =
      new FXVerticalFrame(caja, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // Single, not browse, selection: a window that opens on a new record
  // with empty fields shows no row chosen.
  return new FXList(hundido, destino, IdsCatalogo::ID_LISTA,
                    LIST_SINGLESELECT | HSCROLLER_NEVER | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, ancho);
}

void comandosDeCatalogo(FXComposite* marco, FXMDIChild* ventana, FXIcon* iconos[5]) {
  const FXuint boton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
  auto* caja = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // Icons are taken by position, so the caller's array must run new, search, delete, close,
  // accept.
  new FXButton(caja, "&Nuevo", iconos[0], ventana, IdsCatalogo::ID_NUEVO, boton);
  new FXButton(caja, "&Buscar", iconos[1], ventana, IdsCatalogo::ID_BUSCAR, boton);
  new FXButton(caja, "&Borrar", iconos[2], ventana, IdsCatalogo::ID_BORRAR, boton);
  // The bottom side fills upwards: Cerrar, packed first, lies lowest and Aceptar sits above it.
  new FXButton(caja, "&Cerrar", iconos[3], ventana, FXMDIChild::ID_MDI_CLOSE, boton | LAYOUT_SIDE_BOTTOM);
  new FXButton(caja, "&Aceptar", iconos[4], ventana, IdsCatalogo::ID_ACEPTAR,
               boton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);
}
