/*
 * Builds and runs the MDI window where loan types are listed, edited, saved, searched for and
 * deleted. Choosing a list row assigns the cached type to the global tipoprestamo, Read spreads
 * that record over the members bound to the widgets, and Update gathers them back into it; the
 * buttons hand window and record to shared form helpers. The ledger accounts are driven by the
 * table kCuentas, whose row number is also the index into cuentas, so building, messages, Read and
 * Update share one order. Drop-downs must be filled before Clear or Read positions them.
 */
#include "loans/wtipoprestamo.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "catalog/catalogo.h"
#include "foundation/campoclave.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/programa.h"
#include "foundation/traza.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"

// The record being edited. It is one global object, so its contents outlive the window, and the
// constructor has to mark it new again each time.
cTipoPrestamo tipoprestamo;

namespace {

// TEXTFIELD_LIMITED makes the column count a limit on what can be typed as well as a width: a
// field built with 3 columns takes at most 3 characters.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// The values index the array hojas in construyeCuentas, so the two must keep the same order.
enum Pestana { Activo, Pasivo, Resultados, Orden };

// The tabs' grids are tight: the window is only 450 pixels high.
FXMatrix* grilla(FXComposite* padre, int columnas) {
  // The last two arguments are the gaps between columns (4) and rows (1); the eight zeros before
  // them are position, size and padding. With MATRIX_BY_COLUMNS the children fill the rows in
  // order of creation, so leaving out one label shifts every cell after it.
  return new FXMatrix(padre, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1);
}

// One ledger account of the type as the window shows it: where, under which
// caption, which field of the record, the drop-down's message and its search
// button's; the administration client's caption where it names the account
// otherwise.
struct FilaCuenta {
  // Picks the tab through hojas[pestana].
  Pestana pestana;
  // A caption with a colon shares a row with its drop-down; one without gets a row of its own.
  const char* etiqueta;
  // Getter and setter of the same field, as pointers to members: Read calls this one and Update
  // the next, so a mismatched pair would move an account to another field on saving.
  const char* (cTipoPrestamo::*lee)() const;
  void (cTipoPrestamo::*escribe)(const char*);
  // Must lie within one of the ranges the message map sends to onCmdCuenta, and be unique in the
  // table, because filaDe stops at the first match.
  FXSelector id;
  // Likewise unique, and within a range that the map sends to onCmdBuscar.
  FXSelector buscar;
  // Rows that leave it out get null and keep the ordinary caption in both clients. It is looked at
  // just for captions with a colon.
  const char* etiquetaAdmin = nullptr;
};

using T = cTipoPrestamo;
// The two runs of search button messages.
constexpr FXSelector P1 = TipoPrestamo_Window::ID_BUSCAR_PRIMERO;
// The offsets follow the messages and not the order of the rows: the table uses P1 + 0 to P1 + 14
// and P2 + 0 to P2 + 10, each once. The map ends the first run just before
// ID_ORDENDEUDORNORMALBONIFICADO and the second just before ID_SINMANEJADOR, so a longer run needs
// room there.
constexpr FXSelector P2 = TipoPrestamo_Window::ID_BUSCAR_SEGUNDO;

// clang-format off
const FilaCuenta kCuentas[] = {
  {Activo,     "Activo:",           &T::getCuentaActivo,              &T::setCuentaActivo,              TipoPrestamo_Window::ID_CUENTAACTIVO,                 P1 + 0},
  {Activo,     "Activo Vencida:",   &T::getCuentaActivoVencida,       &T::setCuentaActivoVencida,       TipoPrestamo_Window::ID_CUENTAACTIVOVENCIDA,          P1 + 1},
  {Activo,     "Normal Venc.:",     &T::getCuentaIntNormalVencida,    &T::setCuentaIntNormalVencida,    TipoPrestamo_Window::ID_CUENTAINTNORMALVENCIDA,       P1 + 3},
  {Activo,     "Cuenta ISR:",       &T::getCuentaRiesgoCred,          &T::setCuentaRiesgoCred,          TipoPrestamo_Window::ID_CUENTARIESGOCRED,             P1 + 8},
  {Activo,     "Int. Devengado:",   &T::getCuentaIntDevNoCobres,      &T::setCuentaIntDevNoCobres,      TipoPrestamo_Window::ID_CUENTAINTDEVNOCOBRES,         P1 + 11},
  {Pasivo,     "Cta. de IVA:",      &T::getCuentaIva,                 &T::setCuentaIva,                 TipoPrestamo_Window::ID_CUENTAIVA,                    P1 + 7},
  {Pasivo,     "Fondo Recup:",      &T::getCuentaFondoRecuperacion,   &T::setCuentaFondoRecuperacion,   TipoPrestamo_Window::ID_CUENTAFONDORECUPERACION,      P2 + 2, "Gastos de Cobranza:"},
  {Pasivo,     "Gtos. Adms.:",      &T::getCuentaGtosAdm,             &T::setCuentaGtosAdm,             TipoPrestamo_Window::ID_CUENTAGTOSADM,                P2 + 3, "Gtos. de Otorgamiento.:"},
  {Pasivo,     "Provision IVA:",    &T::getCuentaProvisionIVA,        &T::setCuentaProvisionIVA,        TipoPrestamo_Window::ID_CUENTAPROVISIONIVA,           P2 + 10},
  {Pasivo,     "Aval Acredor:",     &T::getCuentaOrdenAvalAcredor,    &T::setCuentaOrdenAvalAcredor,    TipoPrestamo_Window::ID_CUENTAORDENAVALACREDOR,       P2 + 7},
  {Pasivo,     "Garantia Deudor:",  &T::getCuentaGarantiaDeudor,      &T::setCuentaGarantiaDeudor,      TipoPrestamo_Window::ID_CUENTAGARANTIADEUDOR,         P2 + 8},
  {Pasivo,     "Garantia Acredor:", &T::getCuentaGarantiaAcredor,     &T::setCuentaGarantiaAcredor,     TipoPrestamo_Window::ID_CUENTAGARANTIAACREDOR,        P2 + 9},
  {Resultados, "Int. Normal:",      &T::getCuentaIntNormal,           &T::setCuentaIntNormal,           TipoPrestamo_Window::ID_CUENTAINTNORMAL,              P1 + 2},
  {Resultados, "Norm. No Cob.:",    &T::getCuentaIntNormalNocob,      &T::setCuentaIntNormalNocob,      TipoPrestamo_Window::ID_CUENTAINTNORMALNOCOB,         P1 + 4},
  {Resultados, "Int. Moratorio:",   &T::getCuentaIntMora,             &T::setCuentaIntMora,             TipoPrestamo_Window::ID_CUENTAINTMORA,                P1 + 5},
  {Resultados, "Moratorio Venc.:",  &T::getCuentaIntMoraVencida,      &T::setCuentaIntMoraVencida,      TipoPrestamo_Window::ID_CUENTAINTMORAVENCIDA,         P1 + 6},
  {Resultados, "Riesgo Cred.:",     &T::getCuentaRiesgoCredRes,       &T::setCuentaRiesgoCredRes,       TipoPrestamo_Window::ID_CUENTARIESGOCREDRES,          P1 + 12},
  {Resultados, "Int. Norm. Venc.:", &T::getCuentaIntNormalResVencida, &T::setCuentaIntNormalResVencida, TipoPrestamo_Window::ID_CUENTAINTNORMALRESVENCIDA,    P2 + 4},
  {Resultados, "Int. Norm. Vig.:",  &T::getCuentaIntNormalResVigente, &T::setCuentaIntNormalResVigente, TipoPrestamo_Window::ID_CUENTAINTNORMALRESVIGENTE,    P2 + 6},
  {Orden,      "Aval Deudor:",      &T::getCuentaOrdenAval,           &T::setCuentaOrdenAval,           TipoPrestamo_Window::ID_CUENTAORDENAVAL,              P1 + 9},
  {Orden,      "Orden Interes:",    &T::getCuentaOrdenInteres,        &T::setCuentaOrdenInteres,        TipoPrestamo_Window::ID_CUENTAORDENINTERES,           P1 + 10},
  {Orden, "Orden Deudor Moratorio Bonificado",  &T::getCuentaIntMoraNoCobAct,       &T::setCuentaIntMoraNoCobAct,       TipoPrestamo_Window::ID_CUENTAINTMORANOCOBACT,        P1 + 13},
  {Orden, "Orden Acredor Moratorio Bonificado", &T::getCuentaIntMoraDevNoCobRes,    &T::setCuentaIntMoraDevNoCobRes,    TipoPrestamo_Window::ID_CUENTAINTMORADEVNOCOBRES,     P1 + 14},
  {Orden, "Orden Deudor Normal Bonificado",     &T::getOrdenDeudorNormalBonificado,  &T::setOrdenDeudorNormalBonificado,  TipoPrestamo_Window::ID_ORDENDEUDORNORMALBONIFICADO,  P2 + 0},
  {Orden, "Orden Acredor Normal Bonificado",    &T::getOrdenAcredorNormalBonificado, &T::setOrdenAcredorNormalBonificado, TipoPrestamo_Window::ID_ORDENACREDORNORMALBONIFICADO, P2 + 1},
  {Orden, "Orden Interes Acreedor",             &T::getOrdenInteresAcreedor,         &T::setOrdenInteresAcreedor,         TipoPrestamo_Window::ID_ORDENINTERESACREEDOR,         P2 + 5},
  // Only the administration client shows the rows from here on.
  {Pasivo,     "Comision:",         &T::getCuentaComision,            &T::setCuentaComision,            TipoPrestamo_Window::ID_CUENTACOMISION,               TipoPrestamo_Window::ID_BUSCARCOMISION},
  {Pasivo,     "IVA Comision:",     &T::getCuentaIvaComision,         &T::setCuentaIvaComision,         TipoPrestamo_Window::ID_CUENTAIVACOMISION,            TipoPrestamo_Window::ID_BUSCARIVACOMISION},
};
// clang-format on

constexpr size_t kNumCuentas = sizeof kCuentas / sizeof kCuentas[0];
// The table has 28 rows, so this is 26. It works only while the two administration rows stand
// last: a row for both clients has to go in before them, or the wrong one would be cut off.
constexpr size_t kCuentasDeAmbos = kNumCuentas - 2;

// The amortization methods a type can build its tables with, as the record
// keeps them and as the window names them.
struct Metodo {
  // The value written to the record by Update and looked up by FindMetodo.
  const char* clave;
  const char* nombre;
};
// The order is that of the drop-down, so a position leads straight back to its key: position 1 is
// "I". Clear selects position 0, which makes "F" the choice for a new type; reordering the entries
// changes that default.
const Metodo kMetodos[] = {{"F", "Pagos fijos"}, {"I", "Saldos insolutos"}, {"G", "Saldos globales"}};
constexpr int kNumMetodos = sizeof kMetodos / sizeof kMetodos[0];

// The account row whose drop-down or search button sends a message, or
// kNumCuentas when none does.
size_t filaDe(FXSelector FilaCuenta::*mensaje, FXSelector id) {
  // The pointer to member lets one search serve both the drop-downs (id) and the search buttons
  // (buscar). For example, buscar with P2 + 3 stops at row 7, "Gtos. Adms.:".
  size_t i = 0;
  while (i < kNumCuentas && kCuentas[i].*mensaje != id) ++i;
  // Without a match this is 28, which is never below cuentas.size(), so the handlers' bound check
  // drops the message.
  return i;
}

}  // namespace

// clang-format off
FXDEFMAP(TipoPrestamo_Window) TipoPrestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_AGREGAR,                     TipoPrestamo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_FIND,                        TipoPrestamo_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_CLEAR,                       TipoPrestamo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_BORRAR,                      TipoPrestamo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_TIPOPRESTAMO,                TipoPrestamo_Window::onCmdTipoPrestamo),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_CUENTAACTIVO,                TipoPrestamo_Window::ID_CUENTAPROVISIONIVA,              TipoPrestamo_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_ORDENDEUDORNORMALBONIFICADO, TipoPrestamo_Window::ID_ORDENACREDORNORMALBONIFICADO,    TipoPrestamo_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_CUENTACOMISION,              TipoPrestamo_Window::ID_CUENTAIVACOMISION,               TipoPrestamo_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_BUSCARCOMISION,              TipoPrestamo_Window::ID_BUSCARIVACOMISION,               TipoPrestamo_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_PANEL,                       TipoPrestamo_Window::onCmdPanel),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_TIPOMOVIMIENTO,              TipoPrestamo_Window::onCmdTipoMovimiento),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_BUSCAR_PRIMERO,              TipoPrestamo_Window::ID_ORDENDEUDORNORMALBONIFICADO - 1, TipoPrestamo_Window::onCmdBuscar),
  FXMAPFUNCS(SEL_COMMAND, TipoPrestamo_Window::ID_BUSCAR_SEGUNDO,              TipoPrestamo_Window::ID_SINMANEJADOR - 1,                TipoPrestamo_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND, TipoPrestamo_Window::ID_APLICAIVA,                   TipoPrestamo_Window::onCmdAplicaIva),
  FXMAPFUNC(SEL_CLOSE,   0,                                                   TipoPrestamo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoPrestamo_Window, FXMDIChild, TipoPrestamo_WindowMap, ARRAYNUMBER(TipoPrestamo_WindowMap))

TipoPrestamo_Window::TipoPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo Tipo de Prestamos", nullptr, menu, 0, 20, 20, 815, esAdmin() ? 480 : 450) {
  // Used by position further on: 0 to 4 are the icons of the buttons from Nuevo to Aceptar, and 1
  // also serves as the magnifier of the account rows.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  // Has to exist before the tabs are built, because construyeGenerales and construyeCuentas give
  // it to their drop-downs.
  fuente = new FXFont(getApp(), "helvica", 8);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista =
      new FXGroupBox(marco, "Tipo de Prestamos", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // The list reports to onCmdTipoPrestamo, which uses the current row number as the key into the
  // cache.
  lista = new FXList(marcoLista, this, ID_TIPOPRESTAMO,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 200);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizClave = new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS);
  new FXLabel(matrizClave, "Clave:", nullptr, kEtiqueta);
  new CampoClave(matrizClave, 3, enlaza(clave), FXDataTarget::ID_VALUE, kCampo);
  // Needed before the first call of pestana(), which hangs its tabs on this book.
  pestanas = new FXTabBook(centro, this, ID_PANEL, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXMatrix* generales = pestana("&Generales", 2);
  construyeGenerales(generales);
  if (esAdmin()) {
    // pestana() returns the grid inside the page, so the grid's parent is the page itself, and the
    // new four-column grid is stacked below the general fields.
    construyeIva(grilla(static_cast<FXComposite*>(generales->getParent()), 4));
    // One caption and one field a row: the tab is narrow.
    FXMatrix* parametros = pestana("&Parametros", 2);
    construyeLimites(parametros);
    construyeComision(parametros);
  } else {
    // With four columns, two caption and field pairs fit side by side under the general fields.
    construyeLimites(grilla(static_cast<FXComposite*>(generales->getParent()), 4));
  }
  // Comes after the other tabs because tabs appear in the order they are created.
  construyeCuentas();

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton);
  new FXButton(botones, "&Aceptar", iconos[4], this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);

  trazaTexto("llegando aqui ....");
  // The order matters: the drop-downs get their entries first, since Clear then selects entry 0 of
  // the methods and takes the selection off the others.
  llenaDesplegables();
  Clear();
  Load();
  // Clear empties the window's members and not the record, so the record is told separately that
  // the form now stands for a new type.
  tipoprestamo.setIsNew(true);
  trazaTexto("terminando creacion frm tipoprestamo");
  // Creates the on-screen resources of the window and of the children built so far, so it has to
  // follow the construction of the widgets.
  create();
  setFocus();
  // Raised at the end, once the window is complete, and lowered by the destructor.
  mdiArray[kBandera] = 1;
}

TipoPrestamo_Window::~TipoPrestamo_Window() {
  mdiArray[kBandera] = 0;
  // Data targets, icons and the font are not child windows, so FOX does not delete them along with
  // the window; the widgets themselves go with the base class.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete fuente;
}

// FXTabBook takes its children in pairs, a tab item followed by its page, so these two must be
// created one right after the other. The grid is returned, and a caller that wants the page asks
// for its parent.
FXMatrix* TipoPrestamo_Window::pestana(const char* titulo, int columnas) {
  new FXTabItem(pestanas, titulo);
  auto* hoja = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2,
                                   4, 4, 0, 6);
  return grilla(hoja, columnas);
}

// A null titulo adds no label, which lets the caller place the caption after the field, as
// construyeLimites does.
FXTextField* TipoPrestamo_Window::campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo,
                                        FXDataTarget* enlace) {
  if (titulo) new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  // The field talks to the data target and not to the window: typing changes the bound member
  // without a handler, and a value assigned to the member shows up in the field.
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE, kCampo | tipo);
}

FXComboBox* TipoPrestamo_Window::desplegable(FXComposite* padre, int visibles, FXSelector id) {
  // COMBOBOX_STATIC forbids typing, so the choice is one of the listed entries or none.
  auto* desplegado =
      new FXComboBox(padre, 30, this, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  desplegado->setNumVisible(visibles);
  return desplegado;
}

void TipoPrestamo_Window::construyeGenerales(FXMatrix* m) {
  campo(m, "Descripción:", 30, 0, enlaza(descripcion));
  campo(m, "Tantos:", 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(tantos));
  // Rates and amounts are bound to texts, and become numbers in Update through numeroCapturado or
  // montoCapturado.
  campo(m, "Tasa Int. Normal:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(tasaNormal));
  campo(m, "Tasa Int. Moratorio:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(tasaMora));
  new FXLabel(m, "Mov. Garantía:", nullptr, kEtiqueta);
  // This drop-down has a handler that notes the key at once. The ones below send ID_SINMANEJADOR,
  // which has no entry of its own in the message map, and are read when Update runs.
  movimiento = desplegable(m, 10, ID_TIPOMOVIMIENTO);
  movimiento->setFont(fuente);
  new FXLabel(m, "Calculo Normal de Default:", nullptr, kEtiqueta);
  calculoNormal = desplegable(m, 5, ID_SINMANEJADOR);
  new FXLabel(m, "Calculo Morat. de Default:", nullptr, kEtiqueta);
  calculoMora = desplegable(m, 5, ID_SINMANEJADOR);
  new FXLabel(m, "Finalidad de Default:", nullptr, kEtiqueta);
  finalidad = desplegable(m, 5, ID_SINMANEJADOR);
  new FXLabel(m, "Método de Amortización:", nullptr, kEtiqueta);
  metodo = desplegable(m, kNumMetodos, ID_SINMANEJADOR);
  // Added in the order of kMetodos, because Update uses the position as an index into it.
  for (const Metodo& opcion : kMetodos) metodo->appendItem(opcion.nombre);
}

void TipoPrestamo_Window::construyeLimites(FXMatrix* limites) {
  if (esAdmin()) {
    campo(limites, "Dias para traspasar a Vencida:", 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT,
          enlaza(diasVencida));
  } else {
    // Here the field comes before its caption. Field, caption and the two cells of construyeIva
    // fill the first row of four exactly, so the pairs that follow fall two to a row: maximum
    // amount with maximum term, and so on.
    campo(limites, nullptr, 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(diasVencida));
    new FXLabel(limites, "Dias para traspasar a Vencida", nullptr, kEtiqueta);
    construyeIva(limites);
  }
  campo(limites, "Monto Maximo:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(montoMaximo));
  campo(limites, "Plazo Maximo:", 5, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(plazoMaximo));
  campo(limites, "Monto Minimo:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(montoMinimo));
  campo(limites, "Avales Minimos:", 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(avalesMinimos));
  campo(limites, "Periodo Default:", 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(periodo));
  new FXLabel(limites, "Estatus:", nullptr, kEtiqueta);
  estatus = new FXCheckButton(limites, FXString::null, this, ID_SINMANEJADOR);
}

// Called once per window, by the constructor in the administration client and by construyeLimites
// otherwise. Read uses the box without a null test, so both paths must keep building it.
void TipoPrestamo_Window::construyeIva(FXMatrix* m) {
  new FXLabel(m, "Aplica IVA:", nullptr, kEtiqueta);
  aplicaIva = new FXCheckButton(m, FXString::null, this, ID_APLICAIVA);
}

// Built just for the administration client. Elsewhere prestamoGrupal has no widget, hence the null
// tests in Clear, Read and Update, while the members bound here still travel through Read and
// Update unseen.
void TipoPrestamo_Window::construyeComision(FXMatrix* m) {
  new FXLabel(m, "Prestamo Grupal:", nullptr, kEtiqueta);
  prestamoGrupal = new FXCheckButton(m, FXString::null, this, ID_SINMANEJADOR);
  campo(m, "Comision:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(comision));
  campo(m, "IVA Comision:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(ivaComision));
  campo(m, "Reciprocidad:", 10, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(reciprocidad));
  // Accepts digits like a real number but is kept as text: Update stores it without conversion.
  campo(m, "Clasificacion Contable SITI:", 20, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaza(clasificacion));
  campo(m, "Nivel Autorizacion:", 3, TEXTFIELD_INTEGER | JUSTIFY_RIGHT, enlaza(nivelAutorizacion));
}

// Each row: caption, drop-down, search button. The long captions of the
// memorandum tab stand on a row of their own, with the drop-down on the next.
void TipoPrestamo_Window::construyeCuentas() {
  // One page for each value of Pestana, in the same order; creating them here also sets the order
  // of the tabs.
  FXMatrix* hojas[] = {pestana("&Activo", 3), pestana("&Pasivo", 3), pestana("&Resultados", 3),
                       pestana("&Orden", 3)};
  FXIcon* lupa = iconos[1];
  // 28 rows for the administration client, 26 otherwise. Loops elsewhere stop at cuentas.size(),
  // so they follow this choice by themselves.
  const size_t filas = esAdmin() ? kNumCuentas : kCuentasDeAmbos;
  for (size_t i = 0; i < filas; ++i) {
    const FilaCuenta& fila = kCuentas[i];
    FXMatrix* m = hojas[fila.pestana];
    // With a colon, the label, drop-down and button make up one row of three cells.
    if (std::strchr(fila.etiqueta, ':')) {
      new FXLabel(m, esAdmin() && fila.etiquetaAdmin ? fila.etiquetaAdmin : fila.etiqueta, nullptr,
                  kEtiqueta);
    } else {
      // Without a colon, three labels fill a whole row with the caption in the middle, and the
      // fourth holds the caption's place on the next one. With the drop-down and button that makes
      // six cells, two full rows.
      new FXLabel(m, FXString::null, nullptr, kEtiqueta);
      new FXLabel(m, fila.etiqueta, nullptr, kEtiqueta);
      new FXLabel(m, FXString::null, nullptr, kEtiqueta);
      new FXLabel(m, FXString::null, nullptr, kEtiqueta);
    }
    FXComboBox* desplegado = desplegable(m, 10, fila.id);
    desplegado->setFont(fuente);
    new FXButton(m, FXString::null, lupa, this, fila.buscar, BUTTON_NORMAL | LAYOUT_CENTER_Y);
    // Appended in table order, which is what makes cuentas[i] belong to kCuentas[i].
    cuentas.emplace_back(desplegado, CuentaElegible::Ausente::SinElegir);
  }
}

// Accounts as "%.18s  %.29s", movement types by key and description,
// formulas and purposes by description.
void TipoPrestamo_Window::llenaDesplegables() {
  // Works on the entries that construyeCuentas added, so the tabs must have been built.
  CuentaElegible::llena(cuentas);
  trazaTexto("paso");
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento)
    movimiento->appendItem(FXStringFormat("%s %s", tipo.getTipoMovimientoID(), tipo.getDescTipoMovimiento()));
  // Entries go in by the cache's own order, because FindCalculo and elegido translate between
  // positions and cache entries. Both lists are filled alike, so one position means the same
  // formula in either.
  for (const auto& [posicion, calculo] : Catalogo::Calculos) {
    calculoNormal->appendItem(calculo.getDescripcionCalculo());
    calculoMora->appendItem(calculo.getDescripcionCalculo());
  }
  for (const auto& [posicion, uso] : Catalogo::Finalidades)
    finalidad->appendItem(uso.getDescripcionFinalidad());
}

void TipoPrestamo_Window::Load() {
  lista->clearItems();
  // Reloads the cache before the rows are added, so that row numbers and cache positions agree;
  // onCmdTipoPrestamo and muestraRegistro count on that.
  Catalogo::LoadTipoPrestamo();
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) lista->appendItem(tipo.getDescTipoPrestamo());
  sinElegir(lista);
}

int TipoPrestamo_Window::FindTipoMovimiento(const char* clave) {
  return Catalogo::PosicionTipoMovimiento(clave);
}

int TipoPrestamo_Window::FindFinalidad(const char* clave) {
  return posicionEn(Catalogo::Finalidades,
                    [clave](const cFinalidades& f) { return mismaClave(f.getClaveFinalidad(), clave); });
}

int TipoPrestamo_Window::FindMetodo(const char* clave) {
  for (int i = 0; i < kNumMetodos; ++i)
    if (mismaClave(kMetodos[i].clave, clave)) return i;
  // Means no selection to situa. "G" gives 2, while a key outside the table ends here.
  return -1;
}

int TipoPrestamo_Window::FindCalculo(long calculoId) {
  return posicionEn(Catalogo::Calculos,
                    [calculoId](const cCalculo& c) { return c.getCalculoID() == calculoId; });
}

void TipoPrestamo_Window::Clear() {
  clave = descripcion = claveMovimiento = FXString::null;
  tantos = diasVencida = plazoMaximo = avalesMinimos = periodo = 0;
  // "0" rather than an empty text, so a field left untouched still converts to a number.
  tasaNormal = tasaMora = montoMaximo = montoMinimo = "0";
  // Matches the unticked box below; the two are separate, and Update stores this text rather than
  // the state of the box.
  iva = "N";
  calculoNormalId = calculoMoraId = 0;
  claveFinalidad = clasificacion = FXString::null;
  comision = ivaComision = reciprocidad = "0";
  nivelAutorizacion = 0;
  for (CuentaElegible& cuenta : cuentas) cuenta.limpia();
  for (FXComboBox* desplegado : {movimiento, calculoNormal, calculoMora, finalidad}) situa(desplegado, -1);
  // Unlike the other drop-downs, the method starts on an entry, "F", instead of none.
  situa(metodo, 0);
  // prestamoGrupal is null outside the administration client.
  for (FXCheckButton* casilla : {aplicaIva, estatus, prestamoGrupal})
    if (casilla) casilla->setCheck(false);
}

void TipoPrestamo_Window::Read() {
  const cTipoPrestamo& t = tipoprestamo;
  clave = t.getTipoPrestamoID();
  descripcion = t.getDescTipoPrestamo();
  tantos = t.getTantos();
  tasaNormal = textoReal(t.getTasa_Normal());
  tasaMora = textoReal(t.getTasa_Mora());
  diasVencida = t.getDiasTraspasoAVencida();
  montoMaximo = importeEditable(t.getMontoMaximo());
  plazoMaximo = t.getPlazoMaximo();
  montoMinimo = importeEditable(t.getMontoMinimo());
  avalesMinimos = t.getAvalesMinimos();
  periodo = t.getPeriodoDiasDefault();
  claveMovimiento = t.getClaveMoviGarantia();
  // The key is kept apart from the drop-down, so one that the cache lacks shows no entry and is
  // still stored unchanged by Update.
  situa(movimiento, FindTipoMovimiento(claveMovimiento.text()));
  // Bounded by the rows this window has; the two administration accounts are neither shown nor
  // overwritten in the other client.
  for (size_t i = 0; i < cuentas.size(); ++i) cuentas[i].muestra((t.*kCuentas[i].lee)());
  iva = t.getAplicaIvaPrestamo();
  // Just "S" ticks the box. Any other text stays in iva as it was read until the user clicks.
  aplicaIva->setCheck(iva == "S");
  calculoNormalId = t.getCalculoNormalID();
  calculoMoraId = t.getCalculoMoraID();
  claveFinalidad = t.getClaveFinalidad();
  situa(calculoNormal, FindCalculo(calculoNormalId));
  situa(calculoMora, FindCalculo(calculoMoraId));
  situa(finalidad, FindFinalidad(claveFinalidad.text()));
  situa(metodo, FindMetodo(t.getMetodoAmortizacion()));
  estatus->setCheck(t.getEstatus() == 1);
  comision = importeEditable(t.getComision());
  ivaComision = importeEditable(t.getIvaComision());
  reciprocidad = textoReal(t.getReciprocidad());
  nivelAutorizacion = t.getNivelAutorizacion();
  clasificacion = t.getClasificacionContable();
  if (prestamoGrupal) prestamoGrupal->setCheck(t.getPrestamoGrupal() == 1);
}

// Moves the form into the record, the reverse of Read. Numbers typed as text are converted here,
// with the field's caption passed along.
void TipoPrestamo_Window::Update() {
  cTipoPrestamo& t = tipoprestamo;
  t.setTipoPrestamoID(clave.text());
  t.setDescTipoPrestamo(descripcion.text());
  t.setTantos(tantos);
  t.setTasa_Normal(numeroCapturado(tasaNormal, "Tasa Int. Normal").aReal());
  t.setTasa_Mora(numeroCapturado(tasaMora, "Tasa Int. Moratorio").aReal());
  t.setClaveMoviGarantia(claveMovimiento.text());
  for (size_t i = 0; i < cuentas.size(); ++i) (t.*kCuentas[i].escribe)(cuentas[i].codigo().text());
  t.setAplicaIvaPrestamo(iva.text());
  t.setDiasTraspasoAVencida(diasVencida);
  // A drop-down shows no item for a formula or purpose the cache lacks: the
  // value read stays until the user picks another.
  if (const cCalculo* normal = elegido(Catalogo::Calculos, calculoNormal))
    calculoNormalId = normal->getCalculoID();
  if (const cCalculo* mora = elegido(Catalogo::Calculos, calculoMora)) calculoMoraId = mora->getCalculoID();
  if (const cFinalidades* uso = elegido(Catalogo::Finalidades, finalidad))
    claveFinalidad = uso->getClaveFinalidad();
  // Set after the drop-downs have been consulted, so the identifiers are either the new choice or
  // the values read.
  t.setCalculoNormalID(calculoNormalId);
  t.setCalculoMoraID(calculoMoraId);
  // The type may hold the purpose's key unpadded: the same key is no change.
  if (!mismaClave(claveFinalidad.text(), t.getClaveFinalidad())) t.setClaveFinalidad(claveFinalidad.text());
  t.setMontoMaximo(montoCapturado(montoMaximo, "Monto Maximo"));
  t.setPlazoMaximo(plazoMaximo);
  t.setMontoMinimo(montoCapturado(montoMinimo, "Monto Minimo"));
  t.setAvalesMinimos(avalesMinimos);
  t.setPeriodoDiasDefault(periodo);
  t.setEstatus(estatus->getCheck() ? 1 : 0);
  t.setComision(montoCapturado(comision, "Comision"));
  t.setIvaComision(montoCapturado(ivaComision, "IVA Comision"));
  t.setReciprocidad(numeroCapturado(reciprocidad, "Reciprocidad").aReal());
  t.setNivelAutorizacion(nivelAutorizacion);
  t.setClasificacionContable(clasificacion.text());
  // Without the box the value already in the record is left alone.
  if (prestamoGrupal) t.setPrestamoGrupal(prestamoGrupal->getCheck() ? 1 : 0);
  // This local hides the function elegido from here on, so it has to stay below the last call of
  // that function.
  const int elegido = metodo->getCurrentItem();
  // With no method selected the position is -1, which must not index the table, and an empty key
  // is stored.
  t.setMetodoAmortizacion(elegido >= 0 ? kMetodos[elegido].clave : "");
}

// Takes over just the key, leaving the other fields of the record as they are, unlike Update.
void TipoPrestamo_Window::tomaClave() { tipoprestamo.setTipoPrestamoID(clave.text()); }

void TipoPrestamo_Window::muestraRegistro() {
  const char* guardada = tipoprestamo.getTipoPrestamoID();
  // Compared with mismaClave, so a key padded differently from the cached one still finds its row.
  const int fila = posicionEn(Catalogo::TipoPrestamo, [guardada](const cTipoPrestamo& tipo) {
    return mismaClave(tipo.getTipoPrestamoID(), guardada);
  });
  // The second test guards against a cache that holds more types than the list shows. Setting the
  // current item this way sends no command, so the record is not read again.
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long TipoPrestamo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  guardaDelFormulario(this, *this, tipoprestamo);
  return 1;
}

long TipoPrestamo_Window::onCmdFind(FXObject*, FXSelector, void*) {
  buscaDelFormulario(this, *this, tipoprestamo);
  return 1;
}

// Both steps are needed: empty fields alone would leave the record marked as whatever was loaded
// before.
long TipoPrestamo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tipoprestamo.setIsNew(true);
  return 1;
}

long TipoPrestamo_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  borraDelFormulario(this, *this, tipoprestamo);
  return 1;
}

long TipoPrestamo_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  const auto fila = Catalogo::TipoPrestamo.find(lista->getCurrentItem());
  // Reached when the list has no current row, since -1 is not a position in the cache; the form
  // then stays as it is.
  if (fila == Catalogo::TipoPrestamo.end()) return 1;
  // The global record is assigned and then edited, instead of the cache's entry.
  tipoprestamo = fila->second;
  Read();
  // Done last, so a type just chosen starts without pending changes.
  tipoprestamo.setDataChanged(false);
  return 1;
}

long TipoPrestamo_Window::onCmdCuenta(FXObject*, FXSelector sel, void*) {
  // FXSELID takes the message number out of the selector, which also carries the message type.
  const size_t i = filaDe(&FilaCuenta::id, FXSELID(sel));
  if (i < cuentas.size()) cuentas[i].tomaDeLista();
  return 1;
}

long TipoPrestamo_Window::onCmdBuscar(FXObject*, FXSelector sel, void*) {
  const size_t i = filaDe(&FilaCuenta::buscar, FXSELID(sel));
  // The bound covers both a message that matches no row and an administration row that this window
  // did not build.
  if (i < cuentas.size()) cuentas[i].busca(this);
  return 1;
}

long TipoPrestamo_Window::onCmdTipoMovimiento(FXObject*, FXSelector, void*) {
  const cTipoMovimiento* tipo = elegido(Catalogo::TipoMovimiento, movimiento);
  // With nothing selected the earlier key is kept.
  if (tipo) claveMovimiento = tipo->getTipoMovimientoID();
  return 1;
}

long TipoPrestamo_Window::onCmdAplicaIva(FXObject*, FXSelector, void*) {
  // Keeps the text in step with the box, because the text is what Update stores.
  iva = aplicaIva->getCheck() ? "S" : "N";
  return 1;
}

// The tab book changes pages by itself; returning 1 just marks its message as handled.
long TipoPrestamo_Window::onCmdPanel(FXObject*, FXSelector, void*) { return 1; }

long TipoPrestamo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
