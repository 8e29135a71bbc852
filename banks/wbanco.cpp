/*
 * Runs the window that lists, edits and deletes bank accounts. Values move between three places:
 * the catalog's map, the global record banco, and the strings bound to the fields on screen. Read
 * copies the record to the strings and Update copies them back, so handlers that change the record
 * call Read to show it. Load refills the map and the list together in the same order, because a
 * row's position in the list is used as its key in the map.
 */
#include "banks/wbanco.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "banks/catalogo_bancos.h"
#include "catalog/wcodigos.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/ventanacatalogo.h"
#include "foundation/ventanamdi.h"
#include "foundation/wcalendar.h"

// One record for the program and not one per window, so it keeps its values after the window is
// closed.
cBanco banco;

namespace {

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
// TEXTFIELD_LIMITED makes FOX stop typing at the field's number of columns; Update checks the main
// texts again by length.
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
// The window's place in mdiArray: 1 from the end of the constructor until the destructor.
constexpr int kBandera = 2;

}  // namespace

// clang-format off
FXDEFMAP(Banco_Window) Banco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_ACEPTAR,    Banco_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_BUSCAR,     Banco_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_NUEVO,      Banco_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_BORRAR,     Banco_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_LISTA,      Banco_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_CUENTA,     Banco_Window::onCmdCuenta),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_CALENDARIO, Banco_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, Banco_Window::ID_BUSQUEDA,   Banco_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_CLOSE,   0,                           Banco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Banco_Window, FXMDIChild, Banco_WindowMap, ARRAYNUMBER(Banco_WindowMap))

Banco_Window::Banco_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo de Bancos", nullptr, menu, 0, 0, 0, 805, 380) {
  FXApp* app = getApp();
  // The order matters: icons 5 and 6 are used by number for the calendar and search buttons below,
  // and comandosDeCatalogo receives the whole array.
  const char** imagenes[] = {nuevo_icon, find_icon,  borrar_icon, cerrar_icon,
                             ok_icon,    calendario, buscar_icon};
  for (int i = 0; i < 7; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);
  letra = new FXFont(app, "helvica", 8, FXFont::Normal);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  lista = listaDeCatalogo(marco, "Banco", this, 215);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL);
  auto* cajaClave =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizClave = new FXMatrix(cajaClave, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(matrizClave, "Cuenta:", 15, TEXTFIELD_ENTER_ONLY, noCuenta);
  auto* cajaDatos =
      new FXGroupBox(centro, "Datos de la Banco", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(cajaDatos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  campo(matriz, "Banco:", 25, 0, nombreBanco);
  new FXLabel(matriz, "Fecha Inic.:", nullptr, kEtiqueta);
  auto* filaFecha = new FXHorizontalFrame(matriz, LAYOUT_FILL_ROW, 0, 0, 0, 0, 0, 0, 0, 0);
  // campo() has taken binders 0 and 1 by now. Filling number 2 by hand before its next call makes
  // the balances take 3, 4 and 5 and the series 6, which leaves 7 for the cheque number.
  enlaces[2] = new FXDataTarget(fechaInicio);
  fecha = new cFecha(this, filaFecha, 10, enlaces[2], FXDataTarget::ID_VALUE,
                     TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  new FXButton(filaFecha, FXString::null, iconos[5], this, ID_CALENDARIO, FRAME_RAISED | FRAME_THICK);
  campo(matriz, "Saldo Inic. :", 20, TEXTFIELD_REAL | JUSTIFY_RIGHT, saldoInicial);
  // Shown but not editable, and Update does not copy it to the record.
  campo(matriz, "Saldo Act. :", 20, JUSTIFY_RIGHT, saldoActual)->disable();
  campo(matriz, "Saldo Pen. :", 20, TEXTFIELD_REAL | JUSTIFY_RIGHT, saldoPen);
  new FXLabel(matriz, "Cta. Contable:", nullptr, kEtiqueta);
  auto* filaCuenta = new FXHorizontalFrame(matriz, LAYOUT_FILL_ROW, 0, 0, 0, 0, 0, 0, 0, 0);
  cuentas = new FXComboBox(filaCuenta, 45, this, ID_CUENTA, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cuentas->setNumVisible(10);
  cuentas->setFont(letra);
  // Added in the map's order, since onCmdCuenta uses the chosen position as the map's key. This
  // needs keys that run from 0 without gaps.
  for (const auto& [clave, c] : Catalogo::Catalogo_Ctas)
    cuentas->appendItem(FXStringFormat("%.18s  %.29s", c.getCuentaID(), c.getCuentaNombre()));
  new FXButton(filaCuenta, FXString::null, iconos[6], this, ID_BUSQUEDA, FRAME_RAISED | FRAME_THICK);
  campo(matriz, "Serie:", 2, 0, serie);
  new FXLabel(matriz, "No. Cheque", nullptr, kEtiqueta);
  enlaces[7] = new FXDataTarget(noCheque);
  (new FXTextField(matriz, 10, enlaces[7], FXDataTarget::ID_VALUE,
                   kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT))
      ->setNumColumns(10);

  comandosDeCatalogo(marco, this, iconos);

  // Both need the widgets made above: Load fills the list and Clear resets the combo box of
  // accounts.
  Load();
  Clear();
  // Nothing has been looked up yet, so the record starts as a new account.
  banco.setIsNew(true);
  std::printf("terminando creacion frm banco\n");
  creceAlContenido(*this);
  // FOX's create() also creates the child widgets, so it is called once they have all been built.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

Banco_Window::~Banco_Window() {
  mdiArray[kBandera] = 0;
  // FOX frees the child widgets with the window, but binders, icons and the font are not children
  // and have to be deleted here.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete letra;
}

// The typed values are bound to their fields; the eight binders are kept
// in field order.
FXTextField* Banco_Window::campo(FXMatrix* matriz, const char* etiqueta, int columnas, FXuint opciones,
                                 FXString& valor) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  // Takes the first binder still null, so the array has to start out all null and the order of the
  // calls decides the numbers. One must be free: with none left, find would return the end, which
  // cannot be dereferenced.
  FXDataTarget*& enlace = *std::find(std::begin(enlaces), std::end(enlaces), nullptr);
  enlace = new FXDataTarget(valor);
  auto* texto = new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE, kCampo | opciones);
  texto->setNumColumns(columnas);
  return texto;
}

// The map's keys are the rows' positions in the server's order, so adding the items in key order
// makes list row and key the same number.
void Banco_Window::Load() {
  lista->clearItems();
  Catalogo::LoadBancos();
  for (const auto& [clave, b] : Catalogo::Bancos)
    lista->appendItem(FXStringFormat("%s %s", b.getNo_Cuenta(), b.getBanco()));
}

// Empties the values on screen only; the record banco is not touched. An index of -1 leaves the
// combo box without a choice.
void Banco_Window::Clear() {
  noCuenta = nombreBanco = fechaInicio = saldoInicial = saldoActual = saldoPen = serie = cuentaContable = "";
  noCheque = 0;
  cuentas->setCurrentItem(-1);
}

void Banco_Window::muestraCuentaContable() {
  // FOX accepts only the index of an existing item or -1, so nothing is selected while the list is
  // empty.
  if (cuentas->getNumItems() > 0) cuentas->setCurrentItem(FindCuenta(cuentaContable.text()));
}

void Banco_Window::Read() {
  noCuenta = banco.getNo_Cuenta();
  nombreBanco = banco.getBanco();
  const date inicio = banco.getFecha_Inicio();
  // Day, month and year without leading zeros, as in 5/3/2020 for the fifth of March, the same
  // pattern the calendar button uses.
  fechaInicio = FXStringFormat("%d/%d/%d", inicio.day(), inicio.month(), inicio.year());
  // The two balances that can be typed use the form that montoCapturado reads back on saving; the
  // current balance is for display only.
  saldoInicial = importeEditable(banco.getSaldo_Inicial());
  saldoActual = dinero(banco.getSaldo_Actual());
  saldoPen = importeEditable(banco.getSaldo_Pen());
  cuentaContable = banco.getCuentaID();
  // Has to follow the line above, as it selects the combo box item from cuentaContable.
  muestraCuentaContable();
  serie = banco.getSerie();
  noCheque = banco.getNoCheque();
}

// Typed texts longer than their column are refused, never cut.
void Banco_Window::Update() {
  // The three lengths are checked before the first setter runs, so a text that is too long leaves
  // the record as it was.
  revisaCaptura(noCuenta.text(), 15, "La cuenta");
  revisaCaptura(nombreBanco.text(), 25, "El banco");
  revisaCaptura(serie.text(), 2, "La serie");
  banco.setNo_Cuenta(noCuenta.text());
  banco.setBanco(nombreBanco.text());
  banco.setFecha_Inicio(fechaCapturada(fechaInicio));
  banco.setSaldo_Inicial(montoCapturado(saldoInicial, "Saldo Inic."));
  banco.setSaldo_Pen(montoCapturado(saldoPen, "Saldo Pen."));
  // Taken from the string that the combo box and the account search keep up to date, not from the
  // text shown in the combo box, which also holds the account's name.
  banco.setCuentaID(cuentaContable.text());
  banco.setSerie(serie.text());
  banco.setNoCheque(noCheque);
}

// The key of the matching account is also its row in the list. Without a match the selection stays
// as it was.
void Banco_Window::muestraFila(const char* cuenta) {
  for (const auto& [clave, b] : Catalogo::Bancos)
    if (FXString(b.getNo_Cuenta()) == cuenta) {
      lista->setCurrentItem(clave);
      return;
    }
}

long Banco_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  banco.setIsNew(true);
  return 1;
}

long Banco_Window::onCmdFind(FXObject*, FXSelector, void*) {
  banco.setNo_Cuenta(noCuenta.text());
  banco.Find();
  // An empty account number counts as not found too.
  if (banco.IsNew() || !*banco.getNo_Cuenta()) {
    mensajeInformacion(this, MBOX_OK, banco.clase(), "Registro NO encontrado");
    Clear();
    return 1;
  }
  Read();
  muestraFila(banco.getNo_Cuenta());
  return 1;
}

long Banco_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // Errors from the checks or the server are caught here and reported to the user, so none leaves
  // the message handler.
  try {
    Update();
    // On a false answer the handler ends without reading the record again, and the fields keep
    // what was typed.
    if (!guardaEnCatalogo(
            this, lista, banco, [this] { Load(); }, [this] { muestraFila(banco.getNo_Cuenta()); }))
      return 1;
    // The current balance is the server's.
    banco.Find();
    Read();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Banco_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The number in the field decides which account is deleted, not the row selected in the list.
    banco.setNo_Cuenta(noCuenta.text());
    borraDeCatalogo(
        this, banco, [this] { Read(); }, [this] { Clear(); }, [this] { Load(); });
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Banco_Window::onCmdLista(FXObject*, FXSelector, void*) {
  // With no row selected the list answers -1, which is no key of the map, so nothing happens.
  const auto fila = Catalogo::Bancos.find(lista->getCurrentItem());
  if (fila == Catalogo::Bancos.end()) return 1;
  // A copy, so editing the record does not alter the catalog's row.
  banco = fila->second;
  Read();
  // The record has just been taken from the catalog, so it does not count as edited.
  banco.setDataChanged(false);
  return 1;
}

long Banco_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  // The position in the combo box serves as the map's key; without a match the account chosen
  // before is kept.
  const auto fila = Catalogo::Catalogo_Ctas.find(cuentas->getCurrentItem());
  if (fila != Catalogo::Catalogo_Ctas.end()) cuentaContable = fila->second.getCuentaID();
  return 1;
}

long Banco_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha, "%d/%d/%d");
  // Update reads the bound string and not the widget, so the chosen date is copied into it.
  fechaInicio = fecha->getText();
  return 1;
}

long Banco_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  // The present account is passed in and the answer replaces it; the combo box is then set to
  // match.
  cuentaContable = eligeCuenta(this, cuentaContable);
  muestraCuentaContable();
  return 1;
}

// In FOX an answer of 1 means that the message has been handled; nothing else is done here.
long Banco_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
