/*
 * Lists bank movements in a dialog and hands the chosen one back through two globals. The
 * constructor loads the rows through the shared catalogue, keeps its own copies in filas and
 * empties the catalogue again. Selecting a line writes lConsecutivo and serie_tmp at once, while
 * accepting only ends the dialog. A caller that needs to know whether a line was chosen sets
 * lConsecutivo to 0 before opening it.
 */
#include "banks/wbusquedamovibanco.h"

#include <cstdio>

#include "banks/catalogo_bancos.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"

long lConsecutivo = 0;
// Room for two characters of series and the terminator.
char serie_tmp[3] = "";

// clang-format off
FXDEFMAP(BusquedaMoviBanco_Window) BusquedaMoviBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, BusquedaMoviBanco_Window::ID_LISTA,   BusquedaMoviBanco_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, BusquedaMoviBanco_Window::ID_ACEPTAR, BusquedaMoviBanco_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,   0,                                    BusquedaMoviBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(BusquedaMoviBanco_Window, FXDialogBox, BusquedaMoviBanco_WindowMap,
            ARRAYNUMBER(BusquedaMoviBanco_WindowMap))

BusquedaMoviBanco_Window::BusquedaMoviBanco_Window(FXWindow* duenio, const char* cuenta, date dia,
                                                   const char* serie, int sinFecha)
    : FXDialogBox(duenio, FXString::null, DECOR_BORDER, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, cerrar_icon);
  iconos[1] = new FXXPMIcon(app, ok_icon);
  letra = new FXFont(app, "courier [adobe]", 9, 500);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* caja = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  auto* hundido = new FXVerticalFrame(caja, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(hundido, this, ID_LISTA,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 690);
  lista->setNumVisible(15);
  lista->setFont(letra);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
  new FXButton(botones, "&Cerrar", iconos[0], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR, kBoton | BUTTON_DEFAULT);

  // The shared catalogue serves only as a passage: emptied before the load and again after the
  // copy, so the list depends on filas alone.
  Catalogo::MoviBancos.RemoverTodos();
  Catalogo::LoadMoviBancos(cuenta, serie, dia, sinFecha);
  for (int i = 0; i < Catalogo::MoviBancos.count; ++i) {
    const cMoviBancos fila = Catalogo::MoviBancos.Item(i);
    // Rows and list lines are appended in step, so list position n is filas[n]; onCmdLista relies
    // on it.
    filas.push_back(fila);
    lista->appendItem(FXStringFormat("%.6li %.10s %.14s %.10s %.25s %15s %2.2s", fila.getConsecutivo(),
                                     fila.getFechaPoliza().AsDMY(), fila.getReferenciaMovi(),
                                     fila.getDescriTipoMoviBanco(), fila.getBeneficiario(),
                                     dinero(fila.getDebe() + fila.getHaber()).text(), fila.getSerie()));
  }
  Catalogo::MoviBancos.RemoverTodos();
}

BusquedaMoviBanco_Window::~BusquedaMoviBanco_Window() {
  // FOX widgets do not own their icons or fonts, so the window frees them.
  for (FXIcon* icono : iconos) delete icono;
  delete letra;
}

long BusquedaMoviBanco_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int elegida = lista->getCurrentItem();
  // The list answers -1 when it has no current item; the globals then keep their values.
  if (elegida < 0 || elegida >= static_cast<int>(filas.size())) return 1;
  lConsecutivo = filas[elegida].getConsecutivo();
  copiaCampo(serie_tmp, filas[elegida].getSerie());
  std::printf(" La serie seleccionada es [%s]\n", serie_tmp);
  return 1;
}

long BusquedaMoviBanco_Window::onCmdAceptar(FXObject* sender, FXSelector, void* dato) {
  return FXDialogBox::onCmdAccept(sender, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), dato);
}

// Answering 1 marks the close request as handled, so the dialog stays open and is left through its
// buttons.
long BusquedaMoviBanco_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
