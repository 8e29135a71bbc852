/*
 * Builds a dialog over one global asset record, `activo`, and keeps the form, that record and the
 * cached catalog in step. Typed fields write to member strings through data targets, while lists,
 * check box and description are moved by hand. Read copies record to form and the window's Update
 * copies form to record; saving is a separate call on the record itself. List rows are looked up
 * by position in the catalog's maps, so a list must be refilled whenever its map is reloaded.
 * Commands catch exceptions and report them, so a failed call leaves the dialog open.
 */
#include "accounting/wactivo.h"

#include <cstdio>
#include <exception>

#include "accounting/catalogo_activos.h"
#include "accounting/marcoregistro.h"
#include "catalog/catalogo.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/wcalendar.h"

namespace {

using A = cActivo;

// TEXTFIELD_LIMITED turns a field's column count into the most characters it accepts, so the
// widths passed to `campo` are input limits as well as sizes.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;

// Each number field: caption, the record's getter and setter, and whether
// it is an amount (kept to the cent) or a rate.
struct FilaNumero {
  // Rows are indexed by the enum Numero, so the table must keep that order: index 1 is VidaUtil
  // and has to be the "% Vida Util:" row. Swapping two rows would show and save one figure under
  // the other's caption.
  const char* etiqueta;
  double (A::*lee)() const;
  void (A::*escribe)(double);
  // Chooses the conversion in both directions: Read formats with `importeEditable` or `textoReal`,
  // and Update parses with `montoCapturado` or `numeroCapturado`. The two choices have to agree
  // for a figure to survive a round trip.
  bool importe;
};
// clang-format off
const FilaNumero kFilasNumero[Activo_Window::kNumeros] = {
  {"Valor :",                         &A::getActivo_Valor,        &A::setActivo_Valor,        true},
  {"% Vida Util:",                    &A::getPorcenVidaUtil,      &A::setPorcenVidaUtil,      false},
  {"Valor de Mercado:",               &A::getValorMercado,        &A::setValorMercado,        true},
  {"Monto Original:",                 &A::getMontoOriginal,       &A::setMontoOriginal,       true},
  {"Tasa Contable de Depreciación:",  &A::getActivoTasaConta,     &A::setActivoTasaConta,     false},
  {"Depreciación Contable Acumulada:", &A::getActDepreAcumConta,  &A::setActDepreAcumConta,   true},
  {"Tasa de Depreciación Fiscal:",    &A::getActivoTasaFiscal,    &A::setActivoTasaFiscal,    false},
  {"Depreciación Fiscal Acumulada:",  &A::getActDepreAcumFiscal,  &A::setActDepreAcumFiscal,  true},
  {"Monto Maximo Fiscal Deducible:",  &A::getActMonMaxDeduFiscal, &A::setActMonMaxDeduFiscal, true},
};
// clang-format on

const char* const kMetodos[] = {"Linea Recta", "Suma de Años Digitos", "Doble Saldo Declinante"};
// The position in this array is what Update stores in the record, as with the depreciation methods
// above: "Ventas" is saved as 1. Inserting or reordering entries changes the meaning of records
// already saved; new ones belong at the end.
const char* const kDepartamentos[] = {"Producto", "Ventas", "Administración"};

// A start date as the dialog shows it: day, month and year without leading
// zeros.
FXString textoFecha(const date& fecha) {
  // The fifth of March 2024 gives "5/3/2024".
  return FXStringFormat("%d/%d/%d", fecha.day(), fecha.month(), fecha.year());
}

}  // namespace

// clang-format off
FXDEFMAP(Activo_Window) Activo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_AGREGAR,            Activo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_FIND,               Activo_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_CLEAR,              Activo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_BORRAR,             Activo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_ACTIVO,             Activo_Window::onCmdActivo),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_DEPRECIACION,       Activo_Window::onCmdDepreciacion),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_PANEL,              Activo_Window::onCmdPanel),
  FXMAPFUNCS(SEL_COMMAND, Activo_Window::ID_CALENDARIOCONTA,    Activo_Window::ID_CALENDARIOFISCAL, Activo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_DEDUCCIONINMEDIATA, Activo_Window::onCmdDeduccionInmediata),
  FXMAPFUNC(SEL_COMMAND, Activo_Window::ID_MONEDA,             Activo_Window::onCmdMoneda),
  FXMAPFUNC(SEL_CLOSE,   0,                                    Activo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  0,                                    Activo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Activo_Window, FXDialogBox, Activo_WindowMap, ARRAYNUMBER(Activo_WindowMap))

Activo_Window::Activo_Window(FXWindow* owner)
    : FXDialogBox(owner, "Activo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The icons are loaded before any widget is built because the frame takes the whole vector and
  // `campoFecha` picks the calendar by position: nuevo_icon is 0 and calendario is 5.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon, calendario})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));

  const MarcoRegistro m =
      construyeMarco(this, "Activo", 150, ID_ACTIVO, {ID_CLEAR, ID_FIND, ID_BORRAR, ID_AGREGAR}, iconos);
  lista = m.lista;
  new FXLabel(m.identificacion, "Identificación:", nullptr, kEtiqueta);
  // The identifier is bound to an integer, and TEXTFIELD_ENTER_ONLY keeps a mere loss of focus
  // from sending a command.
  new FXTextField(m.identificacion, 6, enlaza(id), FXDataTarget::ID_VALUE,
                  kCampo | TEXTFIELD_INTEGER | TEXTFIELD_ENTER_ONLY | JUSTIFY_LEFT);
  auto* libro = new FXTabBook(m.centro, this, ID_PANEL, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  construyeGenerales(pestana(libro, "&Datos Generales"));
  construyeContable(pestana(libro, "Depreciación Contable"));
  construyeFiscal(pestana(libro, "Depreciación Fiscal"));

  // A catalog that cannot be read leaves the dialog empty, and says why.
  try {
    // Load runs first and either call may throw. The fixed method and department names are added
    // in the second call, so a failed Load leaves those lists empty too. The failure is shown over
    // `owner` because this dialog is still being constructed.
    Load();
    llenaDesplegables();
  } catch (const std::exception& falla) {
    reportaFalla(owner, falla);
  }
  // Clear resets the form only, so the record has to be marked new separately. Without that,
  // "Aceptar" could take the update branch with whatever state the shared record had from earlier
  // use.
  Clear();
  activo.setIsNew(true);
}

// FOX widgets do not own their targets or icons, so the two vectors do and release them here.
Activo_Window::~Activo_Window() {
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

// FXTabBook pairs its children by order, each tab item followed by its page, so the item must be
// created just before the frame. The matrix returned has two columns and fills row by row; whoever
// adds to it must add a caption and then exactly one widget, or the later rows shift.
FXMatrix* Activo_Window::pestana(FXTabBook* libro, const char* titulo) {
  new FXTabItem(libro, titulo);
  auto* hoja = new FXVerticalFrame(libro, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  return new FXMatrix(hoja, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

// Binds the field to a data target, which writes typed text to the member and refreshes the field
// when the member changes. That is why Read and Clear assign strings without touching these
// fields.
FXTextField* Activo_Window::campo(FXMatrix* matriz, const char* titulo, int columnas, FXDataTarget* enlace) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE, kCampo);
}

// One enumerator selects both the caption and the bound text, so fields can be placed on the tabs
// in any order without affecting Read or Update.
void Activo_Window::numero(FXMatrix* matriz, Numero cual) {
  new FXLabel(matriz, kFilasNumero[cual].etiqueta, nullptr, kEtiqueta);
  new FXTextField(matriz, 10, enlaza(numeros[cual]), FXDataTarget::ID_VALUE,
                  kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
}

// The selection is reported to this window under `id`. The method and department lists use
// identifiers with no entry in the message map; their choice is read straight from the widget in
// Update.
FXComboBox* Activo_Window::desplegable(FXMatrix* matriz, const char* titulo, int visibles, FXSelector id) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  // This local hides the member `lista`, the list of assets, within this method.
  auto* lista =
      new FXComboBox(matriz, 30, this, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  lista->setNumVisible(visibles);
  return lista;
}

// The date field and its calendar button share the field's column.
FXTextField* Activo_Window::campoFecha(FXMatrix* matriz, const char* titulo, FXSelector calendario) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  // The frame makes field and button a single child of the matrix. Added directly, the button
  // would take the next caption's cell.
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* fecha = new cFecha(this, fila, 10, nullptr, 0, kCampo);
  // The button's identifier also decides which member string the field is bound to:
  // ID_CALENDARIOCONTA means the book date, any other value the tax date.
  fecha->setTarget(enlaza(calendario == ID_CALENDARIOCONTA ? inicioConta : inicioFiscal));
  fecha->setSelector(FXDataTarget::ID_VALUE);
  new FXButton(fila, FXString::null, iconos[5], this, calendario, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  return fecha;
}

// Key and serial number take one character more than they hold, and the
// location likewise, so a text too long is refused rather than cut.
void Activo_Window::construyeGenerales(FXMatrix* m) {
  campo(m, "Clave:", 21, enlaza(clave));
  new FXLabel(m, "Descripción:", nullptr, kEtiqueta);
  auto* marcoTexto = new FXHorizontalFrame(m, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  // The description has no data target, so Read and Clear set its text and Update fetches it from
  // the widget.
  descripcion = new FXText(marcoTexto, nullptr, 0, TEXT_WORDWRAP);
  descripcion->setVisibleColumns(50);
  descripcion->setVisibleRows(3);
  depreciacion = desplegable(m, "Depreciación:", 10, ID_DEPRECIACION);
  numero(m, Valor);
  numero(m, VidaUtil);
  numero(m, ValorMercado);
  campo(m, "Localización:", 51, enlaza(localizacion));
  campo(m, "No. de Serie:", 21, enlaza(noSerie));
  numero(m, MontoOriginal);
  moneda = desplegable(m, "Moneda:", 3, ID_MONEDA);
  departamento = desplegable(m, "Departamento:", 6, ID_DEPARTAMENTO);
}

void Activo_Window::construyeContable(FXMatrix* m) {
  fechaConta = campoFecha(m, "Fecha Inicio Depreciación Contable:", ID_CALENDARIOCONTA);
  numero(m, TasaConta);
  numero(m, AcumConta);
  metodoConta = desplegable(m, "Metodo de Depreciación Contable:", 4, ID_METODOCONTA);
}

void Activo_Window::construyeFiscal(FXMatrix* m) {
  fechaFiscal = campoFecha(m, "Fecha Inicio Depreciación Fiscal:", ID_CALENDARIOFISCAL);
  new FXLabel(m, "Deducción Inmediata:", nullptr, kEtiqueta);
  deduccion = new FXCheckButton(m, FXString::null, this, ID_DEDUCCIONINMEDIATA);
  numero(m, TasaFiscal);
  numero(m, AcumFiscal);
  metodoFiscal = desplegable(m, "Metodo de Depreciación Fiscal:", 4, ID_METODOFISCAL);
  numero(m, MaximoFiscal);
}

// Types and currencies by name, from the catalog reloaded now.
void Activo_Window::llenaDesplegables() {
  // Entries are appended without clearing the lists first, so this is meant to run once per
  // dialog; a second call would double them.
  for (const char* metodo : kMetodos) {
    metodoConta->appendItem(metodo);
    metodoFiscal->appendItem(metodo);
  }
  for (const char* nombre : kDepartamentos) departamento->appendItem(nombre);
  // Items are appended in the map's own order, so an item's number matches the position that
  // FindDepreciacion and FindMoneda return. Sorting either list would break that match.
  Catalogo::LoadTipoDepreciacion();
  for (const auto& [posicion, t] : Catalogo::TipoDepreciacion)
    depreciacion->appendItem(t.getDepreDescripcion());
  Catalogo::LoadMonedas();
  for (const auto& [posicion, m] : Catalogo::Monedas) moneda->appendItem(m.getMonedaDescri());
}

// The list is emptied before the catalog is read, so if LoadActivos throws it stays empty. Rows
// are appended in map order because onCmdActivo uses the row number as the map's key.
void Activo_Window::Load() {
  lista->clearItems();
  Catalogo::LoadActivos();
  for (const auto& [posicion, a] : Catalogo::Activos)
    lista->appendItem(FXString(a.getActivoClave()) + " " + a.getActivoDescripcion());
}

int Activo_Window::FindDepreciacion(long depreciacionId) {
  return posicionEn(Catalogo::TipoDepreciacion, [depreciacionId](const cTipoDepreciacion& t) {
    return t.getDepreciacionID() == depreciacionId;
  });
}

// Wrapping the key in an FXString makes this a comparison of contents and not of pointers.
int Activo_Window::FindMoneda(const char* clave) {
  return posicionEn(Catalogo::Monedas,
                    [clave](const cMonedas& m) { return FXString(m.getMonedaID()) == clave; });
}

void Activo_Window::Clear() {
  id = 0;
  tipo = 0;
  clave = localizacion = noSerie = inicioConta = inicioFiscal = claveMoneda = FXString::null;
  // Numbers restart as "0" and not as empty text, so an untouched form hands Update a figure to
  // parse.
  for (FXString& n : numeros) n = "0";
  // Text and check box are set together, since setCheck does not send the command that would
  // otherwise update the text.
  deduccionInmediata = "N";
  deduccion->setCheck(false);
  descripcion->setText(FXString::null);
  for (FXComboBox* l : {depreciacion, metodoConta, metodoFiscal, moneda, departamento}) situa(l, -1);
}

// Reads through a const reference, so filling the form cannot change the record. Bound members are
// simply assigned; the description, the check box and the lists have no target and are set one by
// one.
void Activo_Window::Read() {
  const A& a = activo;
  id = static_cast<FXint>(a.getActivoID());
  clave = a.getActivoClave();
  descripcion->setText(a.getActivoDescripcion());
  // The stored key is kept apart from the list's position. If the catalog lacks that type,
  // FindDepreciacion gives -1, yet `tipo` still holds the key and Update writes it back. The
  // currency key works the same way.
  tipo = a.getDepreciacionID();
  situa(depreciacion, FindDepreciacion(tipo));
  for (int i = 0; i < kNumeros; ++i) {
    // The getter is called through the table's member pointer: for `i` equal to TasaConta it is
    // getActivoTasaConta, whose row is a rate and so goes through textoReal.
    const double valor = (a.*kFilasNumero[i].lee)();
    numeros[i] = kFilasNumero[i].importe ? importeEditable(comoDinero(valor)) : textoReal(valor);
  }
  localizacion = a.getLocalizacion();
  noSerie = a.getActivoNoSerie();
  inicioConta = textoFecha(a.getFecInicioDepConta());
  situa(metodoConta, a.getActMetodoDepreConta());
  inicioFiscal = textoFecha(a.getFecInicioDepFiscal());
  deduccionInmediata = a.getActDeduccionInme();
  // Only "S" ticks the box. Another value leaves it unticked but stays in the text, and is saved
  // as it was until the user clicks the box.
  deduccion->setCheck(deduccionInmediata == "S");
  situa(metodoFiscal, a.getActMetodoDepreFiscal());
  claveMoneda = a.getMonedaID();
  situa(moneda, FindMoneda(claveMoneda.text()));
  situa(departamento, a.getDepartamento());
}

// Typed texts longer than their columns are refused before any is copied;
// amounts are read to the cent, rates whole. The identifier is not copied.
void Activo_Window::Update() {
  const FXString texto = descripcion->getText();
  revisaCaptura(clave.text(), 20, "La clave");
  revisaCaptura(texto.text(), 255, "La descripción");
  revisaCaptura(localizacion.text(), 50, "La localización");
  revisaCaptura(noSerie.text(), 20, "El número de serie");
  // All figures are parsed into this array before the first setter runs, so if one of them throws,
  // the record has not been touched yet. The caption goes along with each text.
  double valores[kNumeros];
  for (int i = 0; i < kNumeros; ++i)
    valores[i] = kFilasNumero[i].importe ? montoCapturado(numeros[i], kFilasNumero[i].etiqueta).aReal()
                                         : numeroCapturado(numeros[i], kFilasNumero[i].etiqueta).aReal();
  A& a = activo;
  a.setActivoClave(clave.text());
  a.setActivoDescripcion(texto.text());
  a.setDepreciacionID(tipo);
  a.setLocalizacion(localizacion.text());
  a.setActivoNoSerie(noSerie.text());
  a.setFecInicioDepConta(fechaDeTexto(inicioConta));
  // The position itself is stored, with no catalog key behind it, which ties the record to the
  // order of kMetodos.
  a.setActMetodoDepreConta(metodoConta->getCurrentItem());
  a.setFecInicioDepFiscal(fechaDeTexto(inicioFiscal));
  a.setActDeduccionInme(deduccionInmediata.text());
  a.setActMetodoDepreFiscal(metodoFiscal->getCurrentItem());
  for (int i = 0; i < kNumeros; ++i) (a.*kFilasNumero[i].escribe)(valores[i]);
  a.setMonedaID(claveMoneda.text());
  a.setDepartamento(departamento->getCurrentItem());
}

// Moves the list to an asset without reloading the form, because setCurrentItem sends no command
// by default. The range check matters: FXList treats an index beyond its rows as a fatal error.
void Activo_Window::muestraActivo(long activoId) {
  const int fila =
      posicionEn(Catalogo::Activos, [activoId](const A& a) { return a.getActivoID() == activoId; });
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long Activo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // This fills the record from the form; the calls on `activo` below do the saving. The copy
    // happens before the question, so answering no leaves the typed values in the record.
    Update();
    if (!activo.getDataChanged()) return 1;
    activo.Check();
    if (activo.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, activo.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      activo.AddNew();
      // AddNew comes before Load so that the reloaded list includes the new asset. The identifier
      // is then taken from the record and used to find its row.
      Load();
      id = static_cast<FXint>(activo.getActivoID());
      muestraActivo(activo.getActivoID());
    } else {
      if (pregunta(this, MBOX_YES_NO, activo.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
        return 1;
      activo.Update();
      // The row is noted before Load empties the list, and checked afterwards because the reloaded
      // list may be shorter.
      const int fila = lista->getCurrentItem();
      Load();
      if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Activo_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    // Find works from the key set in the record. IsNew afterwards means nothing was found; the
    // form is cleared and the record stays new, so a following "Aceptar" would register.
    activo.setActivoID(id);
    activo.Find();
    if (activo.IsNew()) {
      mensajeInformacion(this, MBOX_OK, activo.clase(), "Registro NO encontrado");
      Clear();
      return 1;
    }
    Read();
    muestraActivo(activo.getActivoID());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Activo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  activo.setIsNew(true);
  return 1;
}

long Activo_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    activo.setActivoID(id);
    // The record is fetched again by the typed identifier and shown before the question, so the
    // user confirms what is stored and not what was edited. An unknown identifier just clears the
    // form.
    activo.Find();
    if (activo.IsNew()) {
      Clear();
      return 1;
    }
    Read();
    if (pregunta(this, MBOX_YES_NO, activo.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    activo.Delete();
    Load();
    Clear();
    // Clear leaves the record alone, so without this the next "Aceptar" would try to update the
    // asset just deleted.
    activo.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Not handled, so the list goes on with its own selection.
long Activo_Window::onCmdActivo(FXObject*, FXSelector, void*) {
  const auto fila = Catalogo::Activos.find(lista->getCurrentItem());
  if (fila == Catalogo::Activos.end()) return 0;
  // The record becomes a copy of the cached asset, so edits do not reach the catalog's map until a
  // save reloads it.
  activo = fila->second;
  std::printf("Mostrar -> %li\n", activo.getActivoID());
  Read();
  activo.setDataChanged(false);
  return 0;
}

long Activo_Window::onCmdDepreciacion(FXObject*, FXSelector, void*) {
  // With no matching entry the pointer is null and the previous key is kept.
  if (const cTipoDepreciacion* t = elegido(Catalogo::TipoDepreciacion, depreciacion))
    tipo = t->getDepreciacionID();
  return 1;
}

// A closed picker writes the typed date back without leading zeros too.
long Activo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // One handler serves a range of identifiers in the message map, so the two calendar identifiers
  // must stay adjacent in the enum.
  const bool contable = FXSELID(sel) == ID_CALENDARIOCONTA;
  FXTextField* campo = contable ? fechaConta : fechaFiscal;
  // The field's text is then copied into the bound string. The data target refreshes the field
  // from that string, so a date left only in the widget would be replaced by the old one.
  eligeFecha(this, *campo, "%d/%d/%d");
  (contable ? inicioConta : inicioFiscal) = campo->getText();
  return 1;
}

long Activo_Window::onCmdDeduccionInmediata(FXObject*, FXSelector, void*) {
  // The box is not bound to the text, so each click has to store the letter that Update saves.
  deduccionInmediata = deduccion->getCheck() ? "S" : "N";
  return 1;
}

long Activo_Window::onCmdMoneda(FXObject*, FXSelector, void*) {
  if (const cMonedas* m = elegido(Catalogo::Monedas, moneda)) claveMoneda = m->getMonedaID();
  return 1;
}

long Activo_Window::onCmdPanel(FXObject*, FXSelector, void*) { return 1; }

// Returning 1 ends the message here, before FXDialogBox's own handler, so the window's close
// button does not dismiss the dialog.
long Activo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
