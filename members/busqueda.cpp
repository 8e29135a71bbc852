/*
 * Runs a search dialog in which a derived class supplies the catalogue and this base handles the
 * widgets and the choice. The derived dialog puts its own rows into the matrix and then calls
 * completa, which creates the fields and the list that the handlers use. The filter fills the list
 * in catalogue order, so a list position is also the entry number passed to claveBuscada, renglon
 * and eleccion. A chosen row is kept in resultado, and accepting copies it to sbusquedasocio for
 * the caller.
 */
#include "members/busqueda.h"

#include <cstring>

#include "foundation/iconos.h"
#include "foundation/registro.h"

// Used in both directions: eligePersona and eligeSocio write the starting text here before
// building the dialog and read the choice once it ends. It holds 15 characters and the terminator.
char sbusquedasocio[16] = "";

// clang-format off
FXDEFMAP(BusquedaPersonas_Window) BusquedaPersonas_WindowMap[] = {
  FXMAPFUNC(SEL_CHANGED, BusquedaPersonas_Window::ID_BUSCAR,  BusquedaPersonas_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, BusquedaPersonas_Window::ID_BUSCAR,  BusquedaPersonas_Window::onCmdEligeBuscado),
  FXMAPFUNC(SEL_COMMAND, BusquedaPersonas_Window::ID_FILTRO,  BusquedaPersonas_Window::onCmdFiltro),
  FXMAPFUNC(SEL_COMMAND, BusquedaPersonas_Window::ID_LISTA,   BusquedaPersonas_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, BusquedaPersonas_Window::ID_ACEPTAR, BusquedaPersonas_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                           BusquedaPersonas_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  BusquedaPersonas_Window::ID_QUIT,    BusquedaPersonas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(BusquedaPersonas_Window, FXDialogBox, BusquedaPersonas_WindowMap,
                     ARRAYNUMBER(BusquedaPersonas_WindowMap))

namespace {

FXString recortado(const FXString& texto) {
  FXString t(texto);
  return t.trim();
}

}  // namespace

// A title, but no close box: the dialog closes only through its two buttons.
BusquedaPersonas_Window::BusquedaPersonas_Window(FXWindow* owner, const FXString& titulo)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 4, 4, 4, 4) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoBuscar = new FXXPMIcon(getApp(), buscar_icon);
  marco = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y | FRAME_RAISED);
  FXGroupBox* grupo = new FXGroupBox(marco, "", GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X);
  // Children fill the matrix three to a row, so whatever a dialog adds before completa must come
  // in whole rows of three, or label, field and button slip into the wrong columns.
  matriz = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

void BusquedaPersonas_Window::completa() {
  new FXLabel(matriz, "Buscar: ");
  txtBuscar = new FXTextField(matriz, 20, this, ID_BUSCAR, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  txtBuscar->setText("");
  new FXButton(matriz, "&Aceptar", iconoAceptar, this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT);
  // The limit of a TEXTFIELD_LIMITED field is its column count.
  new FXLabel(matriz, "Filtro:");
  FXHorizontalFrame* filaFiltro = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  txtFiltro = new FXTextField(filaFiltro, 20, this, ID_FILTRO,
                              TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(filaFiltro, "", iconoBuscar, this, ID_FILTRO, BUTTON_DEFAULT | BUTTON_NORMAL);
  new FXButton(matriz, "&Cerrar", iconoCerrar, this, ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT);

  FXHorizontalFrame* marcoLista = new FXHorizontalFrame(
      marco, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lstResultados = new FXList(marcoLista, this, ID_LISTA, LIST_BROWSESELECT | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y,
                             0, 0, 500, 0);
  lstResultados->setNumVisible(10);
  // Fixed pitch is what makes the blanks added by columna line up on screen.
  fuente = fuenteFija(getApp());
  lstResultados->setFont(fuente);
}

// FOX deletes the child widgets with the dialog, but not the font and icons they point to.
BusquedaPersonas_Window::~BusquedaPersonas_Window() {
  delete fuente;
  delete iconoAceptar;
  delete iconoCerrar;
  delete iconoBuscar;
}

// Each keystroke selects the first entry whose key starts with the typed
// text; a character that makes the text match nothing is taken back.
long BusquedaPersonas_Window::onCmdBuscar(FXObject*, FXSelector, void*) {
  if (!preparaBusqueda()) return 1;
  const FXString buscado = recortado(txtBuscar->getText());
  const int largo = buscado.length();
  for (int i = 0; i < entradas(); ++i) {
    // The comparison is case-sensitive and covers only the typed length; with an empty field that
    // length is 0, so the first entry matches.
    if (std::strncmp(claveBuscada(i), buscado.text(), largo) != 0) continue;
    // The catalogue may still hold rows of an earlier search that the list
    // does not show: only a row that is there is selected.
    if (i < lstResultados->getNumItems()) {
      lstResultados->setCurrentItem(i, FALSE);
      lstResultados->makeItemVisible(i);
    }
    return 1;
  }
  // With keys 1001 and 1002, "100" stays and selects 1001; typing 7 gives "1007", which matches
  // nothing, and the field returns to "100".
  txtBuscar->setText(buscado.left(largo > 0 ? largo - 1 : 0));
  return 1;
}

long BusquedaPersonas_Window::onCmdFiltro(FXObject*, FXSelector, void*) {
  txtBuscar->disable();
  // Emptied before the reload, so a filter that lists nothing leaves no rows of the previous one.
  lstResultados->clearItems();
  if (!preparaBusqueda()) return 1;
  if (!recarga(txtFiltro->getText())) return 1;
  for (int i = 0; i < entradas(); ++i) lstResultados->appendItem(renglon(i));
  return 1;
}

long BusquedaPersonas_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int actual = lstResultados->getCurrentItem();
  if (actual < 0 || actual >= lstResultados->getNumItems() || actual >= entradas()) return 1;
  resultado = eleccion(actual);
  txtBuscar->setText(resultado);
  return 1;
}

// Enter in the search field takes the entry it selected, as a click and
// "&Aceptar" do.
long BusquedaPersonas_Window::onCmdEligeBuscado(FXObject*, FXSelector, void*) {
  if (lstResultados->getCurrentItem() < 0) return 1;
  onCmdLista(nullptr, 0, nullptr);
  return onCmdAceptar(nullptr, 0, nullptr);
}

long BusquedaPersonas_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // Copied before the dialog is accepted, because the caller reads the buffer as soon as the modal
  // loop ends. If no row was taken, resultado is empty and so is the buffer, which eligePersona
  // and eligeSocio treat as no choice.
  copiaCampo(sbusquedasocio, resultado.text());
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

FXString BusquedaPersonas_Window::columna(const char* texto, int ancho) {
  FXString t(texto);
  int caracteres = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "Peña" is 5 bytes but 4
  // characters, so a width of 6 adds two blanks. Longer text is not cut.
  for (int i = 0; i < t.length(); ++i) caracteres += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
  if (caracteres < ancho) t.append(' ', ancho - caracteres);
  return t;
}

// Returning 1 marks the message as handled, so a close request or signal ends here.
long BusquedaPersonas_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
