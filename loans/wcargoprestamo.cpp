/*
 * Shows the catalog of loan-charge rules and edits one rule at a time in the global
 * `cargoprestamo`. Read copies that record to the controls and Update copies the controls back;
 * typed values pass through `valores`, which data targets tie to the text fields, while chosen
 * accounts and loan type are kept as keys in three strings. A list row's number is the rule's key
 * in Catalogo::CargosPrestamos, so the list and the catalog are reloaded together. Search, save
 * and delete work on the global record and report exceptions in a message box.
 */
#include "loans/wcargoprestamo.h"

#include <cstdio>
#include <cstdlib>

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/ventanamdi.h"
#include "loans/catalogo_prestamos.h"

// Outlives the window: a reopened window finds the rule the last one left here, which is why the
// constructor marks it new.
cCargoPrestamo cargoprestamo;

namespace {

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
const FXuint kCifra = TEXTFIELD_REAL | JUSTIFY_RIGHT;
// Slot of mdiArray that holds 1 from the end of the constructor until the destructor runs.
constexpr int kBandera = 2;

// The position in this array is the value stored as the charge type: Update saves getCurrentItem()
// and Read selects by it. "Seguro" is stored as 1, so reordering the texts or inserting one in the
// middle would change the meaning of saved rules.
const char* const kTiposCargo[] = {"Comisión Apertura", "Seguro", "Ahorro", "Aportación Adicional",
                                   "Aportación"};

}  // namespace

// clang-format off
FXDEFMAP(CargoPrestamo_Window) CargoPrestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_ACEPTAR,           CargoPrestamo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_BUSCAR,            CargoPrestamo_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_NUEVO,             CargoPrestamo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_BORRAR,            CargoPrestamo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_LISTA,             CargoPrestamo_Window::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_CUENTA,            CargoPrestamo_Window::onCmdCuenta),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_CUENTAIVA,         CargoPrestamo_Window::onCmdCuentaIVA),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_TIPOPRESTAMOID,    CargoPrestamo_Window::onCmdTipoPrestamoID),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_BUSQUEDA,          CargoPrestamo_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_COMMAND, CargoPrestamo_Window::ID_BUSQUEDACUENTAIVA, CargoPrestamo_Window::onCmdBusquedaCuentaIVA),
  FXMAPFUNC(SEL_CLOSE,   0,                                          CargoPrestamo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CargoPrestamo_Window, FXMDIChild, CargoPrestamo_WindowMap, ARRAYNUMBER(CargoPrestamo_WindowMap))

CargoPrestamo_Window::CargoPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo de Cargos a Prestamos", nullptr, menu, 0, 0, 0, 900, 430) {
  FXApp* app = getApp();
  // The order matters: `cuentas` takes iconos[1] for its search buttons, and the command column
  // receives the whole array.
  const char** imagenes[] = {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);
  // Made before the account lists, because `cuentas` hands it to them.
  letra = new FXFont(app, "helvica", 8, FXFont::Normal);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  lista = listaDeCatalogo(marco, "Cargos a Prestamo", this, 215);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL);
  auto* cajaClave =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizClave = new FXMatrix(cajaClave, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(matrizClave, "Identificación:", 15, 0, Id);
  auto* cajaDatos = new FXGroupBox(centro, "Parametros del Cargo a Prestamo",
                                   GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(cajaDatos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  campo(matriz, "Descripcion:", 50, 0, Descripcion);
  new FXLabel(matriz, "Tipo de Prestamo:", nullptr, kEtiqueta);
  tipos = new FXComboBox(matriz, 30, this, ID_TIPOPRESTAMOID, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipos->setNumVisible(15);
  // Appended in catalog order, so that `elegido` and `situa` can work with plain positions.
  for (const auto& [posicion, t] : Catalogo::TipoPrestamo) tipos->appendItem(t.getDescTipoPrestamo());
  cuenta = cuentas(matriz, "Cta. Contable:", 10, ID_CUENTA, ID_BUSQUEDA);
  cuentaIva = cuentas(matriz, "Cuenta IVA:", 20, ID_CUENTAIVA, ID_BUSQUEDACUENTAIVA);
  new FXLabel(matriz, "Tipo de Cargo:", nullptr, kEtiqueta);
  // ID_TIPOCARGO has no entry in the message map. The choice stays in the control until Update
  // reads it.
  tipoCargo = new FXComboBox(matriz, 30, this, ID_TIPOCARGO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipoCargo->setNumVisible(5);
  for (const char* tipo : kTiposCargo) tipoCargo->appendItem(tipo);
  porAmortizacion = marca(matriz, "Por Amortizacion:");
  apertura = marca(matriz, "Por Apertura:");
  aplicaIva = marca(matriz, "Aplica IVA:");
  campo(matriz, "Rango Inic. :", 20, kCifra, RangoInicial);
  campo(matriz, "Rango Final :", 20, kCifra, RangoFinal);
  campo(matriz, "Porcentaje :", 20, kCifra, Porcentaje);
  campo(matriz, "Monto :", 20, kCifra, Monto);
  porFuncion = marca(matriz, "Cacular Por Función:");
  campo(matriz, "Función:", 50, 0, Funcion);

  comandosDeCatalogo(marco, this, iconos);

  // Both need the controls built above: Load fills the list, Clear writes to the drop-downs and
  // check boxes.
  Load();
  Clear();
  cargoprestamo.setIsNew(true);
  std::printf("terminando creacion frm cargo prestamo\n");
  // Measured once the controls exist. The window is built while the application is already
  // running, so it calls create() itself to get its server-side resources, and takes the focus
  // after that.
  creceAlContenido(*this);
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

// Data targets, icons and font are not child widgets, so FOX does not free them along with the
// window.
CargoPrestamo_Window::~CargoPrestamo_Window() {
  mdiArray[kBandera] = 0;
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete letra;
}

// Adds a label and a text field bound to valores[valor]. The data target writes typed text into
// the string and refreshes the field from it, so Clear and Read set the string and never touch the
// field. Use each Valor for one field: a second call would overwrite the pointer to the first
// target, and the destructor could no longer free it.
FXTextField* CargoPrestamo_Window::campo(FXMatrix* matriz, const char* etiqueta, int columnas,
                                         FXuint opciones, Valor valor) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  enlaces[valor] = new FXDataTarget(valores[valor]);
  auto* texto = new FXTextField(matriz, columnas, enlaces[valor], FXDataTarget::ID_VALUE, kCampo | opciones);
  texto->setNumColumns(columnas);
  return texto;
}

// An account's drop-down, with the chart's accounts, and its search button.
FXComboBox* CargoPrestamo_Window::cuentas(FXMatrix* matriz, const char* etiqueta, int visibles,
                                          FXSelector eleccion, FXSelector busqueda) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  // The matrix has two columns, so list and button share a frame that counts as the single cell
  // after the label.
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_ROW, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* desplegado = new FXComboBox(fila, 45, this, eleccion, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  desplegado->setNumVisible(visibles);
  desplegado->setFont(letra);
  // The text is for display, at most 18 of the key, two spaces and 29 of the name, 49 in all. The
  // key that gets saved is taken from the catalog entry at the chosen position, so the cut does
  // not reach it.
  for (const auto& [clave, c] : Catalogo::Catalogo_Ctas)
    desplegado->appendItem(FXStringFormat("%.18s  %.29s", c.getCuentaID(), c.getCuentaNombre()));
  new FXButton(fila, FXString::null, iconos[1], this, busqueda, FRAME_RAISED | FRAME_THICK);
  return desplegado;
}

// The box has no target: Read and Clear set its state, and Update asks for it when saving.
FXCheckButton* CargoPrestamo_Window::marca(FXMatrix* matriz, const char* etiqueta) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  return new FXCheckButton(matriz, FXString::null, nullptr, 0, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
}

// `posicionEn` answers a negative number when no key matches, which becomes 0 here. A key found in
// the third entry gives 2; an unknown key gives 0, the same as the first entry.
int CargoPrestamo_Window::FindTipoPrestamoID(const char* clave) {
  const int posicion = posicionEn(Catalogo::TipoPrestamo, [clave](const cTipoPrestamo& t) {
    return mismaClave(t.getTipoPrestamoID(), clave);
  });
  return posicion < 0 ? 0 : posicion;
}

// Empties the list first, or a reload would append the rules a second time. The catalog is read
// again before the rows are added, so that row n and catalog key n stay the same rule, as
// onCmdLista expects.
void CargoPrestamo_Window::Load() {
  lista->clearItems();
  Catalogo::LoadCargosPrestamos();
  for (const auto& [posicion, c] : Catalogo::CargosPrestamos) lista->appendItem(c.getDescripcionCargo());
}

// Resets what is on screen, not `cargoprestamo`; a caller that wants to start a new rule must also
// mark the record new. The strings are blanked first and the numeric ones then set to "0".
void CargoPrestamo_Window::Clear() {
  for (FXString& valor : valores) valor = "";
  valores[Id] = "0";
  for (const Valor cifra : {RangoInicial, RangoFinal, Porcentaje, Monto}) valores[cifra] = "0";
  // The keys have to go together with the selections: Update saves these strings, so a leftover
  // key would be stored although its list shows nothing.
  tipoPrestamoId = cuentaId = cuentaIvaId = "";
  for (FXComboBox* desplegado : {tipos, cuenta, cuentaIva, tipoCargo}) desplegado->setCurrentItem(-1);
  for (FXCheckButton* casilla : {porAmortizacion, apertura, aplicaIva, porFuncion}) casilla->setCheck(false);
}

// Fills the controls from the global record, the reverse of Update. The text fields follow by
// themselves through their data targets.
void CargoPrestamo_Window::Read() {
  const cCargoPrestamo& c = cargoprestamo;
  valores[Id] = FXStringVal(c.getCargoPrestamoID());
  valores[Descripcion] = c.getDescripcionCargo();
  valores[RangoInicial] = importeEditable(c.getRangoInicial());
  valores[RangoFinal] = importeEditable(c.getRangoFinal());
  valores[Porcentaje] = textoReal(c.getPorcentaje());
  valores[Monto] = importeEditable(c.getMontoCargo());
  valores[Funcion] = c.getFuncion();
  // The keys come straight from the record and not from the lists, whose positions are just for
  // show when saving.
  tipoPrestamoId = c.getTipoPrestamoID();
  cuentaId = c.getCuentaID();
  cuentaIvaId = c.getCuentaIVAID();
  situa(cuenta, FindCuenta(c.getCuentaID()));
  situa(cuentaIva, FindCuenta(c.getCuentaIVAID()));
  situa(tipoCargo, c.getTipoCargo());
  situa(tipos, FindTipoPrestamoID(c.getTipoPrestamoID()));
  // Only an exact 1 ticks a box. Update writes 1 or 0, so a record holding some other number gets
  // 0 on the next save unless the box is ticked.
  porAmortizacion->setCheck(c.getPorAmortizacion() == 1);
  apertura->setCheck(c.getApertura() == 1);
  aplicaIva->setCheck(c.getAplicaIva() == 1);
  porFuncion->setCheck(c.getCalculoPorFuncion() == 1);
}

// Typed texts longer than their column are refused, never cut.
void CargoPrestamo_Window::Update() {
  // Both lengths are checked before the first setter, so a refused text leaves the record
  // unchanged. The typed id is not copied at all: it matters for search and delete, while saving
  // keeps the id the record already has.
  revisaCaptura(valores[Descripcion].text(), 50, "La descripción del cargo");
  revisaCaptura(valores[Funcion].text(), 50, "La función");
  cCargoPrestamo& c = cargoprestamo;
  c.setTipoPrestamoID(tipoPrestamoId.text());
  c.setCuentaID(cuentaId.text());
  c.setCuentaIVAID(cuentaIvaId.text());
  c.setDescripcionCargo(valores[Descripcion].text());
  c.setRangoInicial(montoCapturado(valores[RangoInicial], "Rango Inic."));
  c.setRangoFinal(montoCapturado(valores[RangoFinal], "Rango Final"));
  c.setPorcentaje(numeroCapturado(valores[Porcentaje], "Porcentaje").aReal());
  c.setMontoCargo(montoCapturado(valores[Monto], "Monto"));
  // Gives -1 when no charge type is chosen, as after Clear.
  c.setTipoCargo(tipoCargo->getCurrentItem());
  c.setPorAmortizacion(porAmortizacion->getCheck() ? 1 : 0);
  c.setApertura(apertura->getCheck() ? 1 : 0);
  c.setAplicaIva(aplicaIva->getCheck() ? 1 : 0);
  c.setFuncion(valores[Funcion].text());
  c.setCalculoPorFuncion(porFuncion->getCheck() ? 1 : 0);
}

// Selects the row by id, since row numbers may shift on a reload. An id not in the catalog leaves
// the selection alone. setCurrentItem is called without notification, so onCmdLista does not run.
void CargoPrestamo_Window::muestraFila(int id) {
  const int fila = posicionEn(Catalogo::CargosPrestamos,
                              [id](const cCargoPrestamo& c) { return c.getCargoPrestamoID() == id; });
  if (fila >= 0) lista->setCurrentItem(fila);
}

long CargoPrestamo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  // Clear leaves the old rule's data in the record. Marking it new keeps the next save from being
  // taken as a change to that rule.
  cargoprestamo.setIsNew(true);
  return 1;
}

long CargoPrestamo_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    // atoi reads leading digits and gives 0 for text without any: "12abc" searches for 12, "abc"
    // for 0.
    cargoprestamo.setCargoPrestamoID(std::atoi(valores[Id].text()));
    cargoprestamo.Find();
    if (cargoprestamo.IsNew()) {
      mensajeInformacion(this, MBOX_OK, cargoprestamo.clase(), "Registro NO encontrado");
      // Drops the previous rule's values, so they do not stay on screen under an id that was not
      // found.
      Clear();
      return 1;
    }
    Read();
    muestraFila(cargoprestamo.getCargoPrestamoID());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long CargoPrestamo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Inside the try, so that a refused entry is reported and the save below is never reached.
    Update();
    // The callbacks refill the list and select the saved rule. The id is read when the second one
    // runs, not when it is passed, so an id assigned during the save is the one selected.
    guardaEnCatalogo(
        this, lista, cargoprestamo, [this] { Load(); },
        [this] { muestraFila(cargoprestamo.getCargoPrestamoID()); });
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long CargoPrestamo_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The typed id decides what is deleted, not the rule loaded last. Read, Clear and Load are
    // handed over so that the shared helper can show the rule, blank the form and refill the list.
    cargoprestamo.setCargoPrestamoID(std::atoi(valores[Id].text()));
    borraDeCatalogo(
        this, cargoprestamo, [this] { Read(); }, [this] { Clear(); }, [this] { Load(); });
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The row number is looked up as a catalog key. With no current row the number is -1, the search
// finds nothing and the form stays as it is.
long CargoPrestamo_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const auto fila = Catalogo::CargosPrestamos.find(lista->getCurrentItem());
  if (fila == Catalogo::CargosPrestamos.end()) return 1;
  // Assigns a copy, so editing in the form does not alter the catalog's own entry.
  cargoprestamo = fila->second;
  Read();
  // A rule just loaded has no edits yet, so the changed mark is taken off last.
  cargoprestamo.setDataChanged(false);
  return 1;
}

// Stores the key of the chosen account. When `elegido` gives null, the previous key stays.
long CargoPrestamo_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  if (const cCatalogo_Ctas* c = elegido(Catalogo::Catalogo_Ctas, cuenta)) cuentaId = c->getCuentaID();
  return 1;
}

long CargoPrestamo_Window::onCmdCuentaIVA(FXObject*, FXSelector, void*) {
  if (const cCatalogo_Ctas* c = elegido(Catalogo::Catalogo_Ctas, cuentaIva)) cuentaIvaId = c->getCuentaID();
  return 1;
}

long CargoPrestamo_Window::onCmdTipoPrestamoID(FXObject*, FXSelector, void*) {
  if (const cTipoPrestamo* t = elegido(Catalogo::TipoPrestamo, tipos))
    tipoPrestamoId = t->getTipoPrestamoID();
  return 1;
}

// The picker receives the current key and its answer replaces it; the list is then moved to match.
// Changing the list alone would not be enough, as Update saves the string.
long CargoPrestamo_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  cuentaId = eligeCuenta(this, cuentaId);
  situa(cuenta, FindCuenta(cuentaId.text()));
  return 1;
}

long CargoPrestamo_Window::onCmdBusquedaCuentaIVA(FXObject*, FXSelector, void*) {
  cuentaIvaId = eligeCuenta(this, cuentaIvaId);
  situa(cuentaIva, FindCuenta(cuentaIvaId.text()));
  return 1;
}

long CargoPrestamo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
