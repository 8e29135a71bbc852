/*
 * Builds the parts common to the rate dialogs inside one horizontal frame. The frame places
 * children from left to right as they are created, so a dialog must call construyeLista, add its
 * fields to marco(), and then call construyeBotones.
 */
#include "admin/dialogotasa.h"

#include "foundation/iconos.h"

namespace {
const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X | BUTTON_DEFAULT;
}

DialogoTasa::DialogoTasa(FXWindow* duenio, const char* titulo)
    : FXDialogBox(duenio, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4) {
  // The order fixes the indexes: construyeBotones uses 0 to 3 and iconoCalendario returns 4.
  const char** imagenes[] = {ok_icon, cerrar_icon, nuevo_icon, borrar_icon, calendario};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  cuerpo = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
}

DialogoTasa::~DialogoTasa() {
  // FOX buttons do not own their icons, so the dialog deletes them; slots left null are harmless
  // to delete.
  for (FXIcon* icono : iconos) delete icono;
}

void DialogoTasa::construyeLista(FXSelector id) {
  auto* caja = new FXGroupBox(cuerpo, "Tasa Interes", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* borde = new FXVerticalFrame(caja, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(borde, this, id, LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH,
                     0, 0, 150);
}

void DialogoTasa::construyeBotones(FXSelector nuevo, FXSelector borrar, FXSelector aceptar) {
  auto* botones = new FXGroupBox(cuerpo, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[2], this, nuevo, kBoton, 0, 0, 0, 0, 2, 2, 2, 2);
  new FXButton(botones, "&Borrar", iconos[3], this, borrar, kBoton, 0, 0, 0, 0, 2, 2, 2, 2);
  // Bottom-side children stack upwards, so Cerrar, created first, ends up below Aceptar. ID_CANCEL
  // is handled by FXDialogBox itself.
  new FXButton(botones, "&Cerrar", iconos[1], this, ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM, 0, 0, 0, 0, 2, 2,
               2, 2);
  new FXButton(botones, "&Aceptar", iconos[0], this, aceptar, kBoton | LAYOUT_SIDE_BOTTOM, 0, 0, 0, 0, 2, 2,
               2, 2);
}

void etiquetaTasa(FXComposite* matriz, const char* texto) {
  new FXLabel(matriz, texto, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW, 0, 0, 0, 0, 2, 2, 2,
              2);
}
