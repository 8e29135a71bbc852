/*
 * Counts the cash, cheques and transfers exchanged with a member and adds them to a receipt once
 * they match its amount. An edit in either table reaches `onTableChanged`, which normalises that
 * table's rows and writes the totals into read-only fields. `onCmdAceptar` recalculates both
 * tables, lets `cuadra` compare those fields, and only then has `agregaFilas` read the tables
 * again and insert rows into `recibo`. The fields are thus the working store of the totals, and
 * must be up to date before `cuadra` runs. All sums are whole cents, so comparisons are exact.
 */
#include "cashdesk/wsabana.h"

#include <fxkeys.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "banks/catalogo_bancos.h"
#include "cashdesk/movcaja.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(Sabana_Window) Sabana_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,    Sabana_Window::ID_ACEPTAR,      Sabana_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND,    Sabana_Window::ID_CUENTABANCO,  Sabana_Window::onCmdCuentaBanco),
  FXMAPFUNC(SEL_COMMAND,    Sabana_Window::ID_BORRAR,       Sabana_Window::onCmdClear),
  FXMAPFUNC(SEL_CHANGED,    Sabana_Window::ID_TABLAPAGA,    Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_SELECTED,   Sabana_Window::ID_TABLAPAGA,    Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_DESELECTED, Sabana_Window::ID_TABLAPAGA,    Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_CHANGED,    Sabana_Window::ID_TABLAENTREGA, Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_SELECTED,   Sabana_Window::ID_TABLAENTREGA, Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_DESELECTED, Sabana_Window::ID_TABLAENTREGA, Sabana_Window::onTableChanged),
  FXMAPFUNC(SEL_COMMAND,    Sabana_Window::ID_SALIR,        Sabana_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,      0,                              Sabana_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Sabana_Window, FXDialogBox, Sabana_WindowMap, ARRAYNUMBER(Sabana_WindowMap))

namespace {

// Rows 0 to 13 are banknotes and coins, each worth its denomination; the
// row's code in the tally is its position plus one.
constexpr int kMonedas = 14;
// The two document rows follow the coins and are also stored as position plus one: 15 for the
// cheque and 16 for the transfer.
constexpr int kCheque = 14;
constexpr int kTransferencia = 15;
constexpr int kFilas = 16;
// Cents per piece, in row order. The same index selects the value, the label and the stored code,
// so reordering or inserting an entry here changes the meaning of saved codes and must be matched
// in `kEtiquetas`.
constexpr long long kCentavos[kMonedas] = {100000, 50000, 20000, 10000, 5000, 2000, 1000,
                                           500,    200,   100,   50,    20,   10,   1};
const char* const kEtiquetas[kFilas] = {"1000.00", " 500.00", " 200.00",  " 100.00", "  50.00", "  20.00",
                                        "  10.00", "   5.00", "   2.00",  "   1.00", "   0.50", "   0.20",
                                        "   0.10", "   0.01", "CHEQUE 1", "TRANSFER"};
// Labels for rows 10 to 13 of the table of cash handed back, which are one blank narrower than
// those in `kEtiquetas`.
const char* const kEtiquetasEntregaCentavos[] = {"  0.50", "  0.20", "  0.10", "  0.01"};

const char* etiqueta(bool paga, int fila) {
  // Row 12 of the table handed back takes entry 12 - 10 = 2, "  0.10"; the other rows share the
  // common labels.
  return !paga && fila >= 10 && fila < kMonedas ? kEtiquetasEntregaCentavos[fila - 10] : kEtiquetas[fila];
}

const FXColor kFilaPar = FXRGB(184, 228, 163);
const FXColor kFilaNon = FXRGB(240, 255, 240);
const FXColor kRojo = FXRGB(255, 0, 0);
// Used both for the row height and for the height of the whole table, 16 x 20 = 320 pixels, so the
// rows fit without the scrolling that is turned off.
constexpr int kAltoFila = 20;
// The labels' column is a little wider than the amounts' so "TRANSFER"
// shows whole in the bold font.
constexpr int kAnchos[3] = {105, 40, 95};

const char* kPago1 = "1. Error en Pago";
const char* kPago2 = "2. Error en Pago";
const char* kEntregaIncorrecta = "La cantidad entregada es incorrecta !!!";

long long centavosEn(const FXTextField* campo, const char* nombre) {
  // Reads a total back from the text on screen; `nombre` tells `montoCapturado` which field it is
  // reading.
  return montoCapturado(campo->getText(), nombre).centavos();
}

FXString columna(long long centavos) {
  // Pads on the left to ten characters; a longer amount is not cut.
  return FXStringFormat("%10s", Dinero::deCentavos(centavos).sql().c_str());
}

// The pieces of a row as a whole count: what is counted is what shows.
int piezas(const FXTable* tabla, int fila) {
  // Reading stops at the first character that is not part of a whole number: "2.5" counts as 2 and
  // "abc" as 0. The clamp turns negative counts into 0 and keeps the result within an int.
  const long leidas = std::strtol(tabla->getItemText(fila, 1).text(), nullptr, 10);
  return static_cast<int>(std::clamp(leidas, 0L, static_cast<long>(INT_MAX)));
}

long long documento(const FXTable* tabla, int fila) {
  // A negative amount counts as no document at all.
  return std::max(0LL, montoCapturado(tabla->getItemText(fila, 2), "Documentos").centavos());
}

}  // namespace

// A positive `amount` is collected from the member; a negative one is paid out. `recibo` is kept
// as a plain pointer and not deleted here, so the receipt must outlive the dialog's use of it.
Sabana_Window::Sabana_Window(FXWindow* owner, Dinero amount, cMovCaja* receipt)
    : FXDialogBox(owner, "Sabana", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), recibo(receipt) {
  fuente = new FXFont(getApp(), "helvetica,120,bold");
  iconoBorrar = new FXXPMIcon(getApp(), borrar_icon);
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  // Takes Escape before FXDialogBox can turn it into a cancel, and sends it to `onCmdQuit`, which
  // does nothing.
  getAccelTable()->addAccel(MKUINT(KEY_Escape, 0), this, FXSEL(SEL_COMMAND, ID_SALIR));

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* montos = new FXMatrix(izquierda, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  txtCobrar = campoMonto(montos, "Monto:");
  txtPagar = campoMonto(montos, "Monto:");
  txtPaga = campoMonto(montos, "Cantidad que Paga:");
  txtEntrega = campoMonto(montos, "Se Entrega al Socio:");
  txtCambio = campoMonto(montos, "Cambio:");
  txtCambio->setTextColor(kRojo);

  auto* tablas = new FXHorizontalFrame(izquierda, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* paga = new FXVerticalFrame(tablas, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(paga, "Efectivo con que PAGA el Socio");
  tblPaga = construyeTabla(paga, ID_TABLAPAGA, true);
  new FXLabel(paga, "En caso de movimiento a banco, elija la cuenta:");
  cmbCuenta = new FXComboBox(paga, 20, this, ID_CUENTABANCO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cmbCuenta->setNumVisible(5);
  cmbCuenta->appendItem("Ninguna");
  // Each item carries its catalogue key in the item's data pointer, as a number and not an
  // address. `onCmdCuentaBanco` converts it back, so nothing has to be freed.
  for (const auto& [clave, banco] : Catalogo::Bancos)
    cmbCuenta->appendItem(banco.getNo_Cuenta(), reinterpret_cast<void*>(static_cast<FXival>(clave)));
  auto* referencia = new FXHorizontalFrame(paga, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(referencia, "Referencia:");
  txtReferencia = new FXTextField(referencia, 20, nullptr, 0, TEXTFIELD_LIMITED | TEXTFIELD_NORMAL);
  new FXLabel(paga, "En caso de movimiento con documento, concepto:");
  auto* marcoConcepto = new FXHorizontalFrame(paga, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  txtConcepto = new FXText(marcoConcepto, nullptr, 0, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  txtConcepto->setVisibleRows(2);
  txtConcepto->setVisibleColumns(23);
  new FXHorizontalSeparator(paga);
  txtTotalPaga =
      campoMonto(new FXHorizontalFrame(paga, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0), "TOTAL ....:");

  auto* entrega = new FXVerticalFrame(tablas, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(entrega, "Efectivo que se ENTREGA al Socio");
  tblEntrega = construyeTabla(entrega, ID_TABLAENTREGA, false);
  new FXHorizontalSeparator(entrega);
  txtTotalEntrega =
      campoMonto(new FXHorizontalFrame(entrega, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0), "TOTAL ....:");

  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(botones, "&Borrar", iconoBorrar, this, ID_BORRAR,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_ACEPTAR,
               BUTTON_DEFAULT | BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);

  const Dinero cero;
  // One of the two fields is always zero, and `cuadra` tells the cases apart by that. An amount of
  // -250.00 shows 0.00 to collect and 250.00 to pay; a zero amount leaves both at zero.
  txtCobrar->setText(CurrencyField(amount > cero ? amount : cero).get());
  txtPagar->setText(CurrencyField(amount > cero ? cero : -amount).get());
  // Runs last because the recalculation reads the amount to collect and writes to the tables and
  // total fields, which must all exist.
  onCmdClear(nullptr, 0, nullptr);
}

Sabana_Window::~Sabana_Window() {
  delete fuente;
  delete iconoBorrar;
  delete iconoAceptar;
}

FXTextField* Sabana_Window::campoMonto(FXComposite* padre, const char* titulo) {
  new FXLabel(padre, titulo);
  auto* campo = new FXTextField(padre, 14, nullptr, 0, JUSTIFY_RIGHT | TEXTFIELD_READONLY | TEXTFIELD_NORMAL);
  campo->setFont(fuente);
  return campo;
}

FXTable* Sabana_Window::construyeTabla(FXComposite* padre, FXSelector id, bool esPaga) {
  auto* marco = new FXVerticalFrame(padre, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  // The table reports its changes to the dialog under `id`, which is how `onTableChanged` knows
  // which one to add up.
  auto* tabla = new FXTable(marco, this, id,
                            TABLE_NO_COLSELECT | TABLE_NO_ROWSELECT | HSCROLLING_OFF | VSCROLLING_OFF |
                                LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                            0, 0, kAnchos[0] + kAnchos[1] + kAnchos[2], kFilas * kAltoFila);
  tabla->setFont(fuente);
  tabla->setDefRowHeight(kAltoFila);
  tabla->setTableSize(kFilas, 3);
  tabla->setRowHeaderWidth(0);
  tabla->setColumnHeaderHeight(0);
  tabla->setVisibleRows(kFilas);
  tabla->showHorzGrid(true);
  tabla->showVertGrid(true);
  // FXTable keeps one colour for each pairing of even or odd row and column, so these four calls
  // stripe the whole table.
  tabla->setCellColor(0, 0, kFilaPar);
  tabla->setCellColor(0, 1, kFilaPar);
  tabla->setCellColor(1, 0, kFilaNon);
  tabla->setCellColor(1, 1, kFilaNon);
  for (int c = 0; c < 3; ++c) tabla->setColumnWidth(c, kAnchos[c]);
  for (int r = 0; r < kFilas; ++r) {
    // Uses `esPaga` because `tblPaga` is assigned only after this method returns; `sumaTabla` can
    // compare the pointers instead.
    tabla->setItemText(r, 0, etiqueta(esPaga, r));
    tabla->setItemJustify(r, 1, FXTableItem::RIGHT);
    tabla->setItemJustify(r, 2, FXTableItem::RIGHT);
  }
  return tabla;
}

// Each row is written back into the table as it counts: its denomination,
// which typing over does not change, a coin row's pieces times it, a
// document's amount to the cent (with its count of one, or none without
// an amount).
long long Sabana_Window::sumaTabla(FXTable* tabla) {
  long long suma = 0;
  // setItemText sends no message unless asked to, so rewriting cells here does not call
  // `onTableChanged` again.
  for (int r = 0; r < kFilas; ++r) tabla->setItemText(r, 0, etiqueta(tabla == tblPaga, r));
  for (int r = 0; r < kMonedas; ++r) {
    const int n = piezas(tabla, r);
    // Typing "2.5" in the 500.00 row gives 2 pieces and 50000 x 2 = 100000 cents; the row is
    // rewritten as 2 and 1000.00. The product is a long long, which holds even the largest count
    // that `piezas` returns.
    const long long monto = kCentavos[r] * n;
    tabla->setItemText(r, 1, FXStringVal(n));
    tabla->setItemText(r, 2, columna(monto));
    suma += monto;
  }
  for (int r : {kCheque, kTransferencia}) {
    const long long monto = documento(tabla, r);
    // For a document the amount decides the count, the reverse of a coin row, so a count typed
    // here is overwritten.
    tabla->setItemText(r, 1, monto > 0 ? "1" : "0");
    tabla->setItemText(r, 2, columna(monto));
    suma += monto;
  }
  return suma;
}

void Sabana_Window::recalculaPaga() {
  trazaTexto("cambio tabla 1");
  const long long suma = sumaTabla(tblPaga);
  txtPaga->setText(Dinero::deCentavos(suma).texto().c_str());
  txtTotalPaga->setText(Dinero::deCentavos(suma).texto().c_str());
  const long long cobrar = centavosEn(txtCobrar, "Monto");
  // Change exists only for a collection that is overpaid: 200.00 against 180.00 gives 20.00. In a
  // payout the amount to collect is zero, so the change stays at zero and `cuadra` subtracts what
  // was paid in instead.
  txtCambio->setText(Dinero::deCentavos(cobrar > 0 && suma > cobrar ? suma - cobrar : 0).texto().c_str());
}

void Sabana_Window::recalculaEntrega() {
  trazaTexto("cambio tabla 2");
  const long long suma = sumaTabla(tblEntrega);
  txtEntrega->setText(Dinero::deCentavos(suma).texto().c_str());
  txtTotalEntrega->setText(Dinero::deCentavos(suma).texto().c_str());
}

long Sabana_Window::onTableChanged(FXObject*, FXSelector sel, void*) {
  // Selection changes arrive here as well as edits, so moving between cells also normalises the
  // table.
  FXSELID(sel) == ID_TABLAPAGA ? recalculaPaga() : recalculaEntrega();
  return 1;
}

// "Ninguna" names no account.
long Sabana_Window::onCmdCuentaBanco(FXObject*, FXSelector, void*) {
  const int elegida = cmbCuenta->getCurrentItem();
  // Emptied first, so that no choice, a key missing from the catalogue or a failed lookup all
  // leave no account instead of the previous one.
  NoCta = "";
  // Covers both item 0, "Ninguna", and the negative index of an empty selection.
  if (elegida < 1) return 1;
  const int clave = static_cast<int>(reinterpret_cast<FXival>(cmbCuenta->getItemData(elegida)));
  const auto cuenta = Catalogo::Bancos.find(clave);
  if (cuenta == Catalogo::Bancos.end()) return 1;
  try {
    cBanco banco;
    banco.setNo_Cuenta(cuenta->second.getNo_Cuenta());
    banco.Find();
    NoCta = FXString(banco.getNo_Cuenta()).trim();
  } catch (const std::exception& e) {
    reportaFalla(this, e);
  }
  trazaTexto(std::string("some_no_cuenta: ") + NoCta.text());
  return 1;
}

// Starts the count again: every piece and document back to none.
long Sabana_Window::onCmdClear(FXObject*, FXSelector, void*) {
  // Only counts and amounts are reset; the account, the reference and the concept keep what was
  // entered.
  for (FXTable* tabla : {tblPaga, tblEntrega})
    for (int r = 0; r < kFilas; ++r) {
      tabla->setItemText(r, 1, "0");
      tabla->setItemText(r, 2, "");
    }
  recalculaPaga();
  recalculaEntrega();
  return 1;
}

// The amounts compare in cents. A collection needs the amount in hand and
// the change handed back; a payout needs what is handed over, less what
// the member paid in, to be the amount, however small.
bool Sabana_Window::cuadra() {
  // Works from the displayed totals, so both tables must have been recalculated before the call.
  const long long cobrar = centavosEn(txtCobrar, "Monto"), pagar = centavosEn(txtPagar, "Monto");
  const long long paga = centavosEn(txtPaga, "Cantidad que Paga"),
                  entrega = centavosEn(txtEntrega, "Se Entrega al Socio"),
                  cambio = centavosEn(txtCambio, "Cambio");
  // The first rule broken gives the message. To collect 180.00 with 200.00 paid, the change is
  // 20.00 and exactly 20.00 must be handed back. To pay out 150.00 when the member puts in 50.00,
  // 200.00 must be handed over, since 200.00 - 50.00 = 150.00.
  const char* titulo = nullptr;
  const char* texto = nullptr;
  if (paga == 0 && entrega == 0) {
    titulo = kPago1;
    texto = "No se permite sabana sin movimientos !";
  } else if (pagar == 0 && paga < cobrar) {
    titulo = kPago1;
    texto = "La cantidad pagada es menor al monto a cobrar !!!";
  } else if (pagar == 0 && cambio != entrega) {
    titulo = kPago1;
    texto = kEntregaIncorrecta;
  } else if (pagar > 0 && entrega - paga != pagar) {
    titulo = kPago2;
    texto = kEntregaIncorrecta;
  }
  if (!texto) return true;
  mensajeError(this, MBOX_OK, titulo, texto);
  return false;
}

// One row per denomination with pieces, paid in then handed back, then
// the cheques and the transfers, which carry the account, the reference
// and the concept. The posting stamps member, series, folio and date.
void Sabana_Window::agregaFilas() {
  const std::string concepto = txtConcepto->getText().text();
  const std::string referencia = txtReferencia->getText().text();
  // Fills what every row has in common. `centavos` is the value of the whole row, not of one
  // piece.
  const auto agrega = [this](int codigo, int cantidad, long long centavos, int direccion) {
    cSabana fila;
    fila.setDenominacionID(codigo);
    fila.setCantidad(cantidad);
    fila.setValor(Dinero::deCentavos(centavos));
    fila.setEntradaSalida(direccion);
    return fila;
  };
  // The position in this array is the direction stored with each row, 0 for cash paid in and 1 for
  // cash handed back, so the order must not change.
  const FXTable* tablas[2] = {tblPaga, tblEntrega};
  for (int direccion = 0; direccion < 2; ++direccion)
    for (int r = 0; r < kMonedas; ++r) {
      const int n = piezas(tablas[direccion], r);
      // Two 200.00 notes sit in row 2 and become code 3, quantity 2 and value 400.00. Rows without
      // pieces are not inserted.
      if (n > 0) recibo->Sabana.Insertar(agrega(r + 1, n, kCentavos[r] * n, direccion));
    }
  for (int r : {kCheque, kTransferencia})
    for (int direccion = 0; direccion < 2; ++direccion) {
      const long long monto = documento(tablas[direccion], r);
      if (monto <= 0) continue;
      cSabana fila = agrega(r + 1, 1, monto, direccion);
      fila.setNoCta(NoCta.text());
      // The typed concept is stored through `setBanco`; the account number and the reference have
      // setters of their own.
      fila.setBanco(concepto.c_str());
      fila.setReferenciabanco(referencia.c_str());
      recibo->Sabana.Insertar(fila);
    }
}

long Sabana_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // Brings the totals up to date with the cells before `cuadra` reads them.
  recalculaPaga();
  recalculaEntrega();
  try {
    // The lengths are checked before any row is inserted, so a text that is refused leaves the
    // receipt untouched and the dialog open for correction.
    revisaCaptura(txtConcepto->getText().text(), 50, "El concepto");
    revisaCaptura(txtReferencia->getText().text(), 20, "La referencia");
  } catch (const std::exception& e) {
    reportaFalla(this, e);
    return 1;
  }
  if (!cuadra()) return 1;
  // Must come after every check: the rows are appended to the receipt, and nothing here takes them
  // out again.
  agregaFilas();
  trazaTexto("Dando de alta sabana en wsabana ");
  // Set before the modal loop ends, so the code that opened the dialog finds it already true.
  Aceptada = true;
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Serves both Escape and the window manager's close request; returning 1 marks them as handled,
// and the dialog stays open.
long Sabana_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
