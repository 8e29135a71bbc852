/*
 * Builds the form that edits one movement type and moves its values between the catalog's map, the
 * global record `tipomovimiento` and the window's variables. A picked row is copied into the
 * record and shown by `Read`; `Update` writes the form back, and shared form functions do the
 * saving, finding and deleting. The administration client gets a larger window with a commission
 * group, and the pointer `desglosaIva`, null elsewhere, tells the two layouts apart after
 * construction. The accounts depend on one shared index: table row, drop-down, search button and
 * element of `cuentas` must all agree.
 */
#include "savings/wtipomovimiento.h"

#include <exception>

#include "foundation/campoclave.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/programa.h"
#include "foundation/traza.h"
#include "savings/catalogo_ahorro.h"

// Lives outside the window, so its contents remain after the window closes and are still there at
// the next opening.
cTipoMovimiento tipomovimiento;

namespace {

using T = cTipoMovimiento;

// With `TEXTFIELD_LIMITED` the column count is also the most characters a user can type: one for
// the voucher type, eight for the rate.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// One ledger account of the type as the window shows it, in the order of the
// drop-downs' messages.
struct FilaCuenta {
  const char* etiqueta;
  // Both pointers of a row must name the same account, since `Read` uses the first and `Update`
  // the second for the same drop-down.
  const char* (T::*lee)() const;
  void (T::*escribe)(const char*);
};

// clang-format off
const FilaCuenta kCuentas[] = {
  {"Cta. Deposito:",      &T::getCuentaDeposito,      &T::setCuentaDeposito},
  {"Cta. Retiro:",        &T::getCuentaRetiro,        &T::setCuentaRetiro},
  {"Cta. Int. Pagado:",   &T::getCuentaIntPagado,     &T::setCuentaIntPagado},
  {"Cta. Int. Cobrado:",  &T::getCuentaIntCobrado,    &T::setCuentaIntCobrado},
  {"Cta. IDE:",           &T::getCuentaIvaMovimiento, &T::setCuentaIvaMovimiento},
  {"Cta. ISR:",           &T::getCuentaISR,           &T::setCuentaISR},
  {"Provision ISR:",      &T::getCuentaProvisionISR,  &T::setCuentaProvisionISR},
  {"Cta. Orden Acredor:", &T::getCuentaOrdenAcredor,  &T::setCuentaOrdenAcredor},
  {"Cta. Orden Deudor:",  &T::getCuentaOrdenDeudor,   &T::setCuentaOrdenDeudor},
  // The commission group's, shown by the administration client alone.
  {"Cta. Comision:",      &T::getCuentaComision,      &T::setCuentaComision},
  {"Cta. IVA Comision:",  &T::getCuentaIvaComision,   &T::setCuentaIvaComision},
};
// clang-format on

constexpr size_t kNumCuentas = sizeof kCuentas / sizeof kCuentas[0];
// The accounts shown before the voucher type's row, and those of both
// programs.
constexpr size_t kCuentasAntesDePoliza = 7;
// With eleven rows this is 9: rows 0 to 6 stand before the voucher type, 7 and 8 after it, and 9
// and 10 in the commission group. The subtraction works only while the commission accounts are the
// last two of the table.
constexpr size_t kCuentasDeAmbos = kNumCuentas - 2;

// The record keeps most of its flags as the texts "S" and "N". The results are literals, so the
// pointers stay valid after the call.
const char* siNo(bool valor) { return valor ? "S" : "N"; }

}  // namespace

// clang-format off
FXDEFMAP(TipoMovimiento_Window) TipoMovimiento_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_LISTA,          TipoMovimiento_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_APLICASALDO,    TipoMovimiento_Window::onCmdAplicaSaldo),
  FXMAPFUNCS(SEL_COMMAND, TipoMovimiento_Window::ID_CUENTADEPOSITO, TipoMovimiento_Window::ID_CUENTAIVACOMISION, TipoMovimiento_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoMovimiento_Window::ID_BUSCAR,         TipoMovimiento_Window::ID_CLEAR - 1,         TipoMovimiento_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_CLEAR,          TipoMovimiento_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_FIND,           TipoMovimiento_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_BORRAR,         TipoMovimiento_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoMovimiento_Window::ID_AGREGAR,        TipoMovimiento_Window::onCmdAgregar),
  FXMAPFUNC(SEL_CLOSE,   0,                                        TipoMovimiento_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoMovimiento_Window, FXMDIChild, TipoMovimiento_WindowMap,
            ARRAYNUMBER(TipoMovimiento_WindowMap))

TipoMovimiento_Window::TipoMovimiento_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo Tipo de Movimientos", nullptr, menu, 0, 0, 0, esAdmin() ? 890 : 795,
                 esAdmin() ? 590 : 500) {
  // Buttons refer to these by position: 0 new, 1 find, 2 delete, 3 accept, 4 close. `filaCuenta`
  // uses number 1 as well, so the icons must be loaded before any row is built.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, ok_icon, cerrar_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  fuente = new FXFont(getApp(), "helvica", 8);
  // These four targets are used below by fixed position: 0 key, 1 description, 2 voucher type, 3
  // rate. `importe` appends its own afterwards, so nothing may be added ahead of them.
  for (FXString* valor : {&clave, &descripcion, &poliza, &tasa}) enlaces.push_back(new FXDataTarget(*valor));

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista =
      new FXGroupBox(marco, "Tipo de Movimiento", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_LISTA,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 150);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizClave = new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS);
  new FXLabel(matrizClave, "Tipo de Movimiento:", nullptr, kEtiqueta);
  new CampoClave(matrizClave, 2, enlaces[0], FXDataTarget::ID_VALUE, kCampo);

  auto* datos = new FXGroupBox(centro, "Datos del Tipo de Movimiento",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Two cells to a row. Rows with several controls wrap them in a frame, which counts as one cell
  // and keeps the columns aligned.
  auto* m = new FXMatrix(datos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(m, "Descripción:", nullptr, kEtiqueta);
  new FXTextField(m, 30, enlaces[1], FXDataTarget::ID_VALUE, kCampo);
  auto* celdaSaldo = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // The box reports each click because `Update` saves the text in `saldo`. The other boxes are
  // read when saving and need no handler.
  aplicaSaldo = casilla(celdaSaldo, "   Aplica al Saldo:", ID_APLICASALDO);
  auto* celdaAcepta = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  aceptaDeposito = casilla(celdaAcepta, "   Acepta Depositos:", ID_SINMANEJADOR);
  aceptaRetiro = casilla(celdaAcepta, "    Acepta Retiros:", ID_SINMANEJADOR);
  // Stays null outside the administration client; `Clear`, `Read` and `Update` test it before use.
  if (esAdmin()) desglosaIva = casilla(celdaAcepta, "   Desglosa IVA:", ID_SINMANEJADOR);
  // The rows must be built in rising order across the three places that call `filaCuenta`, because
  // each call appends to `cuentas` and the handlers expect element i to be row i.
  for (size_t i = 0; i < kCuentasAntesDePoliza; ++i) filaCuenta(m, i);
  auto* celdaPoliza = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(celdaPoliza, "Tipo Poliza:", nullptr, kEtiqueta);
  new FXTextField(celdaPoliza, 1, enlaces[2], FXDataTarget::ID_VALUE, kCampo);
  auto* celdaTasa = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(celdaTasa, "Tasa Interes:", nullptr, kEtiqueta);
  new FXTextField(celdaTasa, 8, enlaces[3], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  cuentaOrden = casilla(celdaTasa, "   Maneja Cuentas Orden:", ID_SINMANEJADOR);
  // Rows 7 and 8, the two order accounts, which come after the voucher type and the rate.
  for (size_t i = kCuentasAntesDePoliza; i < kCuentasDeAmbos; ++i) filaCuenta(m, i);
  // Adds rows 9 and 10, so `cuentas` ends with eleven elements here and with nine in the other
  // client.
  if (esAdmin()) construyeComision(m);

  auto* botones = new FXGroupBox(marco, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton);
  // Packed from the bottom: "&Aceptar" stands above "&Cerrar".
  new FXButton(botones, "&Cerrar", iconos[4], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_AGREGAR,
               kBoton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);

  // Every account row has to exist by now, because the vector is filled in one call.
  CuentaElegible::llena(cuentas);
  // The list comes first, then the empty form. `Clear` doesn't touch the record, so the new mark
  // is set separately.
  Load();
  Clear();
  tipomovimiento.setIsNew(true);
  trazaTexto("terminando creacion frm tipomovimiento");
  // FOX creates widgets on the display along with the main window, but this one is added later and
  // has to ask for it itself.
  create();
  setFocus();
  // Slot `kBandera` holds 1 while the window exists; the destructor returns it to 0.
  mdiArray[kBandera] = 1;
}

TipoMovimiento_Window::~TipoMovimiento_Window() {
  mdiArray[kBandera] = 0;
  // Only the widgets are deleted by their parent. Targets, icons and the font were allocated here
  // and shared among widgets or merely pointed to by them, so the window frees them.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete fuente;
}

// Caption, drop-down (read-only, in the small font) and search button.
void TipoMovimiento_Window::filaCuenta(FXMatrix* m, size_t i) {
  new FXLabel(m, kCuentas[i].etiqueta, nullptr, kEtiqueta);
  auto* celda = new FXHorizontalFrame(m, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // The row number is added to the first id of the range, so row 3 sends `ID_CUENTADEPOSITO + 3`;
  // `onCmdCuenta` subtracts it again to get 3.
  auto* desplegado = new FXComboBox(celda, 30, this, ID_CUENTADEPOSITO + static_cast<FXSelector>(i),
                                    COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  desplegado->setNumVisible(10);
  desplegado->setFont(fuente);
  new FXButton(celda, FXString::null, iconos[1], this, ID_BUSCAR + static_cast<FXSelector>(i),
               BUTTON_NORMAL | LAYOUT_CENTER_Y);
  // Appends, without using `i`: the element lands at position i only if the rows before it were
  // already built.
  cuentas.emplace_back(desplegado, CuentaElegible::Ausente::Primera);
}

// The amount and both rates on one row, and the two accounts; whether VAT
// is broken out stands with the other flags.
void TipoMovimiento_Window::construyeComision(FXMatrix* m) {
  new FXLabel(m, "  Cuota Comision:", nullptr, kEtiqueta);
  auto* celda = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // No caption is passed because the label already fills the left cell of the matrix.
  importe(celda, nullptr, comision);
  importe(celda, "% Comision:", porComision);
  importe(celda, "    % IVA Comision:", porIvaComision);
  // The last two rows of the table, continuing the numbering where the constructor's loops
  // stopped.
  for (size_t i = kCuentasDeAmbos; i < kNumCuentas; ++i) filaCuenta(m, i);
}

// The target is stored before the field is made, so the destructor can release it. The field takes
// six typed characters, the decimal point included: "1234.5" fits.
FXTextField* TipoMovimiento_Window::importe(FXComposite* padre, const char* titulo, FXString& valor) {
  enlaces.push_back(new FXDataTarget(valor));
  if (titulo) new FXLabel(padre, titulo, nullptr, kEtiqueta);
  return new FXTextField(padre, 6, enlaces.back(), FXDataTarget::ID_VALUE,
                         kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
}

// The caption is a separate label because a check button puts its own text after the box, and here
// it has to come before.
FXCheckButton* TipoMovimiento_Window::casilla(FXComposite* padre, const char* titulo, FXSelector id) {
  new FXLabel(padre, titulo, nullptr, kEtiqueta);
  return new FXCheckButton(padre, FXString::null, this, id, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
}

// The list is rebuilt from the map in the same order, since `onCmdLista` looks up the row number
// as a key: the first row must be key 0, the second key 1, and so on.
void TipoMovimiento_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTipoMovimiento();
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento)
    lista->appendItem(tipo.getDescTipoMovimiento());
  sinElegir(lista);
}

void TipoMovimiento_Window::Clear() {
  clave = descripcion = poliza = FXString::null;
  saldo = "N";
  // The commission texts are reset in both clients, though only the administration client has
  // fields for them.
  tasa = comision = porComision = porIvaComision = "0";
  for (CuentaElegible& cuenta : cuentas) cuenta.limpia();
  // The last pointer may be null, hence the test inside the loop.
  for (FXCheckButton* c : {aplicaSaldo, aceptaDeposito, aceptaRetiro, cuentaOrden, desglosaIva})
    if (c) c->setCheck(false);
}

// An account the chart doesn't hold shows the chart's first account while
// its value stays as read.
void TipoMovimiento_Window::Read() {
  const T& t = tipomovimiento;
  clave = t.getTipoMovimientoID();
  descripcion = t.getDescTipoMovimiento();
  saldo = t.getAplicaSaldo();
  aplicaSaldo->setCheck(saldo == "S");
  // Runs over the rows that were built, nine or eleven, not over the table, whose last two rows
  // have no drop-down outside the administration client.
  for (size_t i = 0; i < cuentas.size(); ++i) cuentas[i].muestra((t.*kCuentas[i].lee)());
  poliza = t.getTipoPoliza();
  aceptaDeposito->setCheck(FXString(t.getAceptaDeposito()) == "S");
  aceptaRetiro->setCheck(FXString(t.getAceptaRetiro()) == "S");
  tasa = textoReal(t.getTasaInteres());
  cuentaOrden->setCheck(FXString(t.getCuentaOrden()) == "S");
  // Read in either client; without the commission group these texts simply aren't shown or written
  // back.
  comision = importeEditable(t.getComision());
  porComision = textoReal(t.getPorComision());
  porIvaComision = textoReal(t.getPorIvaComision());
  // This flag is a number, 1 for yes, unlike the "S" and "N" of the others.
  if (desglosaIva) desglosaIva->setCheck(t.getDesglosaIva() == 1);
}

void TipoMovimiento_Window::Update() {
  T& t = tipomovimiento;
  t.setTipoMovimientoID(clave.text());
  t.setDescTipoMovimiento(descripcion.text());
  t.setAplicaSaldo(saldo.text());
  // Follows the number of drop-downs, so accounts without one keep the code the record already
  // holds.
  for (size_t i = 0; i < cuentas.size(); ++i) (t.*kCuentas[i].escribe)(cuentas[i].codigo().text());
  t.setTipoPoliza(poliza.text());
  t.setAceptaDeposito(siNo(aceptaDeposito->getCheck()));
  t.setAceptaRetiro(siNo(aceptaRetiro->getCheck()));
  t.setTasaInteres(numeroCapturado(tasa, "Tasa Interes").aReal());
  t.setCuentaOrden(siNo(cuentaOrden->getCheck()));
  // Outside the administration client the update ends here. The commission amount, both rates and
  // the VAT flag keep what the record held, so saving a type there doesn't reset values its user
  // can't see.
  if (!desglosaIva) return;
  t.setComision(montoCapturado(comision, "Cuota Comision"));
  t.setPorComision(numeroCapturado(porComision, "% Comision").aReal());
  t.setPorIvaComision(numeroCapturado(porIvaComision, "% IVA Comision").aReal());
  t.setDesglosaIva(desglosaIva->getCheck() ? 1 : 0);
}

// Passes on the typed key and nothing else; the rest of the record doesn't change until `Update`
// or a lookup fills it.
void TipoMovimiento_Window::tomaClave() { tipomovimiento.setTipoMovimientoID(clave.text()); }

void TipoMovimiento_Window::muestraRegistro() {
  // The position is searched by key, since a reload may have moved the type to another row. A
  // negative result, or one past the end of the list, leaves the selection as it is.
  const int fila = Catalogo::PosicionTipoMovimiento(tipomovimiento.getTipoMovimientoID());
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long TipoMovimiento_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tipomovimiento.setIsNew(true);
  return 1;
}

long TipoMovimiento_Window::onCmdFind(FXObject*, FXSelector, void*) {
  buscaDelFormulario(this, *this, tipomovimiento);
  return 1;
}

long TipoMovimiento_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  borraDelFormulario(this, *this, tipomovimiento);
  return 1;
}

long TipoMovimiento_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  guardaDelFormulario(this, *this, tipomovimiento);
  return 1;
}

long TipoMovimiento_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const auto fila = Catalogo::TipoMovimiento.find(lista->getCurrentItem());
  // Also covers an empty selection, where the list returns -1 and no entry matches.
  if (fila == Catalogo::TipoMovimiento.end()) return 1;
  // The record becomes a copy, so the catalog's entry keeps its values while the user edits.
  tipomovimiento = fila->second;
  Read();
  // A type just taken from the list counts as unchanged.
  tipomovimiento.setDataChanged(false);
  return 1;
}

long TipoMovimiento_Window::onCmdAplicaSaldo(FXObject*, FXSelector, void*) {
  // Keeps the text in step with the box; without it `Update` would save the value last read or
  // cleared.
  saldo = siNo(aplicaSaldo->getCheck());
  return 1;
}

long TipoMovimiento_Window::onCmdCuenta(FXObject*, FXSelector sel, void*) {
  // Depends on the ids being consecutive and in table order, from the deposit account to the VAT
  // on commission: index 0 to 10, or 0 to 8 when the commission rows aren't built.
  cuentas[FXSELID(sel) - ID_CUENTADEPOSITO].tomaDeLista();
  return 1;
}

long TipoMovimiento_Window::onCmdBuscar(FXObject*, FXSelector sel, void*) {
  // The same subtraction with the base of the search buttons, so a button and the drop-down beside
  // it reach the same element.
  cuentas[FXSELID(sel) - ID_BUSCAR].busca(this);
  return 1;
}

long TipoMovimiento_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
