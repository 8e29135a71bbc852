/*
 * Builds the teller's window and returns it to an empty state between members. Buttons, function
 * keys and table clicks send identifiers to the window, and the message map routes them to
 * handlers, so a key and a button with the same identifier do the same. The constructor lays out
 * the panels and then calls Clear, which resets the fields together with movcaja, prestamo and the
 * cf amounts. Those are shared globals that outlive the window, so a reset that missed one would
 * carry a member's figures over to the next.
 */
#include "cashdesk/wmovicaja.h"

#include <fxkeys.h>

#include "accounting/tablarayada.h"
#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "catalog/permisosmodulos.h"
#include "foundation/conexiones.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "loans/prestamoactual.h"

// clang-format off
FXDEFMAP(MoviCaja_Window) MoviCaja_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_CONSULTAMOV,    MoviCaja_Window::onCmdConsultaMov),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_CONSULTA,       MoviCaja_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_BUSQUEDA,       MoviCaja_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_DEPOSITO,       MoviCaja_Window::onCmdDepositoRetiro),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_RETIRO,         MoviCaja_Window::onCmdDepositoRetiro),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_REGISTRAR,      MoviCaja_Window::onCmdDepositoRetiro),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_ABONO,          MoviCaja_Window::onCmdAbonoPrestamo),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_MEMORIA,        MoviCaja_Window::onCmdMemoria),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_TOTAL,          MoviCaja_Window::onCmdTotal),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_SIMULA,         MoviCaja_Window::onCmdSimulaInversion),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_TABLAAMOR,      MoviCaja_Window::onCmdTablaAmor),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_REIMPRESION,    MoviCaja_Window::onCmdReimpresion),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_CANCELAMOV,     MoviCaja_Window::onCmdCancelaMovimiento),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_QUIT,           MoviCaja_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,         0,                                  MoviCaja_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_REPRESENTANTE,  MoviCaja_Window::onCmdRepresentante),
  FXMAPFUNC(SEL_CLICKED,       MoviCaja_Window::ID_TABLAPRESTAMOS, MoviCaja_Window::onCmdPrestamo),
  FXMAPFUNC(SEL_DOUBLECLICKED, MoviCaja_Window::ID_TABLAPRESTAMOS, MoviCaja_Window::onCmdConsultaAmor),
  FXMAPFUNC(SEL_DOUBLECLICKED, MoviCaja_Window::ID_TABLASALDOS,    MoviCaja_Window::onCmdConsultaMovimiento),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_FOTOFIRMA,      MoviCaja_Window::onCmdFotoFirma),
  FXMAPFUNC(SEL_COMMAND,       MoviCaja_Window::ID_FECHACAL,       MoviCaja_Window::onCmdFechaCal),
};
// clang-format on

FXIMPLEMENT(MoviCaja_Window, FXDialogBox, MoviCaja_WindowMap, ARRAYNUMBER(MoviCaja_WindowMap))

std::map<int, cMovCaja> Memoria;
bool bMemoria = false;
int iMemoria = 0;
int iDepretiro = 0;

namespace {

const FXColor kRaya = FXRGB(208, 245, 255);
const FXColor kBlanco = FXRGB(255, 255, 255);
const FXColor kMemoria = FXRGB(99, 104, 233);

struct Tecla {
  FXuint tecla;
  FXSelector id;
};

}  // namespace

// The builders come first: the date button must exist before its permission is applied, and Clear
// writes to the fields and tables they create. The panels stack from top to bottom in the order of
// the calls.
MoviCaja_Window::MoviCaja_Window(FXWindow* owner)
    : FXDialogBox(owner, "Movimientos de CAJA", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 4, 4,
                  4, 4, 2, 2) {
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoBuscar = new FXXPMIcon(getApp(), find_icon);
  construyeBarra();
  construyeSocio(this);
  construyeTablas(this);
  auto* abajo = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  construyePago(abajo);
  construyeTotales(abajo);

  permitemod.Acceso(glogin, "FECHACAL") ? btnFechaCal->enable() : btnFechaCal->disable();
  // F7 has no button on the tool bar; the other keys repeat commands of the bar.
  const Tecla teclas[] = {{KEY_F2, ID_CONSULTAMOV},  {KEY_F3, ID_CONSULTA},   {KEY_F4, ID_DEPOSITO},
                          {KEY_F5, ID_RETIRO},       {KEY_F6, ID_ABONO},      {KEY_F7, ID_MEMORIA},
                          {KEY_F8, ID_TOTAL},        {KEY_F9, ID_SIMULA},     {KEY_F10, ID_TABLAAMOR},
                          {KEY_F11, ID_REIMPRESION}, {KEY_F12, ID_CANCELAMOV}};
  // The 0 is the modifier state, so F4 fires and Shift+F4 does not. FXSEL makes the key arrive as
  // a button press would.
  for (const Tecla& t : teclas) getAccelTable()->addAccel(MKUINT(t.tecla, 0), this, FXSEL(SEL_COMMAND, t.id));
  Clear();
}

void MoviCaja_Window::create() {
  FXDialogBox::create();
  txtClave->setFocus();
}

MoviCaja_Window::~MoviCaja_Window() {
  trazaTexto("Saliendo de MoviCaja_Window()");
  // movcaja outlives the window; lines left in it would appear in the next one's receipt.
  movcaja.Movimientos.RemoverTodos();
  // A shell hangs from the root window and has this one as owner, not parent, so it is not deleted
  // with the children. A bar torn off at this point lies inside the shell and goes with it.
  delete sombraBarra;
  delete iconoAceptar;
  delete iconoBuscar;
}

void MoviCaja_Window::construyeBarra() {
  // The bar docks in a site of its own, which lays it out whole across the
  // window; torn off, it floats in its shell.
  auto* muelle = new FXDockSite(this, DOCKSITE_NO_WRAP | LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  sombraBarra = new FXToolBarShell(this, FRAME_RAISED);
  auto* barra =
      new FXToolBar(muelle, sombraBarra, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  new FXToolBarGrip(barra, barra, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  // FOX splits a button's text at tabs into label, tip and help. Two tabs in a row leave the tip
  // empty, so the description is help text for a status line.
  const std::pair<const char*, FXSelector> botones[] = {
      {"F2-Mov\t\tConsulta de mov.", ID_CONSULTAMOV},
      {"F3-Consulta\t\tConsulta saldos del Socio.", ID_CONSULTA},
      {"F4-Dep.\t\tDepositos del Socio.", ID_DEPOSITO},
      {"F5-Ret.\t\tRetiros del Socio.", ID_RETIRO},
      {"F6-Abono\t\tAbono a Prestamo.", ID_ABONO},
      {"F8-Total\t\tTotal de Movimientos.", ID_TOTAL},
      {"F9-Sim.\t\tSimulacion de inversion.", ID_SIMULA},
      {"F10-Amort.\t\tAmortizaciones.", ID_TABLAAMOR},
      {"F11-Reimp.\t\tReimpresión de comprobante.", ID_REIMPRESION},
      {"F12-Canc.\t\tCancelación de Movimientos.", ID_CANCELAMOV},
      {"ESC-Salir\t\tSalir del registro de movimientos.", ID_QUIT}};
  for (const auto& [texto, id] : botones)
    new FXButton(barra, texto, nullptr, this, id, BUTTON_TOOLBAR | FRAME_RAISED);
}

// The key sends its command on Enter alone, so moving to the card field starts no look-up.
void MoviCaja_Window::construyeSocio(FXComposite* padre) {
  auto* fila = new FXHorizontalFrame(padre, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, gclientesocio, nullptr, LAYOUT_CENTER_Y);
  // Enter in the key loads the member, as F3 does.
  txtClave = new FXTextField(fila, 15, this, ID_CONSULTA, TEXTFIELD_NORMAL | TEXTFIELD_ENTER_ONLY);
  txtTarjeta = new FXTextField(fila, 15, nullptr, 0, TEXTFIELD_NORMAL | TEXTFIELD_PASSWD);
  new FXButton(fila, "", iconoBuscar, this, ID_BUSQUEDA, BUTTON_NORMAL);
  txtNombre = new FXTextField(fila, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN);
  txtNombre->disable();
  new FXLabel(fila, "Folio:", nullptr, LAYOUT_CENTER_Y);
  txtFolio = new FXTextField(fila, 10, nullptr, 0, TEXTFIELD_INTEGER | TEXTFIELD_READONLY | FRAME_SUNKEN);
  new FXButton(fila, "...", nullptr, this, ID_REPRESENTANTE, BUTTON_NORMAL);
}

// A click on the loans runs onCmdPrestamo and a double click onCmdConsultaAmor; the balances
// answer to a double click, with onCmdConsultaMovimiento. The identifiers tell the two tables
// apart in the map.
void MoviCaja_Window::construyeTablas(FXComposite* padre) {
  auto* fila = new FXHorizontalFrame(padre, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* prestamos = new FXGroupBox(fila, "", FRAME_GROOVE | LAYOUT_FILL);
  tblPrestamos = creaTablaRayada(prestamos, this, ID_TABLAPRESTAMOS, 2, 2);
  auto* saldos = new FXGroupBox(fila, "", FRAME_GROOVE | LAYOUT_FILL);
  tblSaldos = creaTablaRayada(saldos, this, ID_TABLASALDOS, 4, 2);
}

// Adds two cells, label then field, so the matrix needs an even number of columns to keep them
// side by side. habilitado only decides whether the field is greyed; it is read-only either way.
FXTextField* MoviCaja_Window::campo(FXComposite* rejilla, const char* titulo, int columnas, bool habilitado) {
  new FXLabel(rejilla, titulo);
  auto* c = new FXTextField(rejilla, columnas, nullptr, 0, TEXTFIELD_READONLY | JUSTIFY_RIGHT | FRAME_SUNKEN);
  if (!habilitado) c->disable();
  return c;
}

// Four columns take two pairs of label and field per row, filled across: the 16 pairs make 8 rows,
// with Saldo Prestamo and Saldo Nuevo on the first. A lone extra cell would shift those after it.
void MoviCaja_Window::construyePago(FXComposite* padre) {
  auto* grupo =
      new FXGroupBox(padre, "Pago de Amortización", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* rejilla = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS);
  txtSaldoPrestamo = campo(rejilla, "Saldo Prestamo:", 15);
  txtSaldoNuevo = campo(rejilla, "Saldo Nuevo:", 15);
  txtTasa = campo(rejilla, "Tasa Interes:", 15);
  // Built without campo, which does not return its label: Clear rewrites this one and the
  // Moratorio label, so both need a pointer.
  lblAmortizacion = new FXLabel(rejilla, "Amort. vencidas:");
  txtAmortizacion =
      new FXTextField(rejilla, 15, nullptr, 0, TEXTFIELD_READONLY | JUSTIFY_RIGHT | FRAME_SUNKEN);
  txtAmortizacion->disable();
  txtVencido = campo(rejilla, "Monto Vencido:", 15);
  txtDiasInt = campo(rejilla, "Dias Int.:", 15);
  txtCapital = campo(rejilla, "Capital:", 15);
  txtInteres = campo(rejilla, "Interes:", 15);
  lblMoratorio = new FXLabel(rejilla, "Moratorio:");
  txtMoratorio = new FXTextField(rejilla, 15, nullptr, 0, TEXTFIELD_READONLY | JUSTIFY_RIGHT | FRAME_SUNKEN);
  txtMoratorio->disable();
  txtIvaInteres = campo(rejilla, "IVA Interes.", 15);
  txtComisiones = campo(rejilla, "Comisiones:", 15);
  txtSeguro = campo(rejilla, "Seguro:", 15);
  txtAhorro = campo(rejilla, "Ahorro:", 15);
  txtCobranza = campo(rejilla, "Gastos Cobranza:", 15);
  txtIvaGastos = campo(rejilla, "IVA Gastos:", 15);
  txtTotalPrestamo = campo(rejilla, "TOTAL ....", 15, true);
  // ID_REGISTRAR goes to onCmdDepositoRetiro, which also serves deposits and withdrawals and can
  // tell them apart by the selector.
  new FXButton(grupo, "&Registrar", iconoAceptar, this, ID_REGISTRAR, BUTTON_NORMAL | ICON_BEFORE_TEXT);
}

void MoviCaja_Window::construyeTotales(FXComposite* padre) {
  auto* columna = new FXVerticalFrame(padre, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* lineas = new FXGroupBox(columna, "", FRAME_GROOVE | LAYOUT_FILL);
  // Without a target, clicks on the receipt's lines run no command.
  tblMovimientos = creaTablaRayada(lineas, nullptr, 0, 3, 4);
  auto* grupo = new FXGroupBox(columna, "Totales Depositos, Retiros",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* rejilla = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS);
  txtDepositosMes = campo(rejilla, "Depositos del mes para IDE:", 14);
  txtDepositos = campo(rejilla, "Depositos ..", 14, true);
  txtRetiros = campo(rejilla, "Retiros ....", 14, true);
  txtTotal = campo(rejilla, "TOTAL ......", 14, true);
  auto* botones = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXButton(botones, "&Foto y Firma", iconoAceptar, this, ID_FOTOFIRMA, BUTTON_NORMAL | ICON_BEFORE_TEXT);
  btnFechaCal = new FXButton(botones, "&Fecha de Cálculo", iconoAceptar, this, ID_FECHACAL,
                             BUTTON_NORMAL | ICON_BEFORE_TEXT);
  // The calculation date beside the button that changes it: on the tool
  // bar it covered the keys whenever the window was narrower than the bar.
  new FXLabel(botones, "Fecha:", nullptr, LAYOUT_CENTER_Y);
  txtFecha = new FXTextField(botones, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_CENTER_Y);
  txtFecha->disable();
}

// Code that writes cells by number depends on this order: Referencia 0, Fecha 1, Monto 2.
long MoviCaja_Window::ResizeTablePrestamo(int filas) {
  preparaTablaRayada(*tblPrestamos, filas, {{"Referencia", 160}, {"Fecha", 85}, {"Monto", 85}}, kRaya,
                     kBlanco);
  return 1;
}

long MoviCaja_Window::ResizeTableSaldo(int filas) {
  preparaTablaRayada(*tblSaldos, filas, {{"Concepto", 220}, {"Saldo", 90}}, kRaya, kBlanco);
  return 1;
}

long MoviCaja_Window::ResizeTableMoviCaja(int filas) {
  preparaTablaRayada(*tblMovimientos, filas,
                     {{"TM", 30}, {"Concepto", 215}, {"Deposito", 85}, {"Retiro", 85}}, kRaya, kBlanco);
  return 1;
}

// Clears the amounts behind the fields as well, so no later step works with figures gone from the
// screen. With conComision false the commission keeps both its text and its two amounts, so they
// still agree.
void MoviCaja_Window::limpiaPago(bool conComision) {
  for (FXTextField* c :
       {txtSaldoPrestamo, txtSaldoNuevo, txtTasa, txtAmortizacion, txtVencido, txtCapital, txtInteres,
        txtMoratorio, txtIvaInteres, txtSeguro, txtAhorro, txtCobranza, txtIvaGastos, txtTotalPrestamo})
    c->setText("");
  if (conComision) txtComisiones->setText("");
  txtDiasInt->setText("0");
  for (CurrencyField* cf : {&cfMontoCobranza, &cfIvaMontoCobranza, &cfSeguro, &cfIvaSeguro, &cfAhorro})
    *cf = 0.0;
  if (conComision) cfMontoComision = cfIvaMontoComision = 0.0;
  cfsaldonuevo = 0.0;
}

// Runs from the constructor, before the window exists, and again between members, so it cannot
// assume a window on the display.
long MoviCaja_Window::Clear() {
  bLocal = true;
  txtFecha->setText(fechaCalculo(glogin).c_str());
  for (FXTextField* c : {txtTarjeta, txtNombre, txtDepositosMes, txtDepositos, txtRetiros, txtTotal})
    c->setText("");
  limpiaPago(true);
  txtFolio->setText("0");
  // The member goes too: a line captured now would be the last member's,
  // and the next look-up would drop it.
  movcaja.Clear();
  // The cast is to a reference, so it clears the member data of movcaja itself, not of a copy.
  static_cast<cSocio&>(movcaja).Clear();
  claveConsultada = FXString::null;
  ResizeTablePrestamo(4);
  ResizeTableSaldo(4);
  ResizeTableMoviCaja(4);
  prestamo.Clear();
  lblAmortizacion->setText("");
  // Serves just to ask for the next reference of serie_user; it does not join the receipt.
  cMoviCaja folio;
  txtFolio->setText(FXStringVal(folio.NextReferencia(serie_user)));
  lblMoratorio->setText("Moratorio");
  txtClave->setText(gsucid);
  txtClave->setCursorPos(5);
  // Before the window exists, its creation gives the key the focus.
  if (txtClave->id()) txtClave->setFocus();
  return 1;
}

// Changes the flag and the colour and nothing else, so receipts already in Memoria stay there when
// the mode goes off.
long MoviCaja_Window::onCmdMemoria(FXObject*, FXSelector, void*) {
  bMemoria = !bMemoria;
  txtClave->setBackColor(bMemoria ? kMemoria : kBlanco);
  txtClave->setTextColor(FXRGB(0, 0, 0));
  return 1;
}

// SEL_CLOSE comes here too, so the title bar and the ESC-Salir button leave the same way.
// ID_ACCEPT ends the modal loop and hides the window without deleting it, so the fields can still
// be cleared after it.
long MoviCaja_Window::onCmdQuit(FXObject*, FXSelector, void*) {
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  for (FXTextField* c : {txtDepositos, txtRetiros, txtTotal}) c->setText("");
  return 1;
}
