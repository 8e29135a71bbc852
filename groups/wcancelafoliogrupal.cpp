/*
 * Looks up the total of a folio within a series, shows it, and after a Yes has the server cancel
 * that folio. One press of Aceptar runs it all in onCmdCancelarMov: the lookup must give an amount
 * above zero before the question is asked, and the folio number is read once, so both statements
 * use the same one. Refusals and failures leave the dialog open; success closes it as accepted.
 */
#include "groups/wcancelafoliogrupal.h"

#include <exception>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

constexpr const char* kTitulo = "Cancela Folio Grupal";

}  // namespace

// clang-format off
FXDEFMAP(Cancelafoliogrupal_Window) Cancelafoliogrupal_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Cancelafoliogrupal_Window::ID_CANCELARMOV, Cancelafoliogrupal_Window::onCmdCancelarMov),
  FXMAPFUNC(SEL_CLOSE,   0,                                         Cancelafoliogrupal_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Cancelafoliogrupal_Window, FXDialogBox, Cancelafoliogrupal_WindowMap,
            ARRAYNUMBER(Cancelafoliogrupal_WindowMap))

Cancelafoliogrupal_Window::Cancelafoliogrupal_Window(FXWindow* owner)
    : FXDialogBox(owner, "Cancelación de Movimiento", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  iconos[0] = new FXXPMIcon(getApp(), cerrar_icon);
  iconos[1] = new FXXPMIcon(getApp(), ok_icon);
  const FXuint kCampo = FRAME_SUNKEN | FRAME_THICK;
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* datos = new FXMatrix(marco, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(datos, "Serie:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // TEXTFIELD_LIMITED holds the series to the field's 2 columns; the folio lacks that flag, so its
  // 10 columns are a width, not a limit.
  serie = new FXTextField(datos, 2, nullptr, 0, kCampo | TEXTFIELD_LIMITED);
  serie->setText(serie_user);
  new FXLabel(datos, "Folio :", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  folio = new FXTextField(datos, 10, nullptr, 0, kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  new FXLabel(datos, "Total:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  total = new FXTextField(datos, 15, nullptr, 0, kCampo | JUSTIFY_RIGHT);
  total->disable();
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Cerrar", iconos[0], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_CANCELARMOV, kBoton | BUTTON_DEFAULT);
}

Cancelafoliogrupal_Window::~Cancelafoliogrupal_Window() {
  // FOX buttons do not own their icons, so the dialog deletes them; the buttons go later, in the
  // base class destructor.
  for (FXIcon* icono : iconos) delete icono;
}

// The success box follows only a cancellation the server made; its refusal
// (a folio cancelled already, a loan paid since) is shown instead.
long Cancelafoliogrupal_Window::onCmdCancelarMov(FXObject* sender, FXSelector, void* dato) {
  const long numero = FXLongVal(folio->getText());
  const std::string suma =
      sqlf("select sumafoliogrupal from sumafoliogrupal(%li,'%s');", numero, serie->getText());
  try {
    trazaTexto(suma);
    const Resultado leida = Engine::BuscaUnaONinguna(suma, conn);
    // No row and a zero total end the same way: neither is above Dinero(), so the message appears
    // and the cancellation is not reached.
    const Dinero importe = leida.filas() > 0 ? FilaResultado(leida.get(), 0).monto(0) : Dinero();
    if (importe <= Dinero()) {
      mensajeError(this, MBOX_OK, "Error en Validación", "No se encontro el folio especificado");
      return 1;
    }
    total->setText(dinero(importe));
    if (pregunta(this, MBOX_YES_NO, kTitulo, "Registrar la Cancelación del Movimiento") != MBOX_CLICKED_YES)
      return 1;
    ejecutaEscritura(sqlf("select * from cancelafoliogrupal(%li,'%s');", numero, serie->getText()), conn,
                     Traza::Si);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, kTitulo, "Transacción exitosa");
  // FXDialogBox's accept handler ends the modal run and hides the dialog; the earlier returns skip
  // it, so another folio can be tried.
  return FXDialogBox::onCmdAccept(sender, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), dato);
}

// Returning 1 marks the window manager's close request as handled, so the dialog stays; Cerrar
// leaves through ID_CANCEL, which does not pass here.
long Cancelafoliogrupal_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
