/*
 * Builds the member loan query window and loads a member into it. A key typed or picked ends in
 * onCmdConsulta, which blanks the window, settles the member's branch, finds the member and lets
 * muestraSocio fill the loan and balance tables. What is shown lives in the shared receipt
 * movcaja, and row r of either table is item r of its list there, which is how a double click
 * finds its balance. The branch flag bLocal is shared too: Clear, a failed query and the
 * destructor all set it back to true.
 */
#include "cashdesk/wconsulta.h"

#include <fxkeys.h>

#include <exception>
#include <utility>

#include "accounting/tablarayada.h"
#include "cashdesk/buscasocio.h"
#include "cashdesk/cajero.h"
#include "cashdesk/movimientossocio.h"
#include "cashdesk/wmovsocio.h"
#include "collections/wgestion.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "loans/prestamoactual.h"

namespace {

// The stripe colour handed to all three tables.
const FXColor kRaya = FXRGB(208, 245, 255);
// The least number of rows a table has: two loans leave two blank rows, while seven make the loan
// table grow to seven.
constexpr int kFilasVisibles = 4;

// Indexed by Figura, so the captions must keep the order of that enum. One too many does not
// compile, but one too few does, and leaves a null pointer at the end.
const char* const kRotulos[Consulta_Window::kFiguras] = {
    "Monto:",         "Saldo Prestamo:", "Tasa Inicial:", "Tasa Interes:", "Amort. vencidas:",
    "Monto Vencido:", "Dias Int.:",      "Capital:",      "Interes:",      "Moratorio:",
    "IVA ......",     "Comisiones:",     "Seguro:",       "Ahorro:",       "Gastos Cobranza:",
    "IVA Gastos:",    "TOTAL ....",
};

// A date that fechaEspecificada turns down shows as a single space.
FXString fechaCorta(const date& fecha) { return fechaEspecificada(fecha) ? FXString(fecha.AsDMY()) : " "; }

// FXTable keeps the justification in each item, so a row is aligned cell by cell.
void alinea(FXTable* tabla, int fila, int columnas, FXuint justificacion) {
  for (int c = 0; c < columnas; ++c) tabla->setItemJustify(fila, c, justificacion);
}

}  // namespace

// clang-format off
FXDEFMAP(Consulta_Window) Consulta_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_CONSULTA,       Consulta_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_CONSULTAMOV,    Consulta_Window::onCmdConsultaMov),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_IMPRIMIR,       Consulta_Window::onCmdImprimir),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_DESAGREGADO,    Consulta_Window::onCmdDesagregado),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_GESTION,        Consulta_Window::onCmdGestionCobranza),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_QUIT,           Consulta_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,         0,                                  Consulta_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_BUSQUEDA,       Consulta_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_CLICKED,       Consulta_Window::ID_TABLAPRESTAMOS, Consulta_Window::onCmdPrestamo),
  FXMAPFUNC(SEL_DOUBLECLICKED, Consulta_Window::ID_TABLAPRESTAMOS, Consulta_Window::onCmdConsultaAmor),
  FXMAPFUNC(SEL_DOUBLECLICKED, Consulta_Window::ID_TABLASALDOS,    Consulta_Window::onCmdConsultaMovimiento),
  FXMAPFUNC(SEL_COMMAND,       Consulta_Window::ID_CALENDARIO,     Consulta_Window::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT(Consulta_Window, FXDialogBox, Consulta_WindowMap, ARRAYNUMBER(Consulta_WindowMap))

Consulta_Window::Consulta_Window(FXWindow* owner)
    : FXDialogBox(owner, "Consulta de Prestamos del Socio", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0,
                  0, 0, 0, 0, 0, 0, 4, 4) {
  // The grey given here is the colour drawn as transparent. Both icons are made before the
  // construye calls below, which hand them to their buttons.
  iconoBuscar = new FXXPMIcon(getApp(), find_icon, FXRGB(192, 192, 192), IMAGE_ALPHACOLOR);
  iconoCalendario = new FXXPMIcon(getApp(), calendario, FXRGB(192, 192, 192), IMAGE_ALPHACOLOR);
  construyeBarra();
  auto* cuerpo = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  construyeSocio(cuerpo);
  construyeDetalle(cuerpo);
  // Held in the dialog's accelerator table, these keys work whichever field has the focus and send
  // the same commands as their toolbar buttons.
  getAccelTable()->addAccel(MKUINT(KEY_F3, 0), this, FXSEL(SEL_COMMAND, ID_CONSULTA));
  getAccelTable()->addAccel(MKUINT(KEY_F4, 0), this, FXSEL(SEL_COMMAND, ID_CONSULTAMOV));
  txtClave->setInitial(true);
  // Comes last because it writes to fields, labels and tables that the three construye calls have
  // just made.
  Clear();
}

// The next window starts on the login branch, whatever member was shown.
Consulta_Window::~Consulta_Window() {
  // movcaja outlives the window, so its lines are emptied here and not left for whoever uses the
  // receipt next.
  movcaja.Movimientos.RemoverTodos();
  bLocal = true;
  // The shell is a top-level window, not a child of this dialog, and so is not deleted along with
  // it.
  delete sombraBarra;
  delete iconoBuscar;
  delete iconoCalendario;
}

void Consulta_Window::construyeBarra() {
  // The bar docks in a site of its own: torn off, it floats in its shell.
  auto* muelle = new FXDockSite(this, DOCKSITE_NO_WRAP | LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  sombraBarra = new FXToolBarShell(this, FRAME_RAISED);
  auto* barra =
      new FXToolBar(muelle, sombraBarra, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  new FXToolBarGrip(barra, barra, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  // FOX splits a button's text at the tabs into caption, tooltip and status line help; the tooltip
  // is left empty here.
  const std::pair<const char*, FXSelector> botones[] = {
      {"F3-Consulta\t\tConsulta saldos del Socio.", ID_CONSULTA},
      {"F4-Movimientos\t\tConsulta Movimientos de Caja del Socio.", ID_CONSULTAMOV},
      {"F8-Imprimir\t\tImprimir consulta.", ID_IMPRIMIR},
      {"F9-Desagregado\t\tde Cartera.", ID_DESAGREGADO},
      {"F10-Gestion\t\tGestion de Cobranza.", ID_GESTION},
      {"ESC-Salir\t\tSalir del registro de movimientos.", ID_QUIT}};
  for (const auto& [texto, id] : botones)
    new FXButton(barra, texto, nullptr, this, id, BUTTON_TOOLBAR | FRAME_RAISED);
  // Items laid out to the right are packed from the right edge inwards, so the field made first
  // ends up outermost and its label to its left.
  txtHoy = new FXTextField(barra, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_RIGHT);
  txtHoy->disable();
  new FXLabel(barra, "Fecha:", nullptr, LAYOUT_RIGHT | LAYOUT_CENTER_Y);
}

void Consulta_Window::construyeSocio(FXComposite* padre) {
  auto* fila = new FXHorizontalFrame(padre, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 0, 0);
  new FXLabel(fila, "Clave:", nullptr, LAYOUT_CENTER_Y);
  // Enter on a member key loads the member, as the magnifier does.
  txtClave = new FXTextField(fila, 15, this, ID_CONSULTA,
                             TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconoBuscar, this, ID_BUSQUEDA, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  txtNombre = new FXTextField(fila, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  txtNombre->disable();
  auto* tablas = new FXHorizontalFrame(padre, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* prestamos = new FXGroupBox(tablas, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // With this window as target, clicks on the table arrive as ID_TABLAPRESTAMOS and the message
  // map tells a single click from a double one.
  tblPrestamos = creaTablaRayada(prestamos, this, ID_TABLAPRESTAMOS, kFilasVisibles, 2);
  auto* saldos = new FXGroupBox(tablas, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tblSaldos = creaTablaRayada(saldos, this, ID_TABLASALDOS, kFilasVisibles, 2);
}

void Consulta_Window::construyeDetalle(FXComposite* padre) {
  auto* fila = new FXHorizontalFrame(padre, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* pago =
      new FXGroupBox(fila, "Pago de Amortización", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* rejilla = new FXMatrix(pago, 2, MATRIX_BY_COLUMNS);
  for (int f = 0; f < kFiguras; ++f) {
    auto* rotulo =
        new FXLabel(rejilla, kRotulos[f], nullptr, JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
    // These two labels are kept because their captions are not fixed: Clear, for one, writes
    // lblMoratorio anew.
    if (f == MontoVencido) lblVencido = rotulo;
    if (f == Moratorio) lblMoratorio = rotulo;
    auto* campo = new FXTextField(rejilla, 15, nullptr, 0,
                                  TEXTFIELD_LIMITED | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK);
    // The total stays enabled but cannot be edited, so its text can still be selected and copied;
    // the other figures are disabled.
    if (f == Total)
      campo->setEditable(false);
    else
      campo->disable();
    figuras[f] = campo;
  }
  new FXLabel(rejilla, "Fecha Calculo:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* fecha = new FXHorizontalFrame(rejilla, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  txtFechaCalculo = new cFecha(this, fecha, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fecha, FXString::null, iconoCalendario, this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  auto* amortizaciones = new FXGroupBox(fila, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // No target is given, so clicks on the instalments send no command to this window.
  tblAmortizaciones = creaTablaRayada(amortizaciones, nullptr, 0, kFilasVisibles, 5);
}

// muestraSocio fills these columns by number, 0 for the reference to 4 for the state, and aligns
// five of them; a column added or moved here must be matched there.
long Consulta_Window::ResizeTablePrestamo(int filas) {
  preparaTablaRayada(*tblPrestamos, filas,
                     {{"Ref.", 135}, {"Fecha", 70}, {"T", 20}, {"Venc.", 70}, {"Est.", 27}}, kRaya);
  return 1;
}

long Consulta_Window::ResizeTableSaldo(int filas) {
  preparaTablaRayada(*tblSaldos, filas, {{"Concepto", 220}, {"Saldo", 90}}, kRaya);
  return 1;
}

// From column 9 on, each amount is followed by what was paid on it: savings in 9 and 10, insurance
// in 11 and 12, collection in 13 and 14. A column inserted earlier shifts all those numbers.
long Consulta_Window::ResizeTableAmortiza(int filas) {
  preparaTablaRayada(*tblAmortizaciones, filas,
                     {{"No", 30},
                      {"Fecha", 80},
                      {"Amortización", 85},
                      {"Interes", 85},
                      {"Estatus", 70},
                      {"Dias", 45},
                      {"Ult.Pago", 85},
                      {"Cap. pagado", 85},
                      {"Int. pagado", 85},
                      {"Ahorro", 85},
                      {"Ahorro pagado", 85},
                      {"Seguro", 85},
                      {"Seguro pagado", 85},
                      {"Cobranza", 85},
                      {"Cobranza pagado", 85}},
                     kRaya);
  return 1;
}

// Unlike the blanking at the start of onCmdConsulta, this also wipes the typed key and sets the
// branch flag. The date is read once, so day, month and year belong to the same moment; day 5 of
// month 3 shows as 05/03 and the year.
long Consulta_Window::Clear() {
  const date hoy = today();
  txtHoy->setText(FXStringFormat("%02d/%02d/%04d", hoy.day(), hoy.month(), hoy.year()));
  txtClave->setText("");
  txtNombre->setText("");
  vaciaFiguras();
  movcaja.Clear();
  ResizeTablePrestamo(kFilasVisibles);
  ResizeTableSaldo(kFilasVisibles);
  ResizeTableAmortiza(kFilasVisibles);
  lblMoratorio->setText("Moratorio");
  bLocal = true;
  return 1;
}

// Shared by Clear and by each new query, so the figures of an earlier loan do not stay beside
// another member's name.
void Consulta_Window::vaciaFiguras() {
  figuras[Monto]->setText("");
  vaciaAdeudo();
  vaciaCargos();
  txtFechaCalculo->setText("");
}

// Everything shown is blanked before the lookup, so whichever way the query ends, no loans or
// balances of the previous member remain. Only the typed key is kept, since the search reads it.
long Consulta_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  vaciaFiguras();
  movcaja.Clear();
  ResizeTablePrestamo(kFilasVisibles);
  ResizeTableSaldo(kFilasVisibles);
  ResizeTableAmortiza(kFilasVisibles);
  txtNombre->setText("");
  const FXString clave = txtClave->getText();
  // The cast picks the member part's own Clear, apart from the receipt's Clear called above. The
  // key is set after both, so that neither can wipe it.
  static_cast<cSocio&>(movcaja).Clear();
  movcaja.setClaveSocioInt(clave.text());
  try {
    // Settled before the lookup, which depends on it; a false ends the query with the tables
    // blank.
    if (!enlazaSucursalDeSocio(this, clave)) return 1;
    trazaTexto("Buscando socio");
    // The qualified name runs the member's search, whatever Find the receipt's class may have
    // itself.
    movcaja.cSocio::Find();
    if (movcaja.getSocioID() == 0) {
      // Clear empties the name box, so the message must be written after it.
      Clear();
      txtNombre->setText("Socio NO ENCONTRADO");
      return 1;
    }
    muestraSocio();
  } catch (const std::exception& falla) {
    // Set before the failure is reported, so the window is already back on the login branch while
    // the message is up.
    bLocal = true;
    reportaFalla(this, falla);
  }
  return 1;
}

// Runs inside the try of onCmdConsulta, so an exception from FindAll is reported there, with the
// name already on screen.
void Consulta_Window::muestraSocio() {
  txtNombre->setText(nombreDeSocio(movcaja));
  movcaja.FindAll();
  // The tables come in with four rows. They must grow before the loops below, because FXTable
  // treats writing to a cell outside its range as a fatal error.
  if (movcaja.Prestamos.count > kFilasVisibles) ResizeTablePrestamo(movcaja.Prestamos.count);
  if (movcaja.Saldos.count > kFilasVisibles) ResizeTableSaldo(movcaja.Saldos.count);
  for (int r = 0; r < movcaja.Prestamos.count; ++r) {
    const cPrestamos p = movcaja.Prestamos.Item(r);
    tblPrestamos->setItemText(r, 0, p.getReferenciaPrestamo());
    tblPrestamos->setItemText(r, 1, fechaCorta(p.getFecha_Otorga()));
    tblPrestamos->setItemText(r, 2, p.getTipoPrestamoID());
    tblPrestamos->setItemText(r, 3, fechaCorta(p.getFecha_Vencimiento()));
    tblPrestamos->setItemText(r, 4, p.getClaveEstadoCredito());
    alinea(tblPrestamos, r, 5, FXTableItem::LEFT);
  }
  // The row number must stay equal to the item's index: onCmdConsultaMovimiento uses the clicked
  // row to fetch the balance again.
  for (int r = 0; r < movcaja.Saldos.count; ++r) {
    const cSaldoMov s = movcaja.Saldos.Item(r);
    tblSaldos->setItemText(r, 0, s.getDescTipoMovimiento());
    tblSaldos->setItemText(r, 1, CurrencyField(s.getSaldo()).get());
    tblSaldos->setItemJustify(r, 0, FXTableItem::LEFT);
    tblSaldos->setItemJustify(r, 1, FXTableItem::RIGHT);
  }
  // Called last, when both tables are already filled.
  muestraTablon(this, movcaja.getSocioID());
}

long Consulta_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  txtClave->setText(eligeClaveSocio(this, txtClave->getText()));
  // Calling the handler directly with 0 and a null pointer works because onCmdConsulta uses none
  // of its parameters.
  return onCmdConsulta(this, 0, nullptr);
}

// The member's cash movements, of every type (F4) or of the balance's type
// (a double click).
long Consulta_Window::onCmdConsultaMov(FXObject*, FXSelector, void*) {
  // Takes the key as it stands in the field, so it does not need the member to have been loaded
  // first.
  abreMovSocio(this, txtClave->getText(), kTodosLosTipos);
  return 1;
}

long Consulta_Window::onCmdConsultaMovimiento(FXObject*, FXSelector, void* dato) {
  const auto* celda = static_cast<const FXTablePos*>(dato);
  // FXTable passes the cell's position with the click. The blank filler rows must be turned away:
  // with two balances in a table of four rows, row 3 is past the list and nothing opens.
  if (!celda || celda->row < 0 || celda->row >= movcaja.Saldos.count) return 1;
  const cSaldoMov saldo = movcaja.Saldos.Item(celda->row);
  trazaf("Renglon: %i", celda->row);
  trazaf("TipoMovimiento: %s", saldo.getTipoMovimientoID());
  abreMovSocio(this, txtClave->getText(), saldo.getTipoMovimientoID());
  return 1;
}

// The collection work on the loan shown, for the member typed.
long Consulta_Window::onCmdGestionCobranza(FXObject*, FXSelector, void*) {
  trazaTexto("GESTION COBRANZA");
  // Without a key there is no member to open the collection work for.
  if (txtClave->getText().empty()) return 1;
  Gestion_Window gestion(this, prestamo, txtClave->getText().text());
  ejecutaModal(gestion, PLACEMENT_SCREEN);
  return 1;
}

long Consulta_Window::onCmdQuit(FXObject*, FXSelector, void*) {
  // Serves both the exit button and the title bar's close. The base dialog's accept ends the modal
  // run and hides the window.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}
