/*
 * Captures a bank movement together with the voucher lines that go with it. The header fields are
 * bound to members of the window, Read copies the global movibanco into them and Update copies
 * them back, while the lines live in the shared map cPoliza::MoviPolizas, which the line dialog
 * edits and dibujaLineas draws. Finding, saving and loading a template all end in Read, so the
 * screen follows the record. Whether accepting adds or changes a movement depends on the record's
 * new mark, so whatever starts a fresh movement must set it after Clear. The search dialog answers
 * through lConsecutivo and serie_tmp.
 */
#include "banks/wmovibanco.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "accounting/wmovipolizas.h"
#include "accounting/wprepoliza.h"
#include "banks/catalogo_bancos.h"
#include "banks/wbusquedamovibanco.h"
#include "catalog/wcodigos.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/wcalendar.h"

// The single record behind the window. It is also handed to the line dialog, and its voucher, bank
// and movement type parts are reached through qualified calls such as cPoliza::setFecha.
cMoviBanco movibanco;

namespace {

// TEXTFIELD_LIMITED makes the number of columns the most characters that can be typed, so a
// field's width is also its limit.
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
const char* const totalCero = "                 0.00";

FXString hoyComoTexto() {
  const date hoy = today();
  return FXStringFormat("%02d/%02d/%04d", hoy.day(), hoy.month(), hoy.year());
}

FXString sinBlancosFinales(const FXString& texto) {
  // trimEnd changes the string it is called on, hence the copy.
  FXString limpio = texto;
  return limpio.trimEnd();
}

}  // namespace

// The binders of the values are kept to be freed with the window.
template <class Valor>
FXDataTarget* MoviBanco_Window::enlaza(Valor& valor) {
  // Takes the first free slot. The array needs one slot for each bound value, and the constructor
  // binds eight; another bound field needs a larger array, because with no free slot the search
  // gives the end position, which must not be written.
  FXDataTarget*& enlace = *std::find(std::begin(enlaces), std::end(enlaces), nullptr);
  enlace = new FXDataTarget(valor);
  return enlace;
}

// The binding works both ways: typing changes the member, and a new value in the member appears in
// the field at the next GUI update. That is why Clear and Read just assign members. The member
// must outlive the field.
template <class Valor>
FXTextField* MoviBanco_Window::campo(FXComposite* padre, int columnas, FXuint opciones, Valor& valor) {
  return new FXTextField(padre, columnas, enlaza(valor), FXDataTarget::ID_VALUE, kCampo | opciones);
}

// clang-format off
FXDEFMAP(MoviBanco_Window) MoviBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_ACEPTAR,       MoviBanco_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_BUSCAR,        MoviBanco_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_NUEVO,         MoviBanco_Window::onCmdNuevo),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_CUENTABANCO,   MoviBanco_Window::onCmdCuentaBanco),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_TIPOMOVIBANCO, MoviBanco_Window::onCmdTipoMoviBanco),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_NUEVOMOV,      MoviBanco_Window::onCmdNewMov),
  FXMAPFUNC(SEL_DOUBLECLICKED, MoviBanco_Window::ID_TABLA,         MoviBanco_Window::onCmdEditMov),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_CHEQUE,        MoviBanco_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_POLIZA,        MoviBanco_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_VALE,          MoviBanco_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_NOPRESTAMO,    MoviBanco_Window::onCmdNoPrestamo),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_CALENDARIO,    MoviBanco_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_BUSQUEDA,      MoviBanco_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_CANCELAR,      MoviBanco_Window::onCmdCancelar),
  FXMAPFUNC(SEL_COMMAND,       MoviBanco_Window::ID_PREPOLIZA,     MoviBanco_Window::onCmdPrePoliza),
  FXMAPFUNC(SEL_CLOSE,         0,                                  MoviBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(MoviBanco_Window, FXDialogBox, MoviBanco_WindowMap, ARRAYNUMBER(MoviBanco_WindowMap))

MoviBanco_Window::MoviBanco_Window(FXWindow* duenio)
    : FXDialogBox(duenio, "Movimiento de Bancos", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 4, 4,
                  4, 4, 4, 4) {
  FXApp* app = getApp();
  const char** imagenes[] = {nuevo_icon,  find_icon, netprint,   borrar_icon,
                             cerrar_icon, ok_icon,   calendario, buscar_icon};
  // The array's order gives the indexes used for the buttons below, so a new image goes at the
  // end.
  for (int i = 0; i < 8; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* identificacion = new FXGroupBox(izquierda, "Identificación del Movimiento",
                                        GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(identificacion, 7, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Cuenta:");
  cuentas = new FXListBox(matriz, this, ID_CUENTABANCO, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  cuentas->setNumVisible(5);
  new FXLabel(matriz, "Consecutivo");
  // The series is shown but not typed; it comes from the user's own series or from the record.
  campo(matriz, 2, 0, serie)->disable();
  auto* filaConsecutivo = new FXHorizontalFrame(matriz, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  campoConsecutivo = campo(filaConsecutivo, 10, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, consecutivo);
  new FXButton(filaConsecutivo, FXString::null, iconos[1], this, ID_BUSQUEDA, FRAME_RAISED | FRAME_THICK);
  new FXLabel(matriz, "Ref.:");
  campoReferencia = campo(matriz, 14, 0, referencia);
  new FXLabel(matriz, "Mov.:");
  tipos = new FXListBox(matriz, this, ID_TIPOMOVIBANCO, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  tipos->setNumVisible(5);
  new FXLabel(matriz, "Prestamo");
  new FXLabel(matriz, "No.");
  // Not bound to a member: it sends its own command to the window, and only when Enter is pressed,
  // not when the focus leaves. Clear has to empty it by hand for the same reason.
  campoPrestamo = new FXTextField(matriz, 18, this, ID_NOPRESTAMO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXLabel(matriz, " Fecha:");
  auto* filaFecha = new FXHorizontalFrame(matriz, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  campoFecha = new cFecha(this, filaFecha, 10, enlaza(fecha), FXDataTarget::ID_VALUE,
                          TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  new FXButton(filaFecha, FXString::null, iconos[6], this, ID_CALENDARIO, FRAME_RAISED | FRAME_THICK);

  auto* filaBeneficiario = new FXHorizontalFrame(identificacion, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(filaBeneficiario, "Beneficiario:", nullptr, LAYOUT_CENTER_Y);
  campoBeneficiario = campo(filaBeneficiario, 45, 0, beneficiario);
  campoBeneficiario->setNumColumns(45);
  // Items with LAYOUT_RIGHT are packed from the right edge inwards, so the amount is created
  // before the label that stands to its left.
  campo(filaBeneficiario, 18, JUSTIFY_RIGHT | LAYOUT_RIGHT, monto);
  new FXLabel(filaBeneficiario, "C A N T I D A D: ", nullptr, LAYOUT_RIGHT | LAYOUT_CENTER_Y);

  auto* filaConcepto = new FXHorizontalFrame(identificacion, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(filaConcepto, "    Concepto:");
  auto* marcoConcepto =
      new FXHorizontalFrame(filaConcepto, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  // A multi-line text with no binding, so Clear and Read must set it and Update must fetch it
  // explicitly.
  textoConcepto = new FXText(marcoConcepto, nullptr, 0, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  textoConcepto->setVisibleRows(2);
  textoConcepto->setVisibleColumns(45);
  auto* cifras = new FXMatrix(filaConcepto, 2, MATRIX_BY_COLUMNS | LAYOUT_RIGHT);
  new FXLabel(cifras, "Poliza: ");
  campo(cifras, 17, JUSTIFY_RIGHT, numeroPoliza)->disable();
  new FXLabel(cifras, "Saldo Actual: ");
  campo(cifras, 17, JUSTIFY_RIGHT, saldo)->disable();

  // The totals' row is packed first, at the bottom, so the grid that
  // stretches never pushes it out of the box.
  auto* cajaPoliza = new FXGroupBox(izquierda, "Poliza", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* filaTotales =
      new FXHorizontalFrame(cajaPoliza, LAYOUT_FILL_X | LAYOUT_SIDE_BOTTOM, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXButton(filaTotales, "Agregar", nullptr, this, ID_NUEVOMOV, FRAME_RAISED | FRAME_THICK);
  new FXLabel(filaTotales, "   ");
  // Haber is created first because right-hand items are packed from the edge: Debe then lands to
  // its left, in the order of the grid's columns.
  totalHaber = new FXLabel(filaTotales, totalCero, nullptr, FRAME_SUNKEN | LAYOUT_RIGHT | JUSTIFY_RIGHT);
  totalDebe = new FXLabel(filaTotales, totalCero, nullptr, FRAME_SUNKEN | LAYOUT_RIGHT | JUSTIFY_RIGHT);
  new FXHorizontalSeparator(cajaPoliza, SEPARATOR_GROOVE | LAYOUT_FILL_X | LAYOUT_SIDE_BOTTOM);
  auto* marcoTabla =
      new FXVerticalFrame(cajaPoliza, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(marcoTabla, this, ID_TABLA,
                      TABLE_READONLY | TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | LAYOUT_FILL);
  tabla->setVisibleRows(6);
  tabla->setVisibleColumns(4);
  tabla->setBackColor(FXRGB(255, 255, 255));
  preparaTabla(82);
  // Only even rows carry a number, since a line takes two rows: row 0 shows 1, row 2 shows 2 and
  // row 80 shows 41.
  for (int fila = 0; fila < 82; fila += 2) tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_NUEVO, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_BUSCAR, kBoton);
  // A FOX popup hangs from the root window and not from its owner, so it is not destroyed with the
  // dialog's children; the destructor deletes it.
  menuImprime = new FXPopup(this);
  auto* filaImprime = new FXHorizontalFrame(menuImprime, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const FXuint kImprime =
      ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
  // FOX shows the text after the tab as the button's tip. The three buttons share one handler and
  // differ by their id.
  new FXButton(filaImprime, "Cheque  \tImpresión de Cheque-Poliza", iconos[2], this, ID_CHEQUE, kImprime, 0,
               0, 90, 25);
  new FXButton(filaImprime, "Poliza  \tImpresión de Cheque-Poliza2", iconos[2], this, ID_POLIZA, kImprime, 0,
               0, 90, 25);
  new FXButton(filaImprime, "V A L E \tImpresón de Vale de Caja", iconos[2], this, ID_VALE, kImprime, 0, 0,
               90, 25);
  new FXMenuButton(
      botones, "&Imprime", iconos[2], menuImprime,
      MENUBUTTON_DOWN | ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
      0, 0, 80, 25);
  new FXButton(botones, "&Plantilla", nullptr, this, ID_PREPOLIZA, kBoton);
  new FXButton(botones, "&Cancelar", iconos[3], this, ID_CANCELAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[4], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[5], this, ID_ACEPTAR,
               kBoton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);

  habilitaBeneficiario();
  // Both lists are filled in the order of the catalogue's keys, because the handlers use the list
  // position as the key and Read uses the key as the position. Sorting or skipping entries here
  // would select the wrong one.
  for (const auto& [clave, t] : Catalogo::TipoMoviBancos) tipos->appendItem(t.getDescriTipoMoviBanco());
  for (const auto& [clave, b] : Catalogo::Bancos) cuentas->appendItem(b.getNo_Cuenta());
  Clear();
  // Set after Clear, so that the first accept adds a movement. The series left by an earlier
  // search is emptied too, or onCmdFind would prefer it to the one in the window.
  movibanco.setIsNew(true);
  serie_tmp[0] = '\0';
}

MoviBanco_Window::~MoviBanco_Window() {
  // The lines are shared by the program and outlive the window, so they are emptied to keep them
  // out of the next voucher.
  cPoliza::MoviPolizas.clear();
  delete menuImprime;
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

void MoviBanco_Window::preparaTabla(int filas) {
  // Resizing drops the cells' contents and the headers, so the titles are set again here and the
  // caller must draw the lines afterwards.
  tabla->setTableSize(filas, 5);
  tabla->setRowHeaderWidth(3);
  // Even rows are tinted and odd ones white, which sets a line's amounts apart from its
  // description below.
  tabla->setCellColor(0, 0, FXRGB(205, 240, 220));
  tabla->setCellColor(0, 1, FXRGB(205, 240, 220));
  tabla->setCellColor(1, 0, FXRGB(255, 255, 255));
  tabla->setCellColor(1, 1, FXRGB(255, 255, 255));
  const char* titulos[] = {" #", "Cuenta", "Ref.", "Debe", "Haber"};
  const int anchos[] = {20, 304, 80, 100, 100};
  for (int c = 0; c < 5; ++c) {
    tabla->setColumnText(c, titulos[c]);
    tabla->setColumnWidth(c, anchos[c]);
  }
}

// Two rows a line: the account, reference and amounts, then the
// description. A grid too short for the lines grows first.
void MoviBanco_Window::dibujaLineas(bool numera, const char* formatoTotal) {
  // Lines are placed by their order in the map: the third one takes rows 4 and 5, and three lines
  // need 6 rows. The totals are added up again from the lines on each call, so they cannot drift
  // from what is drawn. Pass numera when the grid has just been rebuilt and has lost its numbers;
  // formatoTotal only sets the width the totals are padded to.
  const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
  if (tabla->getNumRows() < 2 * lineas) preparaTabla(2 * lineas);
  Dinero cargos, abonos;
  int fila = 0;
  for (const auto& [clave, linea] : cPoliza::MoviPolizas) {
    if (numera) tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));
    tabla->setItemText(fila, 1, linea.getCuentaID());
    tabla->setItemJustify(fila, 1, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    tabla->setItemText(fila, 2, linea.getReferencia_Mov());
    tabla->setItemText(fila, 3, CurrencyField(linea.getDebe()).asString());
    tabla->setItemText(fila, 4, CurrencyField(linea.getHaber()).asString());
    tabla->setItemText(fila + 1, 1, linea.getDescripcion());
    tabla->setItemJustify(fila + 1, 1, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    cargos += linea.getDebe();
    abonos += linea.getHaber();
    fila += 2;
  }
  totalDebe->setText(FXStringFormat(formatoTotal, dinero(cargos).text()));
  totalHaber->setText(FXStringFormat(formatoTotal, dinero(abonos).text()));
}

// Rows 0 to 19 blank, the even ones numbered 1 to 10; totals at zero.
void MoviBanco_Window::limpiaLineas() {
  totalDebe->setText(totalCero);
  totalHaber->setText(totalCero);
  for (int fila = 0; fila < 20 && fila < tabla->getNumRows(); ++fila) {
    for (int c = 0; c < 5; ++c) tabla->setItemText(fila, c, FXString::null);
    if (fila % 2 == 0) tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));
  }
}

void MoviBanco_Window::habilitaBeneficiario() {
  // The beneficiary can be typed only by a user who holds this permission.
  permitemodb.Acceso(glogin, "CAMBECH") ? campoBeneficiario->enable() : campoBeneficiario->disable();
}

// Empties the window, the record and the shared lines together, so that none keeps data of the
// former movement. The zero in movimiento is what Update takes as not yet stored. Consecutive and
// reference are enabled again because Read locks them.
void MoviBanco_Window::Clear() {
  bLocal = true;
  movimiento = 0;
  consecutivo = 0;
  serie = serie_user;
  cuenta = referencia = tipo = prestamo = monto = saldo = concepto = beneficiario = numeroPoliza = "";
  textoConcepto->setText(FXString::null);
  fecha = hoyComoTexto();
  limpiaLineas();
  movibanco.Clear();
  cPoliza::MoviPolizas.clear();
  cuentas->setCurrentItem(-1);
  tipos->setCurrentItem(-1);
  campoConsecutivo->enable();
  campoReferencia->enable();
  campoPrestamo->setText(FXString::null);
  habilitaBeneficiario();
}

// Expects movibanco and the shared lines to be loaded already, as it only copies from them. The
// order matters at the end, where the selected account may replace the balance and account number
// taken from the record.
void MoviBanco_Window::Read() {
  movimiento = movibanco.getMoviBancoID();
  cuenta = movibanco.getNo_Cuenta();
  consecutivo = movibanco.getConsecutivo();
  serie = movibanco.getSerie();
  referencia = movibanco.getReferenciaMovi();
  tipo = movibanco.getTipoMoviBancoID();
  // The record knows the type by its id and the list by position. The catalogue entry is found by
  // id, then recognised by its address to learn its key. With no match the position stays at 0.
  const cTipoMoviBanco* elegido = Catalogo::TipoMoviBanco(tipo.text());
  int posicion = 0;
  for (const auto& [clave, t] : Catalogo::TipoMoviBancos)
    if (&t == elegido) posicion = clave;
  if (tipos->getNumItems() > 0) tipos->setCurrentItem(posicion);
  concepto = movibanco.getConcepto();
  textoConcepto->setText(concepto);
  // The line with key 0 gives the movement's amount. Adding both sides works whichever one is
  // used: Debe 0 and Haber 1,500 show 1,500. Without that line the amount is zero.
  const auto banco = cPoliza::MoviPolizas.find(0);
  monto = dinero(banco == cPoliza::MoviPolizas.end() ? Dinero()
                                                     : banco->second.getDebe() + banco->second.getHaber());
  beneficiario = movibanco.getBeneficiario();
  const date dia = movibanco.getFecha();
  fecha = FXStringFormat("%02d/%02d/%04d", dia.day(), dia.month(), dia.year());

  const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
  // At least ten lines are offered: 3 lines give 20 rows and 12 give 24. dibujaLineas then finds
  // the grid long enough and does not rebuild it.
  preparaTabla(lineas > 10 ? 2 * lineas : 20);
  for (int fila = 0; fila < tabla->getNumRows(); ++fila)
    for (int c = 0; c < 5; ++c) tabla->setItemText(fila, c, FXString::null);
  for (int fila = 0; fila < tabla->getNumRows(); fila += 2)
    tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));
  dibujaLineas(true, "%19s");

  saldo = CurrencyField(movibanco.cBanco::getSaldo_Actual()).asString();
  // With an account selected in the list, its figures win over the record's. Find works on a copy,
  // so the catalogue's entry stays as it was; with no selection the position is -1, no key matches
  // and the record's values remain.
  const auto elegida = Catalogo::Bancos.find(cuentas->getCurrentItem());
  if (elegida != Catalogo::Bancos.end()) {
    cBanco leida = elegida->second;
    leida.Find();
    saldo = CurrencyField(leida.getSaldo_Actual()).asString();
    cuenta = leida.getNo_Cuenta();
  }
  // These two identify a movement already loaded, so they stay locked until Clear.
  campoConsecutivo->disable();
  campoReferencia->disable();
  numeroPoliza = FXStringFormat("%li", movibanco.Numero_Poliza());
}

// A stored movement keeps its reconciled mark: only the reconciliation
// changes it.
void MoviBanco_Window::Update() {
  // The texts are checked and the date is read before the first setter, so an exception from any
  // of them leaves movibanco untouched.
  concepto = sinBlancosFinales(textoConcepto->getText());
  revisaCaptura(referencia.text(), 14, "La referencia");
  revisaCaptura(beneficiario.text(), 90, "El beneficiario");
  revisaCaptura(concepto.text(), 254, "El concepto");
  const date dia = fechaCapturada(fecha);
  movibanco.setMoviBancoID(movimiento);
  movibanco.setNo_Cuenta(cuenta.text());
  movibanco.setConsecutivo(consecutivo);
  movibanco.setSerie(serie.text());
  movibanco.setReferenciaMovi(referencia.text());
  movibanco.setTipoMoviBancoID(tipo.text());
  movibanco.cPoliza::setFecha(dia);
  movibanco.setConcepto(concepto.text());
  // The type part is looked up here because the sign that decides the kind of voucher, further
  // down, is read from it.
  movibanco.cTipoMoviBanco::setTipoMoviBancoID(tipo.text());
  movibanco.cTipoMoviBanco::Find();
  movibanco.setBeneficiario(beneficiario.text());
  if (movimiento == 0) movibanco.setConciliado("N");
  movibanco.setFecha_Pen(dia);
  // Only a date after today counts as postdated; today itself gives N.
  movibanco.setPostFechado(dia > today() ? "S" : "N");
  movibanco.cPoliza::setTipo("P");
  movibanco.cPoliza::setSerie(serie.text());
  movibanco.cPoliza::setTipo_Poliza(FXString(movibanco.getOperacionSumaResta()) == "+" ? "I" : "E");
  movibanco.cPoliza::setConcepto_Poliza(concepto.text());
  movibanco.cPoliza::setFecha_Fin_Aceptacion(dia);
  // Fiscal year and period are taken from the movement's date, so changing the date moves the
  // voucher with it.
  movibanco.cPoliza::setEjercicio(dia.year());
  movibanco.cPoliza::setPeriodo(dia.month());
}

// Refreshes the balance and the account number for the selected account. An empty selection
// changes nothing.
long MoviBanco_Window::onCmdCuentaBanco(FXObject*, FXSelector, void*) {
  return comando([this] {
    const auto elegida = Catalogo::Bancos.find(cuentas->getCurrentItem());
    if (elegida == Catalogo::Bancos.end()) return;
    cBanco leida = elegida->second;
    leida.Find();
    saldo = CurrencyField(leida.getSaldo_Actual()).asString();
    cuenta = leida.getNo_Cuenta();
  });
}

// A cheque proposes the account's next number; the server draws it when the
// cheque is stored, so two users never share one.
long MoviBanco_Window::onCmdTipoMoviBanco(FXObject*, FXSelector, void*) {
  return comando([this] {
    const auto elegido = Catalogo::TipoMoviBancos.find(tipos->getCurrentItem());
    if (elegido == Catalogo::TipoMoviBancos.end()) return;
    tipo = elegido->second.getTipoMoviBancoID();
    const auto elegida = Catalogo::Bancos.find(cuentas->getCurrentItem());
    // The proposal needs an account to be selected already. A next number of 123 gives CH-00123;
    // the other types empty the reference, so a cheque number does not linger after the type is
    // changed.
    if (tipo == "02" && elegida != Catalogo::Bancos.end()) {
      cBanco leida = elegida->second;
      leida.Find();
      referencia = FXStringFormat("CH-%.5li", leida.getNoCheque());
    } else {
      referencia = "";
    }
  });
}

long MoviBanco_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *campoFecha, "%d/%d/%d");
  // Update reads the date from fecha and not from the field, so the text picked in the calendar is
  // copied there.
  fecha = campoFecha->getText();
  return 1;
}

long MoviBanco_Window::onCmdNewMov(FXObject*, FXSelector, void*) {
  return comando([this] {
    {
      // The -1 asks for a new line instead of an existing one. The inner block destroys the dialog
      // before the grid is drawn again.
      MovPoliza_Window linea(this, movibanco, -1);
      ejecutaModal(linea);
    }
    const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
    // Rebuilding empties the grid first, so no text of the former drawing remains; the numbers are
    // lost with it and have to be drawn again.
    preparaTabla(lineas > 10 ? 2 * lineas : 82);
    dibujaLineas(true, "%15s");
  });
}

// Each line takes two rows; the two rows below the last line start a new one.
long MoviBanco_Window::onCmdEditMov(FXObject*, FXSelector, void* dato) {
  const auto* posicion = static_cast<const FXTablePos*>(dato);
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  return comando([this, fila] {
    const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
    if (fila >= 0 && fila / 2 <= lineas + 1) {
      MovPoliza_Window linea(this, movibanco, fila / 2);
      ejecutaModal(linea);
    }
    // The numbers are already in the grid, so only the lines and totals are drawn.
    dibujaLineas(false, "%13s");
  });
}

long MoviBanco_Window::onCmdBusqueda(FXObject* sender, FXSelector, void*) {
  if (cuenta.empty()) {
    mensajeInformacion(this, MBOX_OK, movibanco.clase(), "Debe Seleccionar la Cuenta Bancaria");
    return 1;
  }
  date dia = fechaDeTexto(fecha);
  lConsecutivo = 0;
  // A day of 0 means that the text gave no usable date. The search then lists movements of any
  // date, and today is passed merely to have a valid value.
  const int sinFecha = dia.day() == 0 ? 1 : 0;
  if (sinFecha) dia = today();
  {
    BusquedaMoviBanco_Window busqueda(this, cuenta.text(), dia, serie_user, sinFecha);
    ejecutaModal(busqueda);
  }
  // The search dialog has left its choice in lConsecutivo and the series in serie_tmp, which
  // onCmdFind uses. If no line was chosen, the lookup runs with consecutive 0.
  consecutivo = lConsecutivo;
  return onCmdFind(sender, 0, nullptr);
}

long MoviBanco_Window::onCmdFind(FXObject*, FXSelector, void*) {
  return comando([this] {
    movibanco.setNo_Cuenta(cuenta.text());
    // A series chosen in the search dialog comes before the one shown in the window; an empty
    // serie_tmp means none was chosen.
    movibanco.setSerie(serie_tmp[0] ? serie_tmp : serie.text());
    movibanco.setConsecutivo(consecutivo);
    movibanco.FindConsecutivo();
    // The new mark doubles as the answer of the lookup: still new means that nothing was found.
    if (!movibanco.IsNew()) {
      Read();
      return;
    }
    mensajeInformacion(this, MBOX_OK, movibanco.clase(), "Registro NO encontrado");
    Clear();
  });
}

// The voucher's number is drawn in the save's transaction, so a save that
// fails gives it back.
long MoviBanco_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  return comando([this] {
    bLocal = true;
    // The record takes the window's values before Check looks at it. Answering no below writes
    // nothing to the database, but movibanco keeps those values.
    Update();
    movibanco.Check();
    if (movibanco.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, movibanco.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
      Transaccion transaccion;
      // The number has to be drawn before AddNew so that the voucher is stored with it.
      movibanco.cPoliza::Consecutivo();
      movibanco.AddNew();
      transaccion.Confirma();
    } else {
      if (pregunta(this, MBOX_YES_NO, movibanco.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
        return;
      movibanco.Update();
    }
    // The lines in memory are dropped and the movement is looked up again, so Read shows what was
    // stored, including the numbers drawn during the save.
    cPoliza::MoviPolizas.clear();
    movibanco.Find();
    Read();
    mensajeInformacion(this, MBOX_OK, movibanco.clase(), "Transacción exitosa");
  });
}

long MoviBanco_Window::onCmdCancelar(FXObject*, FXSelector, void*) {
  // A movement without an id has not been stored, so there is nothing to cancel.
  if (movibanco.getMoviBancoID() <= 0) return 1;
  if (pregunta(this, MBOX_YES_NO, "CANCELACIÓN",
               "Esta Usted seguro que desea CANCELAR el movimiento ... ?") != MBOX_CLICKED_YES)
    return 1;
  try {
    movibanco.Cancelar();
  } catch (const std::exception& falla) {
    mensajeAdvertencia(this, MBOX_OK, "Error en Validación", falla.what());
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, movibanco.clase(), "Transacción exitosa");
  return 1;
}

long MoviBanco_Window::onCmdNuevo(FXObject*, FXSelector, void*) {
  Clear();
  // The mark sends the next accept through the branch that adds a movement.
  movibanco.setIsNew(true);
  return 1;
}

long MoviBanco_Window::onCmdPrePoliza(FXObject*, FXSelector, void*) {
  return comando([this] {
    // The template dialog answers through this global. Setting it to 0 first makes leaving without
    // a choice different from choosing, and the current movement is then left alone.
    lprepolizaid = 0;
    {
      PrePoliza_Window plantillas(this);
      ejecutaModal(plantillas);
    }
    if (lprepolizaid <= 0) return;
    movibanco.FindPrepoliza(lprepolizaid);
    const date hoy = today();
    // The template supplies the contents, but the voucher belongs to today and to the user's
    // series, and it is marked as new so that accepting adds it. All this comes before Read, which
    // copies the record into the window.
    movibanco.cPoliza::setFecha(hoy);
    movibanco.cPoliza::setEjercicio(hoy.year());
    movibanco.cPoliza::setPeriodo(hoy.month());
    movibanco.setSerie(serie_user);
    movibanco.setIsNew(true);
    Read();
  });
}

// The close request counts as handled, so captured data is not lost to the window's close button;
// the Cerrar button is the way out.
long MoviBanco_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
