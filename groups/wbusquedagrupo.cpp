/*
 * Lets the user filter the group contracts and pick one, leaving the choice in three globals.
 * filtra loads the matches into Catalogo::GruposCaja and lists them; onCmdLista turns the chosen
 * line back into a contract number and a group id; onCmdAceptar copies the line's text and closes.
 * List positions and the map's keys must agree, since the group id is found by position.
 */
#include "groups/wbusquedagrupo.h"

#include <cstdlib>
#include <exception>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "groups/catalogo_grupos.h"

// Ten characters and the terminator, the width of the contract number in a list line.
char sContrato[11] = "";
char sbusquedagrupo[50] = "";
long iGrupoBusqueda = 0;

// Gives the contract number in the text, or 0 when there is none. Blanks around it are allowed, so
// "       123" gives 123, but "12a" stops at the letter and gives 0, as do empty text, zero and
// negatives. The upper limit keeps the cast to int from changing the value.
int numeroDeContrato(const char* texto) {
  char* fin = nullptr;
  const long numero = std::strtol(texto, &fin, 10);
  while (fin && *fin == ' ') ++fin;
  return fin && *fin == '\0' && numero > 0 && numero <= 2147483647L ? static_cast<int>(numero) : 0;
}

// clang-format off
FXDEFMAP(Busquedagrupo_Window) Busquedagrupo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Busquedagrupo_Window::ID_ACEPTAR, Busquedagrupo_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, Busquedagrupo_Window::ID_LISTA,   Busquedagrupo_Window::onCmdLista),
  FXMAPFUNC(SEL_CHANGED, Busquedagrupo_Window::ID_BUSCAR,  Busquedagrupo_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, Busquedagrupo_Window::ID_FILTRO,  Busquedagrupo_Window::onCmdFiltro),
  FXMAPFUNC(SEL_CLOSE,   0,                                Busquedagrupo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Busquedagrupo_Window, FXDialogBox, Busquedagrupo_WindowMap, ARRAYNUMBER(Busquedagrupo_WindowMap))

Busquedagrupo_Window::Busquedagrupo_Window(FXWindow* owner)
    : FXDialogBox(owner, FXString::null, DECOR_BORDER, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, ok_icon);
  iconos[1] = new FXXPMIcon(app, cerrar_icon);
  iconos[2] = new FXXPMIcon(app, find_icon);
  letra = new FXFont(app, "courier [adobe]", 9, 500);
  const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
  const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
  auto* caja = new FXGroupBox(this, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(caja, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Buscar: ", nullptr, kEtiqueta);
  buscar = new FXTextField(matriz, 40, this, ID_BUSCAR, kCampo);
  // This field and the contract's only show the line picked in the list; typing is left to the
  // filter.
  buscar->disable();
  new FXFrame(matriz, 0);
  new FXLabel(matriz, "Contrato: ", nullptr, kEtiqueta);
  contrato = new FXTextField(matriz, 10, this, ID_BUSCAR, kCampo);
  contrato->disable();
  new FXButton(matriz, "&Aceptar", iconos[0], this, ID_ACEPTAR, kBoton | BUTTON_DEFAULT);
  new FXLabel(matriz, "Filtro Grupo:", nullptr, kEtiqueta);
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  filtro = new FXTextField(fila, 20, this, ID_FILTRO, kCampo);
  new FXButton(fila, FXString::null, iconos[2], this, ID_FILTRO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXButton(matriz, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton);
  auto* hundido = new FXVerticalFrame(caja, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista =
      new FXList(hundido, this, ID_LISTA, LIST_BROWSESELECT | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 500);
  lista->setNumVisible(10);
  // The list's columns are made with spaces, so they line up only in a fixed-width font such as
  // Courier.
  lista->setFont(letra);
}

Busquedagrupo_Window::~Busquedagrupo_Window() {
  // The list and buttons merely use the font and icons, so the dialog has to free them.
  for (FXIcon* icono : iconos) delete icono;
  delete letra;
}

// Whatever follows runs on the login branch: the search and the contract
// work after it.
void Busquedagrupo_Window::filtra() {
  bLocal = true;
  buscar->disable();
  // Emptied before the search, so that a failed one does not leave lines of the previous result on
  // show.
  lista->clearItems();
  Catalogo::LoadGrupoCajaF(filtro->getText().text());
  // The map is walked in ascending key order and the items are appended in that order. Sorting the
  // list or skipping an entry would make onCmdLista find another group.
  for (const auto& [posicion, g] : Catalogo::GruposCaja)
    lista->appendItem(FXStringFormat("%10i | %s  ", g.getContratoGrupo(), g.getGrupo()).trimEnd());
}

// Serves both the Enter key in the filter and the find button, which send the same message.
long Busquedagrupo_Window::onCmdFiltro(FXObject*, FXSelector, void*) {
  try {
    filtra();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Busquedagrupo_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int fila = lista->getCurrentItem();
  // FOX gives -1 when the list has no current item.
  if (fila < 0) return 1;
  const FXString texto = lista->getItemText(fila);
  // The first ten characters are the right-aligned number: contract 123 is listed as seven blanks
  // and 123. Those blanks are kept in the field and in sContrato. A number of more than ten
  // characters would not fit this cut, but an int above zero has at most ten digits.
  contrato->setText(texto.left(10));
  copiaCampo(sContrato, texto.left(10).text());
  const auto elegida = Catalogo::GruposCaja.find(fila);
  // A position without an entry in the map gives group 0 instead of keeping the earlier choice.
  iGrupoBusqueda = elegida == Catalogo::GruposCaja.end() ? 0 : elegida->second.getGrupoID();
  // Cut to 49 characters, which with the terminator fill sbusquedagrupo.
  elegido = texto.left(49);
  buscar->setText(elegido);
  return 1;
}

long Busquedagrupo_Window::onCmdBuscar(FXObject*, FXSelector, void*) { return 1; }

long Busquedagrupo_Window::onCmdAceptar(FXObject* sender, FXSelector, void* dato) {
  // The line's text reaches the global only on acceptance, whereas sContrato and iGrupoBusqueda
  // were already set when the line was picked. A caller therefore has to look at the dialog's
  // result before using those two.
  copiaCampo(sbusquedagrupo, elegido.text());
  return FXDialogBox::onCmdAccept(sender, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), dato);
}

// Counts the close message as handled and does nothing, so the dialog stays open.
long Busquedagrupo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
