/*
 * Edits one voucher line through a working copy, the global movipoliza. The constructor loads the
 * line into it and Read spreads it over five strings that data targets tie to the fields.
 * Accepting gathers the strings back, checks the copy and stores it in the voucher's map; deleting
 * stores it there marked. Both then close the dialog through ID_ACCEPT. The map belongs to the
 * voucher, which must outlive the dialog.
 */
#include "accounting/wmovipolizas.h"

#include <exception>

#include "accounting/catalogo_cuentas.h"
#include "accounting/cuenta.h"
#include "accounting/poliza.h"
#include "accounting/posicioncuenta.h"
#include "accounting/wbusqueda.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"

cMoviPolizas movipoliza;

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
// The code is typed over what the field holds, as codes of one format are.
const FXuint kCodigo = TEXTFIELD_LIMITED | TEXTFIELD_OVERSTRIKE | JUSTIFY_LEFT | FRAME_SUNKEN | FRAME_THICK |
                       LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;

FXHorizontalFrame* renglon(FXComposite* grupo) {
  return new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
}

// TEXTFIELD_LIMITED makes columnas the most characters the field accepts, not just its width: 8
// for the reference, 29 for the description.
FXTextField* campo(FXComposite* fila, int columnas, FXDataTarget& enlace, FXuint opciones = 0) {
  return new FXTextField(fila, columnas, &enlace, FXDataTarget::ID_VALUE, kCampo | opciones);
}

}  // namespace

// clang-format off
FXDEFMAP(MovPoliza_Window) MovPoliza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, MovPoliza_Window::ID_CUENTA,  MovPoliza_Window::onCmdCuenta),
  FXMAPFUNC(SEL_COMMAND, MovPoliza_Window::ID_BUSCAR,  MovPoliza_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, MovPoliza_Window::ID_ACEPTAR, MovPoliza_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, MovPoliza_Window::ID_BORRAR,  MovPoliza_Window::onCmdBorrar),
  FXMAPFUNC(SEL_CLOSE,   0,                            MovPoliza_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  MovPoliza_Window::ID_QUIT,    MovPoliza_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(MovPoliza_Window, FXDialogBox, MovPoliza_WindowMap, ARRAYNUMBER(MovPoliza_WindowMap))

MovPoliza_Window::MovPoliza_Window(FXWindow* owner, cPoliza& poliza, int clave)
    : FXDialogBox(owner, "Movimiento a Polizas", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE),
      lineas(&poliza.Movimientos()) {
  // This order fixes the index each field below uses: 0 account, 1 reference, 2 debit, 3 credit, 4
  // description.
  FXString* valores[] = {&cuenta, &referencia, &debe, &haber, &descripcion};
  for (int i = 0; i < 5; ++i) enlaces[i].connect(*valores[i]);
  const char** imagenes[] = {find_icon, borrar_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 4; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* datos = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  FXHorizontalFrame* fila = renglon(datos);
  new FXLabel(fila, "Cuenta:", nullptr, kEtiqueta);
  new cCuenta(this, fila, cCuenta::kLargo, &enlaces[0], FXDataTarget::ID_VALUE, kCodigo);

  fila = renglon(datos);
  cuentas = new FXComboBox(fila, 40, this, ID_CUENTA,
                           COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  cuentas->setNumVisible(10);
  fuente = new FXFont(getApp(), "helvetica", 8);
  cuentas->setFont(fuente);
  // onCmdCuenta uses the item's index as the chart's key, so the keys must come out of this loop
  // as 0, 1, 2 and so on.
  for (const auto& [posicion, c] : Catalogo::Catalogo_Ctas) {
    // An entry shows at most 18 characters of the code, so the full code is taken from the chart,
    // never from this text.
    const std::string entrada =
        formateaTexto("%.18s", c.getCuentaID()) + "  " + formateaTexto("%.29s", c.getCuentaNombre());
    cuentas->appendItem(entrada.c_str());
  }
  cuentas->setCurrentItem(-1);
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSCAR, BUTTON_NORMAL | LAYOUT_CENTER_Y);

  // Debit and credit stand at the right edge, one under the other, each
  // with its caption just before it.
  fila = renglon(datos);
  new FXLabel(fila, "Ref.:", nullptr, kEtiqueta);
  campo(fila, 8, enlaces[1]);
  // LAYOUT_RIGHT packs from the right edge inwards, so the field is created before the caption
  // that ends up on its left.
  campo(fila, 22, enlaces[2], JUSTIFY_RIGHT | LAYOUT_RIGHT);
  new FXLabel(fila, "   Debe:", nullptr, kEtiqueta | LAYOUT_RIGHT);

  fila = renglon(datos);
  campo(fila, 22, enlaces[3], JUSTIFY_RIGHT | LAYOUT_RIGHT);
  new FXLabel(fila, "                        Haber:", nullptr, kEtiqueta | LAYOUT_RIGHT);

  fila = renglon(datos);
  new FXLabel(fila, "Descripción:", nullptr, kEtiqueta);
  campo(fila, 29, enlaces[4]);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  // Closing goes to FXDialogBox's own cancel, so what was typed never reaches the map.
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_ACEPTAR, kBoton);

  // A new line starts cleared, links included: it never carries the loan
  // or investment of the line handled before. A deleted line is not edited
  // again; its key gets a new line instead.
  const auto entrada = lineas->find(clave);
  if (clave == -1 || entrada == lineas->end() || entrada->second.Deleted()) {
    movipoliza = cMoviPolizas();
    return;
  }
  movipoliza = entrada->second;
  // The parameter hides the member, which stays -1 on the early return above; that is how
  // onCmdAgregar knows it has to add a line.
  this->clave = clave;
  Read();
}

// The widgets only borrow the font and the icons, so the dialog deletes them itself.
MovPoliza_Window::~MovPoliza_Window() {
  delete fuente;
  for (FXIcon* icono : iconos) delete icono;
}

// Keeps the code field and the list in step. A code the chart lacks gives a negative position: the
// list shows no entry while the code stays in its field.
void MovPoliza_Window::muestraCuenta(const FXString& codigo) {
  cuenta = codigo;
  cuentas->setCurrentItem(posicionCuenta(codigo.text()));
}

void MovPoliza_Window::Read() {
  muestraCuenta(movipoliza.getCuentaID());
  referencia = movipoliza.getReferencia_Mov();
  debe = dinero(movipoliza.getDebe());
  haber = dinero(movipoliza.getHaber());
  descripcion = movipoliza.getDescripcion();
}

long MovPoliza_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  const auto elegida = Catalogo::Catalogo_Ctas.find(cuentas->getCurrentItem());
  if (elegida != Catalogo::Catalogo_Ctas.end()) cuenta = elegida->second.getCuentaID();
  return 1;
}

long MovPoliza_Window::onCmdBuscar(FXObject*, FXSelector, void*) {
  muestraCuenta(eligeCuenta(this, cuenta));
  return 1;
}

// The code is kept as the chart keeps it, blank-padded to 24 characters; a
// longer one is refused rather than cut. A line that fails its check keeps
// the dialog open and the map untouched.
long MovPoliza_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    trazaf("Cuentaid='%s'", cuenta.text());
    // trimEnd works in place, so a copy is trimmed and the text in the field stays as typed.
    FXString codigo(cuenta);
    revisaCaptura(codigo.trimEnd().text(), 24, "La cuenta");
    // A code of 10 characters gets 14 blanks after it.
    const std::string rellena = formateaTexto("%-24s", codigo.text());
    // A refusal further down can leave movipoliza partly changed; the next attempt sets all five
    // values again, and the map only receives a line that passed Check.
    movipoliza.setCuentaID(rellena.c_str());
    movipoliza.setReferencia_Mov(referencia.text());
    movipoliza.setDebe(montoCapturado(debe, "Debe"));
    movipoliza.setHaber(montoCapturado(haber, "Haber"));
    movipoliza.setDescripcion(descripcion.text());
    trazaf("Cuentaid='%s'", rellena);
    cuentas->setCurrentItem(posicionCuenta(rellena.c_str()));
    movipoliza.Check();
    // The count of lines serves as the next key: with keys 0, 1 and 2 in the map, the new line
    // gets 3. This needs keys without gaps, which onCmdBorrar preserves by marking lines instead
    // of erasing them.
    if (clave == -1) {
      movipoliza.setIsNew(true);
      (*lineas)[static_cast<int>(lineas->size())] = movipoliza;
    } else {
      (*lineas)[clave] = movipoliza;
    }
    handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error en Validación", falla.what());
  }
  return 1;
}

// The line stays in the map with zero amounts, marked deleted, until the
// voucher is saved. A line not yet in the map has nothing to delete.
long MovPoliza_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, movipoliza.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
  if (clave != -1) {
    movipoliza.setDeleted(true);
    // Zero amounts keep the line out of sums that don't test the mark, such as the totals of the
    // voucher window.
    movipoliza.setDebe(Dinero());
    movipoliza.setHaber(Dinero());
    (*lineas)[clave] = movipoliza;
  }
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 reports the message as handled, so a close request from the window manager never
// reaches FXDialogBox and the dialog stays open.
long MovPoliza_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
