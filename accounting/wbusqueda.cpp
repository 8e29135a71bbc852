/*
 * Runs a modal search over the cached chart of accounts and hands one code back to the caller. The
 * code travels through the global `sbusqueda`: `eligeCuenta` writes it, the constructor uses it to
 * choose the starting row, accepting overwrites it, and `eligeCuenta` returns it once the dialog
 * has closed. Choosing a row only fills `resultado`; nothing reaches the caller before the accept.
 * Rows match the map's order until a filter is applied, and the typing search depends on that
 * match.
 */
#include "accounting/wbusqueda.h"

#include <cstring>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/utf8.h"

// There is one buffer for the whole program, so its content holds only until the next search.
// `eligeCuenta` returns an FXString copy for that reason.
char sbusqueda[25] = "";

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

// A row of the list: the code, the separation, the name cut to 29.
FXString renglon(const cCatalogo_Ctas& cuenta, const char* separacion) {
  // The precision in "%.24s" cuts a longer code but does not pad a shorter one. `codigoDe`
  // therefore relies on codes that already fill 24 characters; otherwise part of the name would
  // come along.
  return FXString(formateaTexto("%.24s", cuenta.getCuentaID()).c_str()) + separacion +
         formateaTexto("%.29s", cuenta.getCuentaNombre()).c_str();
}

// The first 24 characters: the padded code at the head of every row.
FXString codigoDe(const FXString& texto) { return primerosCaracteres(texto.text(), 24).c_str(); }

FXString sinBlancosFinales(const char* texto) {
  // trimEnd changes the string it is called on, so the work is done on a copy and the caller's
  // text keeps its blanks.
  FXString t(texto);
  return t.trimEnd();
}

}  // namespace

// clang-format off
FXDEFMAP(Busqueda_Window) Busqueda_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR, Busqueda_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, Busqueda_Window::ID_LISTA,   Busqueda_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, Busqueda_Window::ID_FILTRO,  Busqueda_Window::onCmdFiltro),
  FXMAPFUNC(SEL_CHANGED, Busqueda_Window::ID_BUSCAR,  Busqueda_Window::onCmdBuscar),
  FXMAPFUNC(SEL_CLOSE,   0,                           Busqueda_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  Busqueda_Window::ID_QUIT,    Busqueda_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Busqueda_Window, FXDialogBox, Busqueda_WindowMap, ARRAYNUMBER(Busqueda_WindowMap))

// No title bar and no resizing: the dialog is left through its two buttons.
Busqueda_Window::Busqueda_Window(FXWindow* owner)
    : FXDialogBox(owner, FXString::null, DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2) {
  iconos[0] = new FXXPMIcon(getApp(), ok_icon);
  iconos[1] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[2] = new FXXPMIcon(getApp(), buscar_icon);
  auto* marco = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, FXString::null, GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X);
  // Three columns fill row by row: caption, field and button. The filter field and its icon button
  // share a frame below so that they count as one cell.
  auto* matriz = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);

  new FXLabel(matriz, "Buscar: ", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  txtBuscar = new FXTextField(matriz, 20, this, ID_BUSCAR, kCampo);
  new FXButton(matriz, "&Aceptar", iconos[0], this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT);

  new FXLabel(matriz, "Filtro:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // With no target, typing a filter does nothing until the button beside it is pressed.
  txtFiltro = new FXTextField(fila, 20, nullptr, 0, kCampo);
  new FXButton(fila, " ", iconos[2], this, ID_FILTRO, BUTTON_NORMAL | LAYOUT_CENTER_Y | ICON_BEFORE_TEXT);
  // ID_CANCEL goes to FXDialogBox, which ends the modal run without passing through onCmdAceptar.
  new FXButton(matriz, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT);

  auto* hundido = new FXVerticalFrame(marco, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                                      0, 0, 0, 0, 0, 0);
  lstCuentas = new FXList(hundido, this, ID_LISTA,
                          LIST_SINGLESELECT | HSCROLLING_OFF | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 350);
  lstCuentas->setNumVisible(10);
  fuente = new FXFont(getApp(), "helvetica", 8);
  lstCuentas->setFont(fuente);

  // Row 0 is the fallback when no code equals `sbusqueda`. The comparison is exact, trailing
  // blanks included, unlike the one in FindCuenta.
  int elegida = 0;
  int posicion = 0;
  for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas) {
    lstCuentas->appendItem(renglon(cuenta, " "));
    if (std::strcmp(cuenta.getCuentaID(), sbusqueda) == 0) elegida = posicion;
    ++posicion;
  }
  // An empty chart has no row 0, and FXList treats selecting a missing row as a fatal error.
  if (lstCuentas->getNumItems() > 0) {
    lstCuentas->setCurrentItem(elegida);
    lstCuentas->selectItem(elegida);
    lstCuentas->makeItemVisible(elegida);
  }
}

// FXList and the buttons do not own their font and icons, so they are released here.
Busqueda_Window::~Busqueda_Window() {
  delete fuente;
  for (FXIcon* icono : iconos) delete icono;
}

// Each keystroke moves to the first account whose code starts with the
// text; one after which no code matches is taken back.
long Busqueda_Window::onCmdBuscar(FXObject*, FXSelector, void*) {
  // Surrounding blanks are dropped from a local copy. Empty text compares zero characters, so it
  // matches the first account. With codes 1100 and 1200, typing "12" moves to row 1.
  FXString texto = txtBuscar->getText();
  texto.trim();
  int posicion = 0;
  for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas) {
    if (std::strncmp(cuenta.getCuentaID(), texto.text(), texto.length()) == 0) {
      lstCuentas->setCurrentItem(posicion);
      lstCuentas->selectItem(posicion);
      lstCuentas->makeItemVisible(posicion);
      return 1;
    }
    ++posicion;
  }
  // Counting characters and not bytes keeps a multibyte UTF-8 letter whole when the last one is
  // removed: "129" becomes "12". Setting the text sends no change message, so the handler does not
  // call itself.
  const size_t caracteres = cuentaCaracteres(texto.text());
  txtBuscar->setText(primerosCaracteres(texto.text(), caracteres > 0 ? caracteres - 1 : 0).c_str());
  return 1;
}

long Busqueda_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int fila = lstCuentas->getCurrentItem();
  if (fila < 0) return 1;
  // The code is read from the row's own text and not from its position, which keeps this right
  // after a filter has dropped rows.
  resultado = codigoDe(lstCuentas->getItemText(fila));
  txtBuscar->setText(resultado);
  return 1;
}

long Busqueda_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // The code is stored first, then the message is passed to FXDialogBox's ID_ACCEPT, which ends
  // the modal run that `eligeCuenta` is waiting on.
  copiaCampo(sbusqueda, resultado.text());
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

// Filtering ends the typing search: the rows no longer follow the chart.
// An empty filter lists every account.
long Busqueda_Window::onCmdFiltro(FXObject*, FXSelector, void*) {
  txtBuscar->disable();
  lstCuentas->clearItems();
  const FXString filtro = sinBlancosFinales(txtFiltro->getText().text());
  for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas) {
    const FXString fila = renglon(cuenta, "  ");
    // The whole row is searched, so the text may be in the code or in the first 29 characters of
    // the name. Case counts: "Caja" does not find "CAJA". An empty text is found in each row.
    if (std::strstr(fila.text(), filtro.text())) lstCuentas->appendItem(fila);
  }
  return 1;
}

long Busqueda_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

FXString eligeCuenta(FXWindow* owner, const FXString& actual) {
  copiaCampo(sbusqueda, actual.text());
  {
    // The inner block destroys the dialog before the function returns.
    Busqueda_Window busqueda(owner);
    ejecutaModal(busqueda);
  }
  return sbusqueda;
}

int FindCuenta(const char* cuenta) {
  // Blanks are trimmed on both sides, so "1100" finds a code stored as "1100  ". Since 0 is also
  // the first account's position, a caller cannot tell a miss from a hit there.
  const FXString buscada = sinBlancosFinales(cuenta);
  int posicion = 0;
  for (const auto& [clave, c] : Catalogo::Catalogo_Ctas) {
    if (sinBlancosFinales(c.getCuentaID()) == buscada) return posicion;
    ++posicion;
  }
  return 0;
}
