/*
 * Builds the form that edits one investment type and carries its values between the catalog's
 * maps, the global record `tipoinversion` and the window's own variables. Picking a row copies the
 * catalog entry into the record and `Read` spreads it over the form; `Update` takes the form back
 * into the record. Text fields follow their variables through data targets, while drop-downs and
 * check boxes are set by hand. Saving, finding and deleting go to shared form functions, which
 * receive the window and the record. The constructor must fill the drop-downs and the list before
 * the form is first emptied.
 */
#include "savings/wtipoinversion.h"

#include <exception>

#include "catalog/catalogo.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "savings/catalogo_ahorro.h"

// One record serves every opening of the window, so it still holds the last type edited when the
// window is opened again.
cTipoInversion tipoinversion;

namespace {

using T = cTipoInversion;

// `TEXTFIELD_LIMITED` turns a field's column count into the number of characters that can be
// typed, so the widths given to `campo` are also length limits.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = kCampo | JUSTIFY_RIGHT;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// The seven ledger accounts, in the order the form shows them.
struct FilaCuenta {
  const char* etiqueta;
  // The getter and the setter of a row must belong to the same account; otherwise a plain read and
  // save would move a code from one account to another.
  const char* (T::*lee)() const;
  void (T::*escribe)(const char*);
};
// The position in this table ties everything together: row 2, "Interes:", is `cuentas[2]` and
// answers to `ID_CUENTA + 2` and `ID_BUSCA + 2`. Caption and accessor don't always share a name
// ("Cuenta ISR:" goes through `setCuentaRiesgoCred`), so the pointers tell where a value is kept.
const FilaCuenta kCuentas[7] = {
    {"Pasivo:", &T::getCuentaPasivo, &T::setCuentaPasivo},
    {"Interes devengado:", &T::getCuentaPasivoVencida, &T::setCuentaPasivoVencida},
    {"Interes:", &T::getCuentaIntInver, &T::setCuentaIntInver},
    {"Interes No Cobrado:", &T::getCuentaIntInverNoCob, &T::setCuentaIntInverNoCob},
    {"Cta. IDE:", &T::getCuentaIvaInver, &T::setCuentaIvaInver},
    {"Cuenta ISR:", &T::getCuentaRiesgoCred, &T::setCuentaRiesgoCred},
    {"Provision ISR:", &T::getCuentaProvisionISR, &T::setCuentaProvisionISR},
};

// A position of a catalog map, or 0 when none holds the value.
int oCero(int posicion) { return posicion < 0 ? 0 : posicion; }

}  // namespace

// clang-format off
FXDEFMAP(TipoInversion_Window) TipoInversion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_AGREGAR,        TipoInversion_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_FIND,           TipoInversion_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_CLEAR,          TipoInversion_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_BORRAR,         TipoInversion_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_LISTA,          TipoInversion_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_CALCULO,        TipoInversion_Window::onCmdCalculo),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_TIPOMOVIMIENTO, TipoInversion_Window::onCmdTipoMovimiento),
  FXMAPFUNC(SEL_COMMAND, TipoInversion_Window::ID_APLICAIVA,      TipoInversion_Window::onCmdAplicaIvaInversion),
  FXMAPFUNCS(SEL_COMMAND, TipoInversion_Window::ID_CUENTA,         TipoInversion_Window::ID_BUSCA - 1, TipoInversion_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoInversion_Window::ID_BUSCA,          TipoInversion_Window::ID_LAST - 1,  TipoInversion_Window::onCmdBusca),
  FXMAPFUNC(SEL_CLOSE,   0,                                       TipoInversion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoInversion_Window, FXMDIChild, TipoInversion_WindowMap, ARRAYNUMBER(TipoInversion_WindowMap))

TipoInversion_Window::TipoInversion_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo Tipo de Inversiones", nullptr, menu, 0, 20, 20, 780, 490) {
  // The buttons below take their icons by position: 0 new, 1 find, 2 delete, 3 close, 4 accept.
  // Reordering this list changes the pictures on the buttons.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  // Has to exist before the first call to `desplegable`, which gives this font to each drop-down.
  fuente = new FXFont(getApp(), "helvica", 8);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupoLista =
      new FXGroupBox(marco, "Tipo de Inversión", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(grupoLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_LISTA,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 150);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  campo(new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS), "Tipo de Inversión:", 3, 0, enlaza(clave));

  auto* datos = new FXGroupBox(centro, "Datos del Tipo de Inversión",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  // A matrix by columns places its children from left to right, three to a row here, so each row
  // has to add exactly three.
  auto* m = new FXMatrix(datos, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1);
  campo(m, "Descripción:", 30, 0, enlaza(descripcion));
  // An empty frame takes the third cell, which only the account rows use for their search button.
  // Without it the next caption would slide up into this row.
  new FXFrame(m, 0);
  campo(m, "Tasa Normal:", 12, TEXTFIELD_REAL | kNumero, enlaza(tasa));
  new FXFrame(m, 0);
  campo(m, "Plazo:", 3, TEXTFIELD_INTEGER | kNumero, enlaza(plazo));
  new FXFrame(m, 0);
  for (int i = 0; i < 7; ++i) {
    new FXLabel(m, kCuentas[i].etiqueta, nullptr, kEtiqueta);
    // The objects are appended in table order, which lets the handlers and the loops of `Read` and
    // `Update` use the same index for `cuentas` and `kCuentas`.
    cuentas.emplace_back(desplegable(m, 10, ID_CUENTA + i), CuentaElegible::Ausente::Primera);
    new FXButton(m, FXString::null, iconos[1], this, ID_BUSCA + i, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  }

  auto* otros = new FXGroupBox(centro, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  // Four columns hold two pairs of caption and control on each row.
  auto* o = new FXMatrix(otros, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1);
  campo(o, "Monto Minimo:", 12, TEXTFIELD_REAL | kNumero, enlaza(montoMin));
  campo(o, "Monto Maximo:", 12, TEXTFIELD_REAL | kNumero, enlaza(montoMax));
  campo(o, "Plazo Maximo:", 4, TEXTFIELD_INTEGER | kNumero, enlaza(plazoMax));
  new FXLabel(o, "Aplica IVA:", nullptr, kEtiqueta);
  // This box has a handler because `Update` writes the text in `iva`, not the state of the box.
  // The ISR and reinvestment boxes are read directly on saving and need none.
  aplicaIva = new FXCheckButton(o, FXString::null, this, ID_APLICAIVA);
  new FXLabel(o, "Calculo Interes:", nullptr, kEtiqueta);
  calculo = desplegable(o, 5, ID_CALCULO);
  new FXLabel(o, "Aplica ISR:", nullptr, kEtiqueta);
  aplicaIsr = new FXCheckButton(o, FXString::null, this, ID_SINMANEJADOR);
  new FXLabel(o, "Mov.:", nullptr, kEtiqueta);
  movimiento = desplegable(o, 10, ID_TIPOMOVIMIENTO);
  new FXLabel(o, "Reinvierte Interes:", nullptr, kEtiqueta);
  reinvierte = new FXCheckButton(o, FXString::null, this, ID_SINMANEJADOR);
  new FXLabel(o, "Clasificación:", nullptr, kEtiqueta);
  clasificacion = desplegable(o, 2, ID_SINMANEJADOR);
  // The position in this list is the value stored as the class: 0 for "Inversión Normal", 1 for
  // "Certificado Aportacion". A new class can only be added at the end without changing what
  // stored values mean.
  clasificacion->appendItem("Inversión Normal");
  clasificacion->appendItem("Certificado Aportacion");

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton);
  new FXButton(botones, "&Aceptar", iconos[4], this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);

  // Takes the whole vector, so it must come after the loop that builds the seven rows.
  CuentaElegible::llena(cuentas);
  // Items go in by map order, because `FindCalculo` and `FindTipoMovimiento` return map positions
  // that are then used as item numbers. `Load` doesn't refresh these two maps, so they have to be
  // filled before the window opens.
  for (const auto& [posicion, formula] : Catalogo::Calculos)
    calculo->appendItem(formula.getDescripcionCalculo());
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento)
    movimiento->appendItem(tipo.getDescTipoMovimiento());

  Load();
  Clear();
  // The window's `Clear` empties the form and leaves the record alone, so the mark is set here on
  // whatever the record still holds.
  tipoinversion.setIsNew(true);
  trazaTexto("terminando creacion frm tipoinversion");
  // The application is already running when a child window is built, so its widgets must be
  // created on the display explicitly, and before they can take the focus.
  create();
  setFocus();
  // The window's slot is 1 from here until the destructor puts it back to 0.
  mdiArray[kBandera] = 1;
}

TipoInversion_Window::~TipoInversion_Window() {
  mdiArray[kBandera] = 0;
  // FOX deletes child widgets along with their parent, but data targets, icons and fonts aren't
  // children and have to be released here.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete fuente;
}

// Adds two cells to the matrix, caption and field. A `tipo` of 0 stands for the plain `kCampo`;
// any other value must already include it, as `kNumero` does.
FXTextField* TipoInversion_Window::campo(FXComposite* matriz, const char* titulo, int columnas, FXuint tipo,
                                         FXDataTarget* enlace) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE,
                         (tipo ? tipo : kCampo) | LAYOUT_LEFT);
}

FXComboBox* TipoInversion_Window::desplegable(FXComposite* padre, int visibles, FXSelector id) {
  auto* desplegado =
      new FXComboBox(padre, 30, this, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  desplegado->setNumVisible(visibles);
  desplegado->setFont(fuente);
  return desplegado;
}

// Rows are appended in map order and `onCmdLista` uses the row number as the map key, so the keys
// have to run from 0 without gaps.
void TipoInversion_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTipoInversiones();
  for (const auto& [posicion, tipo] : Catalogo::TipoInversiones)
    lista->appendItem(tipo.getDescTipoInversion());
  sinElegir(lista);
}

// A missing key gives -1, which becomes 0, so the drop-down shows its first entry. The caller
// keeps the real key in `claveMovimiento`.
int TipoInversion_Window::FindTipoMovimiento(const char* clave) {
  return oCero(posicionEn(Catalogo::TipoMovimiento, [clave](const cTipoMovimiento& t) {
    return mismaClave(t.getTipoMovimientoID(), clave);
  }));
}

int TipoInversion_Window::FindCalculo(int calculoId) {
  return oCero(posicionEn(Catalogo::Calculos,
                          [calculoId](const cCalculo& c) { return c.getCalculoID() == calculoId; }));
}

// Every field, the amount limits and the maximum term included: a new type
// never takes over the limits of the type shown before.
void TipoInversion_Window::Clear() {
  clave = descripcion = claveMovimiento = FXString::null;
  // These are texts, so zero is written as "0"; an empty text would leave the number to be parsed
  // from nothing.
  tasa = montoMin = montoMax = "0";
  plazo = plazoMax = calculoId = 0;
  iva = "N";
  for (CuentaElegible& cuenta : cuentas) cuenta.limpia();
  // In FOX, -1 means no current item. The stored choices, `calculoId` and `claveMovimiento`, were
  // reset above, since moving a drop-down doesn't change them.
  for (FXComboBox* c : {calculo, movimiento, clasificacion}) situa(c, -1);
  for (FXCheckButton* b : {aplicaIva, aplicaIsr, reinvierte}) b->setCheck(false);
}

void TipoInversion_Window::Read() {
  const T& t = tipoinversion;
  clave = t.getTipoInversionID();
  descripcion = t.getDescTipoInversion();
  tasa = textoReal(t.getTasa_Normal());
  plazo = t.getPlazo();
  montoMin = importeEditable(t.getMontoMin());
  montoMax = importeEditable(t.getMontoMax());
  plazoMax = t.getPlazoMax();
  for (int i = 0; i < 7; ++i) cuentas[i].muestra((t.*kCuentas[i].lee)());
  calculoId = t.getCalculoID();
  // The id is kept apart from what is shown. If the record holds id 9 and no formula has it, the
  // drop-down shows its first entry while `calculoId` stays 9, and `Update` writes 9 back unless
  // the user picks another.
  situa(calculo, FindCalculo(calculoId));
  claveMovimiento = t.getTipoMovimientoID();
  situa(movimiento, FindTipoMovimiento(claveMovimiento.text()));
  iva = t.getAplicaIvaInversion();
  // Only "S" ticks the box. Any other text stays in `iva` as read until the box is clicked.
  aplicaIva->setCheck(iva == "S");
  aplicaIsr->setCheck(t.getAplicaISR() == 1);
  reinvierte->setCheck(t.getReinvierteInteres() == 1);
  situa(clasificacion, t.getClasificacionID());
}

void TipoInversion_Window::Update() {
  // Key and description are checked before the first setter runs; the limits, 3 and 30, equal the
  // widths of their fields.
  revisaCaptura(clave.text(), 3, "La clave");
  revisaCaptura(descripcion.text(), 30, "La descripción");
  T& t = tipoinversion;
  t.setTipoInversionID(clave.text());
  t.setDescTipoInversion(descripcion.text());
  t.setTasa_Normal(numeroCapturado(tasa, "Tasa Normal").aReal());
  t.setPlazo(plazo);
  t.setMontoMin(montoCapturado(montoMin, "Monto Minimo"));
  t.setMontoMax(montoCapturado(montoMax, "Monto Maximo"));
  t.setPlazoMax(plazoMax);
  for (int i = 0; i < 7; ++i) (t.*kCuentas[i].escribe)(cuentas[i].codigo().text());
  t.setCalculoID(calculoId);
  t.setAplicaIvaInversion(iva.text());
  t.setTipoMovimientoID(claveMovimiento.text());
  t.setAplicaISR(aplicaIsr->getCheck() ? 1 : 0);
  t.setClasificacionID(clasificacion->getCurrentItem());
  t.setReinvierteInteres(reinvierte->getCheck() ? 1 : 0);
}

// Copies the key alone, without the checks of `Update`, and leaves the record's other values as
// they are.
void TipoInversion_Window::tomaClave() { tipoinversion.setTipoInversionID(clave.text()); }

void TipoInversion_Window::muestraRegistro() {
  const char* guardada = tipoinversion.getTipoInversionID();
  const int fila = posicionEn(Catalogo::TipoInversiones, [guardada](const cTipoInversion& tipo) {
    return mismaClave(tipo.getTipoInversionID(), guardada);
  });
  // The position is looked up by key and tested against the list as well as the map.
  // `setCurrentItem` doesn't notify by default, so `onCmdLista` doesn't run and the record isn't
  // overwritten.
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long TipoInversion_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  guardaDelFormulario(this, *this, tipoinversion);
  return 1;
}

long TipoInversion_Window::onCmdFind(FXObject*, FXSelector, void*) {
  buscaDelFormulario(this, *this, tipoinversion);
  return 1;
}

long TipoInversion_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tipoinversion.Clear();
  // Set last, so that it holds whatever the record's own `Clear` leaves in the flag.
  tipoinversion.setIsNew(true);
  return 1;
}

long TipoInversion_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  borraDelFormulario(this, *this, tipoinversion);
  return 1;
}

long TipoInversion_Window::onCmdLista(FXObject*, FXSelector, void*) {
  // With no current row the list gives -1, which isn't a key, and the record stays untouched.
  const auto fila = Catalogo::TipoInversiones.find(lista->getCurrentItem());
  if (fila == Catalogo::TipoInversiones.end()) return 1;
  // A copy, so that edits don't reach the catalog's entry.
  tipoinversion = fila->second;
  Read();
  tipoinversion.setDataChanged(false);
  return 1;
}

long TipoInversion_Window::onCmdCuenta(FXObject*, FXSelector sel, void*) {
  // The message range is mapped from `ID_CUENTA` to `ID_BUSCA - 1`, so the index runs from 0 to 6.
  // Another account needs the sevens in the enum, the table and the loops changed together.
  cuentas[FXSELID(sel) - ID_CUENTA].tomaDeLista();
  return 1;
}

long TipoInversion_Window::onCmdBusca(FXObject*, FXSelector sel, void*) {
  cuentas[FXSELID(sel) - ID_BUSCA].busca(this);
  return 1;
}

long TipoInversion_Window::onCmdCalculo(FXObject*, FXSelector, void*) {
  const cCalculo* formula = elegido(Catalogo::Calculos, calculo);
  // With nothing chosen the pointer is null and the earlier formula is kept.
  if (formula) calculoId = formula->getCalculoID();
  return 1;
}

long TipoInversion_Window::onCmdTipoMovimiento(FXObject*, FXSelector, void*) {
  const cTipoMovimiento* tipo = elegido(Catalogo::TipoMovimiento, movimiento);
  if (tipo) claveMovimiento = tipo->getTipoMovimientoID();
  return 1;
}

long TipoInversion_Window::onCmdAplicaIvaInversion(FXObject*, FXSelector, void*) {
  iva = aplicaIva->getCheck() ? "S" : "N";
  return 1;
}

long TipoInversion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
