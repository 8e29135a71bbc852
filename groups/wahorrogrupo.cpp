/*
 * Asks for one member's savings deposit and hands it back through the global fdepahorro. The
 * constructor resets that global, and onCmdAgregar looks the member up, builds a cash line from
 * the input and checks it before setting the amount and closing. Nothing is stored here: the line
 * serves only for the check. The caller should read fdepahorro after the dialog ends and before
 * another one is built, which sets it to 0 again.
 */
#include "groups/wahorrogrupo.h"

#include <exception>

#include "cashdesk/movicaja.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

double fdepahorro = 0;

// clang-format off
FXDEFMAP(Ahorrogrupo_Window) Ahorrogrupo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Ahorrogrupo_Window::ID_AGREGAR, Ahorrogrupo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Ahorrogrupo_Window::ID_CAPTURA, Ahorrogrupo_Window::onCmdCaptura),
  FXMAPFUNC(SEL_CLOSE,   0,                              Ahorrogrupo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Ahorrogrupo_Window, FXDialogBox, Ahorrogrupo_WindowMap, ARRAYNUMBER(Ahorrogrupo_WindowMap))

Ahorrogrupo_Window::Ahorrogrupo_Window(FXWindow* owner, bool, const char* clave, const char* tipomovimiento)
    : FXDialogBox(owner, "Movimiento de Caja", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE),
      clave(FXString(clave).left(15)),
      tipoMovimiento(FXString(tipomovimiento).left(2)) {
  // Clears the amount of an earlier dialog, so that cancelling this one leaves 0.
  fdepahorro = 0;
  iconos[0] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[1] = new FXXPMIcon(getApp(), ok_icon);
  const FXuint kCampo = FRAME_SUNKEN | FRAME_THICK;
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* datos = new FXMatrix(marco, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(datos, "Tipo Movimiento:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* tipo = new FXHorizontalFrame(datos, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* codigo = new FXTextField(tipo, 2, this, ID_CAPTURA, kCampo | TEXTFIELD_LIMITED);
  codigo->setText(tipoMovimiento);
  codigo->selectAll();
  // The movement type comes from the caller and is only shown. The cash line uses the
  // tipoMovimiento member, not this field's text.
  codigo->disable();
  auto* nombre = new FXTextField(tipo, 30, this, ID_CAPTURA, kCampo);
  nombre->setText("AHORRO");
  nombre->disable();
  new FXLabel(datos, "Deposito:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  deposito = new FXTextField(datos, 20, nullptr, 0, kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  deposito->selectAll();
  // The frame is hidden with its label and text box, but concepto must still exist because
  // onCmdAgregar reads its text for the cash line.
  auto* oculto = new FXHorizontalFrame(datos, LAYOUT_FILL_X);
  new FXLabel(oculto, "Concepto:");
  concepto = new FXText(oculto, nullptr, 0, kCampo);
  concepto->setVisibleRows(3);
  concepto->setVisibleColumns(25);
  oculto->hide();
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Cerrar", iconos[0], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);
}

Ahorrogrupo_Window::~Ahorrogrupo_Window() {
  // FOX buttons do not own their icons, so the dialog frees them; the widgets themselves are
  // deleted with their parent.
  for (FXIcon* icono : iconos) delete icono;
}

// The deposit is checked as the member's cash line; only an accepted one is
// handed back.
long Ahorrogrupo_Window::onCmdAgregar(FXObject* sender, FXSelector, void* dato) {
  try {
    // The cash line needs the member's numeric id, while the dialog was given only the key.
    const Resultado socio = Engine::BuscaUnaONinguna(
        sqlf("select socioid  from socio where clavesocioint='%s'", clave), connEnUso());
    const Dinero importe = montoCapturado(deposito->getText(), "Deposito");
    exige(importe >= Dinero(), "La cantidad debe ser mayor a 0");
    cMoviCaja linea;
    // A key that matches no member gives id 0, and the line goes on to its check with it.
    linea.setSocioID(socio.filas() > 0 ? FilaResultado(socio.get(), 0).largo(0) : 0);
    linea.setTipoMovimientoID(tipoMovimiento.text());
    linea.setSerieCaja(serie_user);
    linea.setEstatusMoviCaja("A");
    linea.setConcepto(concepto->getText().trimEnd().text());
    // The deposit goes in as the line's debe, with haber at zero.
    linea.setDebe(importe);
    linea.setHaber(Dinero());
    linea.Check();
    // Assigned last, so an exception from the lookup, the amount or the check leaves the global at
    // 0.
    fdepahorro = importe.aReal();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    // Returning here keeps the dialog open with what was typed, so the user can correct it and
    // accept again.
    return 1;
  }
  // The button sent ID_AGREGAR, so the base class is handed its own accept selector, which ends
  // the dialog with a positive result.
  return FXDialogBox::onCmdAccept(sender, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), dato);
}

// The fields that send this message are disabled and need no action; the message just counts as
// handled.
long Ahorrogrupo_Window::onCmdCaptura(FXObject*, FXSelector, void*) { return 1; }

// Handling the close message without acting on it keeps the window manager from closing the
// dialog.
long Ahorrogrupo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
