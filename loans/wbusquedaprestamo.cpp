/*
 * Shows a member's loans in a list and hands the picked reference back through the global
 * `sReferenciaPrestamo`. The constructor loads the catalog and fills the rows together with a
 * parallel vector of references; a click looks up its row there and copies the reference out.
 * eligePrestamo runs the dialog modally and returns the global, so the result depends on the
 * clicks, not on which button closed it.
 */
#include "loans/wbusquedaprestamo.h"

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fuentefija.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/utf8.h"
#include "loans/catalogo_prestamos.h"

char sReferenciaPrestamo[19] = "";

// clang-format off
FXDEFMAP(BusquedaPrestamo_Window) BusquedaPrestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, BusquedaPrestamo_Window::ID_ACEPTAR, BusquedaPrestamo_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, BusquedaPrestamo_Window::ID_LISTA,   BusquedaPrestamo_Window::onCmdLista),
  FXMAPFUNC(SEL_CLOSE,   0,                                   BusquedaPrestamo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  BusquedaPrestamo_Window::ID_QUIT,    BusquedaPrestamo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(BusquedaPrestamo_Window, FXDialogBox, BusquedaPrestamo_WindowMap,
            ARRAYNUMBER(BusquedaPrestamo_WindowMap))

namespace {

// 19 bytes less the closing NUL leaves 18 characters.
constexpr size_t kLargoReferencia = sizeof sReferenciaPrestamo - 1;

}  // namespace

// No title bar: the dialog closes through its two buttons or Escape.
BusquedaPrestamo_Window::BusquedaPrestamo_Window(FXWindow* owner, const char* claveSocio)
    : FXDialogBox(owner, "", DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXGroupBox(marco, "", FRAME_NONE | LAYOUT_FILL_Y);
  auto* hundido =
      new FXHorizontalFrame(izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lstPrestamos =
      new FXList(hundido, this, ID_LISTA,
                 LIST_BROWSESELECT | HSCROLLING_OFF | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 550, 0);
  lstPrestamos->setNumVisible(15);
  fuente = fuenteFija(getApp());
  lstPrestamos->setFont(fuente);
  auto* botones = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_INITIAL | BUTTON_NORMAL | LAYOUT_FILL_X);

  // A null key is passed on as empty text.
  Catalogo::LoadPrestamosSocio(claveSocio ? claveSocio : "");
  auto& prestamos = Catalogo::PrestamosSocio;
  referencias.reserve(prestamos.count);
  for (int i = 0; i < prestamos.count; ++i) {
    const cPrestamo prestamo = prestamos.Item(i);
    lstPrestamos->appendItem(renglon(prestamo));
    // Pushed in the same pass as the row, so row i and referencias[i] are the same loan; cut to 18
    // characters to fit the global.
    referencias.push_back(primerosCaracteres(prestamo.getReferenciaPrestamo(), kLargoReferencia));
  }
  // The catalog keeps one listing of loans at a time: the reference range's
  // goes once a member's loans are shown.
  Catalogo::Prestamos.RemoverTodos();
}

BusquedaPrestamo_Window::~BusquedaPrestamo_Window() {
  // The list and the buttons only borrow the font and icons, so the dialog frees them.
  delete fuente;
  delete iconoAceptar;
  delete iconoCerrar;
}

FXString BusquedaPrestamo_Window::renglon(const cPrestamo& prestamo) {
  // "%.18s" only cuts, while "%15s" pads on the left and "%-20s" on the right: an 8-character
  // amount gets 7 spaces before it.
  const std::string texto = formateaTexto("%.18s", prestamo.getReferenciaPrestamo()) + " " +
                            formateaTexto("%.10s", prestamo.getFecha_Otorga().AsDMY()) + " " +
                            formateaTexto("%.15s", prestamo.getClaveSocioInt()) + " " +
                            formateaTexto("%15s", CurrencyField(prestamo.getMontoPrestamo()).get().text()) +
                            " " + formateaTexto("%-20s", prestamo.getDescripcionEdoCredito());
  return FXString(texto.c_str());
}

long BusquedaPrestamo_Window::onCmdLista(FXObject*, FXSelector, void*) {
  // With no rows the current item is -1, so the range test keeps the vector from being read out of
  // bounds.
  const int actual = lstPrestamos->getCurrentItem();
  if (actual < 0 || actual >= static_cast<int>(referencias.size())) return 1;
  copiaCampo(sReferenciaPrestamo, referencias[actual].c_str());
  return 1;
}

// Copies nothing itself: onCmdLista already stored the reference at the click.
long BusquedaPrestamo_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Swallows the close so the base class does not cancel the dialog.
long BusquedaPrestamo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

FXString eligePrestamo(FXWindow* owner, const char* claveSocio) {
  BusquedaPrestamo_Window dialogo(owner, claveSocio);
  ejecutaModal(dialogo, PLACEMENT_CURSOR);
  // The FXString is a copy, so a later pick does not alter what the caller holds.
  return sReferenciaPrestamo;
}
