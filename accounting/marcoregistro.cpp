/*
 * Builds a record dialog's widget tree and hands back the three parts the caller goes on filling.
 * The list and the buttons send their messages to the dialog itself, so it must handle the
 * selectors passed in. Nothing is deleted here because a FOX parent owns its children.
 */
#include "accounting/marcoregistro.h"

MarcoRegistro construyeMarco(FXDialogBox* dialogo, const char* tituloLista, int anchoLista,
                             FXSelector idLista, const BotonesRegistro& botones,
                             const std::vector<FXIcon*>& iconos) {
  auto* marco = new FXHorizontalFrame(dialogo, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista = new FXGroupBox(marco, tituloLista, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* lista =
      new FXList(marcoLista, dialogo, idLista,
                 LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, anchoLista);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);

  const FXuint boton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  auto* columna = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // iconos needs at least five entries, as positions 0 to 4 are read.
  new FXButton(columna, "&Nuevo", iconos[0], dialogo, botones.nuevo, boton);
  new FXButton(columna, "&Buscar", iconos[1], dialogo, botones.buscar, boton);
  new FXButton(columna, "&Borrar", iconos[2], dialogo, botones.borrar, boton);
  // Children packed to the bottom stack upwards in creation order, so this button has to be made
  // before "&Aceptar" to stand beneath it.
  new FXButton(columna, "&Cerrar", iconos[3], dialogo, FXDialogBox::ID_CANCEL, boton | LAYOUT_SIDE_BOTTOM);
  new FXButton(columna, "&Aceptar", iconos[4], dialogo, botones.aceptar,
               boton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);
  return {lista, centro, new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS)};
}
