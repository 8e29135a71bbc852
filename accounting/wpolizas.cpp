/*
 * Lists the vouchers loaded for a date and kind, and passes the number of the clicked one to the
 * caller through the global lnumero_poliza. The constructor fills the shared catalog, turns each
 * voucher into a line of text and empties the catalog again. From then on the text is the only
 * source, so onCmdLista has to parse the number back out of the line that renglon wrote. The click
 * sets the number; accepting merely ends the dialog.
 */
#include "accounting/wpolizas.h"

#include <cstdlib>

#include "accounting/catalogo_cuentas.h"
#include "accounting/polizas.h"
#include "foundation/fuentefija.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"

long lnumero_poliza = 0;

namespace {

// "000042 000007-A1 07/03/2006" and the narrative right-aligned in 30
// characters: the number before the first blank is what a click hands back.
FXString renglon(const cPolizas& poliza) {
  FXString linea;
  // "%.6li" pads to six digits without cutting longer numbers, so 42 becomes 000042. The strings
  // from formateaTexto are temporaries that live until this call ends, so their c_str() pointers
  // must not be kept.
  linea.format("%.6li %.6li-%s %.10s %s", poliza.getNumero_Poliza(), poliza.getReferencia(),
               formateaTexto("%2s", poliza.getSerie()).c_str(), poliza.getFecha().AsDMY(),
               formateaTexto("%30.30s", poliza.getConcepto_Poliza()).c_str());
  return linea;
}

}  // namespace

// clang-format off
FXDEFMAP(BusquedaPoliza_Window) BusquedaPoliza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, BusquedaPoliza_Window::ID_LISTA,   BusquedaPoliza_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, BusquedaPoliza_Window::ID_ACEPTAR, BusquedaPoliza_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                                 BusquedaPoliza_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  BusquedaPoliza_Window::ID_QUIT,    BusquedaPoliza_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(BusquedaPoliza_Window, FXDialogBox, BusquedaPoliza_WindowMap,
            ARRAYNUMBER(BusquedaPoliza_WindowMap))

BusquedaPoliza_Window::BusquedaPoliza_Window(FXWindow* owner, date fecha, const char* tipo)
    : FXDialogBox(owner, FXString::null, DECOR_BORDER) {
  iconos[0] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[1] = new FXXPMIcon(getApp(), ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* grupoLista = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_LISTA, LIST_BROWSESELECT | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0,
                     500, 0);
  lista->setNumVisible(10);
  // The columns of renglon line up only in a fixed-width font. The dialog owns the font, since a
  // list does not delete the font it is given.
  fuente = fuenteFija(getApp());
  lista->setFont(fuente);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(botones, "&Cerrar", iconos[0], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR, kBoton);

  // The dialog keeps only the texts: the catalog's list is emptied again.
  auto& polizas = Catalogo::Polizas;
  // Emptied before loading as well, so the lines do not depend on what earlier code left in the
  // shared list.
  polizas.RemoverTodos();
  Catalogo::LoadPolizas(fecha, tipo);
  for (int i = 0; i < polizas.count; ++i) lista->appendItem(renglon(polizas.Item(i)));
  polizas.RemoverTodos();
}

// FOX deletes the child widgets with the dialog, but not the font or icons they use.
BusquedaPoliza_Window::~BusquedaPoliza_Window() {
  delete fuente;
  for (FXIcon* icono : iconos) delete icono;
}

long BusquedaPoliza_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int actual = lista->getCurrentItem();
  // With no current line the index is -1, and lnumero_poliza keeps the value it had.
  if (actual < 0) return 1;
  const FXString linea = lista->getItemText(actual);
  trazaTexto(linea.text());
  // The text before the first blank is the number: "000042 000007-A1 ..." gives "000042", and atol
  // reads it in base ten as 42. A change to the start of the line in renglon must be matched here.
  lnumero_poliza = std::atol(linea.before(' ').text());
  trazaf("%li", lnumero_poliza);
  return 1;
}

long BusquedaPoliza_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 marks the message as handled, so the window manager's close request does not reach
// FXDialogBox, which would cancel the dialog.
long BusquedaPoliza_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
