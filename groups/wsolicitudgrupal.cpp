/*
 * Shows the members of a group's contract with each one's loan amount, for a contract found by
 * search or entered through the new contract form. Both routes run a modal dialog and then work
 * from globals: `sbusquedagrupo` for the group's text and `sContratosol` for the contract.
 * `muestraContrato` copies them into the fields, and `refresca` queries the rows for that same
 * contract. The globals outlive the window, so the contract stays current after it closes.
 */
#include "groups/wsolicitudgrupal.h"

#include <exception>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "groups/tablagrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcontratogrupo.h"

// Room for ten characters and the ending null. It is separate from `sContrato`, which the search
// route copies into it.
char sContratosol[11] = "";

// Works from the text on each call, so the caller gets the number of the contract current at that
// moment; `ResizeTabla` takes zero as no contract.
int numeroContratoSol() { return numeroDeContrato(sContratosol); }

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXColor kPar = FXRGB(184, 228, 163);
// Must match the place of "Clave" in the column lists, counted from zero: "Num" is 0 and "Clave"
// is 1.
constexpr int kColumnaClave = 1;

}  // namespace

// clang-format off
FXDEFMAP(Solicitudgrupal_Window) Solicitudgrupal_WindowMap[] = {
  FXMAPFUNC(SEL_DOUBLECLICKED, Solicitudgrupal_Window::ID_TABLA,          Solicitudgrupal_Window::onCmdEditAhorro),
  FXMAPFUNC(SEL_COMMAND,       Solicitudgrupal_Window::ID_BUSCAGRUPO,     Solicitudgrupal_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       Solicitudgrupal_Window::ID_SOLICITUDNUEVA, Solicitudgrupal_Window::onCmdSolicitudNuevaGrupal),
  FXMAPFUNC(SEL_COMMAND,       Solicitudgrupal_Window::ID_RECIBO,         Solicitudgrupal_Window::onCmdRecibo),
  FXMAPFUNC(SEL_COMMAND,       Solicitudgrupal_Window::ID_FIND,           Solicitudgrupal_Window::onCmdFind),
  FXMAPFUNC(SEL_CLOSE,         0,                                         Solicitudgrupal_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Solicitudgrupal_Window, FXDialogBox, Solicitudgrupal_WindowMap,
            ARRAYNUMBER(Solicitudgrupal_WindowMap))

Solicitudgrupal_Window::Solicitudgrupal_Window(FXWindow* owner)
    : FXDialogBox(owner, "Solicitud Grupal", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  FXApp* app = getApp();
  // Owned by the window, as FOX buttons keep only a pointer to their icon.
  iconos[0] = new FXXPMIcon(app, find_icon);
  iconos[1] = new FXXPMIcon(app, buscar_icon);
  iconos[2] = new FXXPMIcon(app, nuevo_icon);
  iconos[3] = new FXXPMIcon(app, cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* caja = new FXGroupBox(columna, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(caja, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  const FXuint kMostrado = TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK;
  new FXLabel(fila, "Grupo:", nullptr, LAYOUT_CENTER_Y);
  grupo = new FXTextField(fila, 50, nullptr, 0, kMostrado);
  grupo->disable();
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSCAGRUPO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(fila, "Contrato:", nullptr, LAYOUT_CENTER_Y);
  contrato = new FXTextField(fila, 10, nullptr, 0, kMostrado);
  contrato->disable();
  // A double click in the table arrives as `ID_TABLA` and runs `onCmdEditAhorro`.
  tabla = creaTablaRayada(columna, this, ID_TABLA, 15, 4);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Solicitud Nueva", iconos[2], this, ID_SOLICITUDNUEVA, kBoton);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXDialogBox::ID_CANCEL, kBoton);
  // No query runs in the constructor: the rows and both fields stay empty until a search or a new
  // request, even if `sContratosol` still holds a contract from an earlier window.
  preparaTablaGrupo(*tabla, 15, {{"Num", 60}, {"Clave", 80}, {"Nombre", 320}, {"Monto del Prestamo", 128}},
                    kPar);
}

Solicitudgrupal_Window::~Solicitudgrupal_Window() {
  // This body runs before the base class destroys the buttons that point to the icons.
  for (FXIcon* icono : iconos) delete icono;
}

void Solicitudgrupal_Window::ResizeTabla() {
  const int numero = numeroContratoSol();
  // Without a contract there is nothing to ask the server, so the table is left alone.
  if (numero == 0) return;
  const std::string consulta = sqlf("select * from spscontratogrupo(%i);", numero);
  trazaTexto(consulta);
  trazaTexto("Ejecutando query:       ");
  const Resultado filas = Engine::Busca(consulta, conn);
  if (filas.filas() > 0)
    llenaTablaGrupo(*tabla, filas,
                    {{"Num", 46}, {"Clave", 100}, {"Nombre", 300}, {"Monto del Prestamo", 150}}, kPar,
                    kColumnaClave);
  trazaTexto("Termina llenado de tabla ");
}

// Handlers call this rather than `ResizeTabla`, so a failed query ends in a message and no
// standard exception passes into FOX's event loop.
void Solicitudgrupal_Window::refresca() {
  try {
    ResizeTabla();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

void Solicitudgrupal_Window::muestraContrato() {
  // The fields are closed to typing, but code can still set their text.
  grupo->setText(sbusquedagrupo);
  contrato->setText(sContratosol);
}

long Solicitudgrupal_Window::onCmdEditAhorro(FXObject*, FXSelector, void*) {
  // Reads the current contract's rows again, whichever row was clicked; no amount is edited.
  refresca();
  return 1;
}

// The contract changes with the row chosen, even when the search is then
// closed without accepting.
long Solicitudgrupal_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  {
    Busquedagrupo_Window busqueda(this);
    ejecutaModal(busqueda);
  }
  // Must come before the next calls, which read only `sContratosol`. If it holds "85" and the
  // search left "120" in `sContrato`, the field shows 120 after this copy; without it, both the
  // field and the query would stay on 85.
  copiaCampo(sContratosol, sContrato);
  muestraContrato();
  trazaf("Valor de CONTRATO %s", sContratosol);
  refresca();
  return 1;
}

long Solicitudgrupal_Window::onCmdSolicitudNuevaGrupal(FXObject*, FXSelector, void*) {
  {
    contratogrupo_Window nuevo(this);
    ejecutaModal(nuevo, PLACEMENT_SCREEN);
  }
  // Nothing is copied from `sContrato` on this route: the fields take what `sContratosol` and
  // `sbusquedagrupo` hold once the form closes, whether it was accepted or cancelled.
  muestraContrato();
  refresca();
  trazaf("Sale de la nueva solicitud %s", sbusquedagrupo);
  return 1;
}

// The contract's print on the document server. No control of the dialog
// sends it yet; the number goes into the address percent-encoded.
long Solicitudgrupal_Window::onCmdRecibo(FXObject*, FXSelector, void*) {
  // The contract goes from text to number and back, so the address carries the number and not the
  // text as stored.
  const FXString direccion = direccionDocumento("/imprimircontratogrupo/imprimircontratogrupoc/" +
                                                codificaParte(FXStringVal(numeroContratoSol())));
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
  return 1;
}

long Solicitudgrupal_Window::onCmdFind(FXObject*, FXSelector, void*) { return 1; }

// Handles the close request without closing, in place of the base class's cancel; the Cerrar
// button goes through `ID_CANCEL`.
long Solicitudgrupal_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
