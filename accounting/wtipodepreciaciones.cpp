/*
 * Maintains the depreciation types in a dialog with a list of them and a form for one. Data
 * targets tie the fields to plain variables; Read fills these from the record depreciacion, and
 * Update checks them, converts them and copies them back. The currency and the accounts exist both
 * as codes, which are what is saved, and as rows of drop-down lists, which are kept in step with
 * the codes. Rows of the main list are used as keys of Catalogo::TipoDepreciacion, so Load
 * refreshes both together. The record's IsNew mark decides whether Aceptar adds or updates; Clear
 * empties the form without setting it.
 */
#include "accounting/wtipodepreciaciones.h"

#include <exception>

#include "accounting/catalogo_activos.h"
#include "accounting/catalogo_cuentas.h"
#include "accounting/marcoregistro.h"
#include "accounting/wbusqueda.h"
#include "catalog/catalogo.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"

namespace {

using T = cTipoDepreciacion;

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = TEXTFIELD_REAL | JUSTIFY_RIGHT;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;

// The type's four accounts as the dialog shows them, in the order of their
// lists and search buttons.
struct FilaCuenta {
  const char* etiqueta;
  const char* nombre;  // in the message that refuses a code too long
  // Getter and setter are held as pointers to members, so Read and Update can treat the four
  // accounts in one loop.
  const char* (T::*lee)() const;
  void (T::*escribe)(const char*);
};
// clang-format off
const FilaCuenta kCuentas[4] = {
  {"Cta. Activo:",       "La cuenta de activo",      &T::getDepre_Activo,   &T::setDepre_Activo},
  {"Cta. Depreciación:", "La cuenta de depreciación", &T::getDepre_CtaDepre, &T::setDepre_CtaDepre},
  {"Cta. Gasto:",        "La cuenta de gasto",       &T::getDepre_CtaGasto, &T::setDepre_CtaGasto},
  {"Cta. Baja:",         "La cuenta de baja",        &T::getDepre_CtaBaja,  &T::setDepre_CtaBaja},
};
// clang-format on

FXComboBox* desplegable(FXComposite* padre, FXObject* destino, int visibles, FXSelector id) {
  // COMBOBOX_STATIC lets the user pick a row but not type, so a choice comes from the catalog.
  auto* lista =
      new FXComboBox(padre, 30, destino, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  lista->setNumVisible(visibles);
  return lista;
}

}  // namespace

// clang-format off
FXDEFMAP(TipoDepreciaciones_Window) TipoDepreciaciones_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_AGREGAR,      TipoDepreciaciones_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_FIND,         TipoDepreciaciones_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_CLEAR,        TipoDepreciaciones_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_BORRAR,       TipoDepreciaciones_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_DEPRECIACION, TipoDepreciaciones_Window::onCmdDepreciacion),
  FXMAPFUNC(SEL_COMMAND, TipoDepreciaciones_Window::ID_MONEDA,       TipoDepreciaciones_Window::onCmdMoneda),
  FXMAPFUNCS(SEL_COMMAND, TipoDepreciaciones_Window::ID_CUENTA,       TipoDepreciaciones_Window::ID_BUSCAR - 1, TipoDepreciaciones_Window::onCmdCuenta),
  FXMAPFUNCS(SEL_COMMAND, TipoDepreciaciones_Window::ID_BUSCAR,       TipoDepreciaciones_Window::ID_LAST - 1,   TipoDepreciaciones_Window::onCmdBuscar),
  FXMAPFUNC(SEL_CLOSE,   0,                                          TipoDepreciaciones_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  0,                                          TipoDepreciaciones_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoDepreciaciones_Window, FXDialogBox, TipoDepreciaciones_WindowMap,
            ARRAYNUMBER(TipoDepreciaciones_WindowMap))

TipoDepreciaciones_Window::TipoDepreciaciones_Window(FXWindow* owner)
    : FXDialogBox(owner, "Depreciaciones", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The order counts: construye takes index 1, find, for the account search buttons, and
  // construyeMarco receives the whole set.
  for (const char** imagen : {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  fuente = new FXFont(getApp(), "helvica", 8);

  const MarcoRegistro m = construyeMarco(this, "Depreciaciones", 200, ID_DEPRECIACION,
                                         {ID_CLEAR, ID_FIND, ID_BORRAR, ID_AGREGAR}, iconos);
  // Kept before Load runs, since Load clears and fills this list.
  lista = m.lista;
  campo(m.identificacion, "Clave:", 6, TEXTFIELD_INTEGER | TEXTFIELD_ENTER_ONLY | JUSTIFY_LEFT, enlaza(id));
  auto* datos = new FXGroupBox(m.centro, "Datos de la Depreciación",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  construye(new FXMatrix(datos, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X));

  // A catalog that cannot be read leaves the dialog empty, and says why.
  try {
    // A failure in the first call skips the second. It is reported over the owner, as this dialog
    // is not on screen yet.
    llenaDesplegables();
    Load();
  } catch (const std::exception& falla) {
    reportaFalla(owner, falla);
  }
  // Outside the try, so the form starts empty and the record new whether or not the catalogs could
  // be read.
  Clear();
  depreciacion.setIsNew(true);
}

// The targets, the icons and the font are not child widgets, so they have to be deleted here.
TipoDepreciaciones_Window::~TipoDepreciaciones_Window() {
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
  delete fuente;
}

// Adds two cells, caption and field. In the three-column matrix the caller must add the third, a
// button or an empty frame.
FXTextField* TipoDepreciaciones_Window::campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo,
                                              FXDataTarget* enlace) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE, kCampo | tipo);
}

// Caption, field and, on the account rows, the search button; the other
// rows leave the third column empty.
void TipoDepreciaciones_Window::construye(FXMatrix* m) {
  // The matrix places its children in the order they are added, so a row short of three would draw
  // the next caption up into it.
  const auto vacia = [m] { new FXFrame(m, LAYOUT_FIX_WIDTH, 0, 0, 0); };
  campo(m, "Descripción:", 30, 0, enlaza(descripcion));
  vacia();
  campo(m, "Tasa Contable:", 10, kNumero, enlaza(tasaContable));
  vacia();
  campo(m, "Tasa Fiscal:", 10, kNumero, enlaza(tasaFiscal));
  vacia();
  campo(m, "Maximo Deducible:", 10, kNumero, enlaza(maximo));
  vacia();
  new FXLabel(m, "Moneda:", nullptr, kEtiqueta);
  moneda = desplegable(m, this, 3, ID_MONEDA);
  vacia();
  campo(m, "Porcentaje:", 10, kNumero, enlaza(porcentaje));
  vacia();
  // One number i ties together the caption, the list, the code and the two ids; the handlers
  // recover it by subtracting the first id of their range.
  for (int i = 0; i < 4; ++i) {
    new FXLabel(m, kCuentas[i].etiqueta, nullptr, kEtiqueta);
    cuentas[i] = desplegable(m, this, 10, ID_CUENTA + i);
    cuentas[i]->setFont(fuente);
    new FXButton(m, FXString::null, iconos[1], this, ID_BUSCAR + i, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  }
}

// Currencies by name; accounts as "%.18s  %.29s", from the chart as the
// catalog holds it.
void TipoDepreciaciones_Window::llenaDesplegables() {
  Catalogo::LoadMonedas();
  for (const auto& [posicion, m] : Catalogo::Monedas) moneda->appendItem(m.getMonedaDescri());
  for (const auto& [posicion, cuenta] : Catalogo::Catalogo_Ctas) {
    // At most 18 characters of the code, two spaces and 29 of the name, 49 in all; longer texts
    // are cut and shorter ones are not padded. The cut affects just the line shown, as onCmdCuenta
    // takes the code from the catalog.
    const FXString linea = FXStringFormat("%.18s  %.29s", cuenta.getCuentaID(), cuenta.getCuentaNombre());
    // The four lists get the same rows, so a position from FindCuenta fits whichever of them it is
    // used on.
    for (FXComboBox* lista : cuentas) lista->appendItem(linea);
  }
}

void TipoDepreciaciones_Window::Load() {
  // Emptied first, so a reload does not repeat the rows. They are appended in map order, and
  // onCmdDepreciacion finds the type by row number, which needs keys that run from 0 without gaps.
  lista->clearItems();
  Catalogo::LoadTipoDepreciacion();
  for (const auto& [posicion, tipo] : Catalogo::TipoDepreciacion)
    lista->appendItem(tipo.getDepreDescripcion());
}

int TipoDepreciaciones_Window::FindMoneda(const char* clave) {
  return posicionEn(Catalogo::Monedas,
                    [clave](const cMonedas& m) { return FXString(m.getMonedaID()) == clave; });
}

int TipoDepreciaciones_Window::FindCuenta(const char* cuenta) {
  // Trailing blanks are dropped on both sides, so "1101  " finds "1101"; leading blanks still
  // count.
  const FXString buscada = FXString(cuenta).trimEnd();
  return posicionEn(Catalogo::Catalogo_Ctas, [&buscada](const cCatalogo_Ctas& c) {
    return FXString(c.getCuentaID()).trimEnd() == buscada;
  });
}

void TipoDepreciaciones_Window::Clear() {
  id = 0;
  descripcion = claveMoneda = FXString::null;
  // These are texts that Update turns into numbers, so an emptied form holds a zero and not a
  // blank.
  tasaContable = tasaFiscal = maximo = porcentaje = "0";
  situa(moneda, -1);
  for (int i = 0; i < 4; ++i) {
    codigos[i] = FXString::null;
    situa(cuentas[i], -1);
  }
}

void TipoDepreciaciones_Window::Read() {
  const T& t = depreciacion;
  id = static_cast<FXint>(t.getDepreciacionID());
  descripcion = t.getDepreDescripcion();
  tasaContable = textoReal(t.getDepreTasaContable());
  tasaFiscal = textoReal(t.getDepreTasaFiscal());
  maximo = importeEditable(t.getMaximoDeducible());
  // The code is kept even when the catalog has no such currency. Update saves claveMoneda and not
  // the row, so an unknown code goes back as it came unless the user picks another.
  claveMoneda = t.getDepreMoneda();
  situa(moneda, FindMoneda(claveMoneda.text()));
  porcentaje = textoReal(t.getDeprePorcentaje());
  for (int i = 0; i < 4; ++i) {
    // Calls the getter named in the table: for i = 2 this is getDepre_CtaGasto. As with the
    // currency, the code is kept whether or not a row matches it.
    codigos[i] = (t.*kCuentas[i].lee)();
    situa(cuentas[i], FindCuenta(codigos[i].text()));
  }
}

// Typed texts longer than their columns are refused before any is copied.
void TipoDepreciaciones_Window::Update() {
  revisaCaptura(descripcion.text(), 31, "La descripción");
  for (int i = 0; i < 4; ++i) revisaCaptura(codigos[i].text(), 24, kCuentas[i].nombre);
  T& t = depreciacion;
  t.setDepreciacionID(id);
  t.setDepreDescripcion(descripcion.text());
  t.setDepreTasaContable(numeroCapturado(tasaContable, "Tasa Contable").aReal());
  t.setDepreTasaFiscal(numeroCapturado(tasaFiscal, "Tasa Fiscal").aReal());
  // The deductible is passed on as the amount montoCapturado returns, while the three rates around
  // it are converted to reals.
  t.setMaximoDeducible(montoCapturado(maximo, "Maximo Deducible"));
  t.setDepreMoneda(claveMoneda.text());
  t.setDeprePorcentaje(numeroCapturado(porcentaje, "Porcentaje").aReal());
  // The codes are written, not the rows of the lists, through the same table that Read uses.
  for (int i = 0; i < 4; ++i) (t.*kCuentas[i].escribe)(codigos[i].text());
}

void TipoDepreciaciones_Window::muestraFila(int fila) {
  // A row that does not exist, such as -1 or one past a shortened list, leaves the current row
  // alone. setCurrentItem sends no message by default, so the record is not read again.
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long TipoDepreciaciones_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    // With nothing changed it ends here, without question or message. Update has to come first,
    // because the mark must take in what was just typed.
    if (!depreciacion.getDataChanged()) return 1;
    depreciacion.Check();
    if (depreciacion.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, depreciacion.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      depreciacion.AddNew();
      Load();
      // The key is taken back from the record after AddNew and shown in the form; the new row is
      // then searched by that key in the catalog Load has just read.
      id = static_cast<FXint>(depreciacion.getDepreciacionID());
      const long guardado = depreciacion.getDepreciacionID();
      muestraFila(posicionEn(Catalogo::TipoDepreciacion,
                             [guardado](const T& tipo) { return tipo.getDepreciacionID() == guardado; }));
    } else {
      if (pregunta(this, MBOX_YES_NO, depreciacion.clase(), "Guardar cambios realizados ?") !=
          MBOX_CLICKED_YES)
        return 1;
      depreciacion.Update();
      // Noted before Load empties the list.
      const int fila = lista->getCurrentItem();
      Load();
      muestraFila(fila);
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoDepreciaciones_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    // Just the key goes into the record. Other values typed so far are not copied: Read replaces
    // them when the type is found, and Clear wipes them, key included, when it is not.
    depreciacion.setDepreciacionID(id);
    depreciacion.Find();
    if (depreciacion.IsNew()) {
      mensajeInformacion(this, MBOX_OK, depreciacion.clase(), "Registro NO encontrado");
      Clear();
      return 1;
    }
    Read();
    const long buscado = depreciacion.getDepreciacionID();
    muestraFila(posicionEn(Catalogo::TipoDepreciacion,
                           [buscado](const T& tipo) { return tipo.getDepreciacionID() == buscado; }));
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoDepreciaciones_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  // Clear does not touch the record, so without this an Aceptar after Nuevo would still update the
  // type shown before.
  depreciacion.setIsNew(true);
  return 1;
}

long TipoDepreciaciones_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The type is looked up again by the key in the form, and Read shows it before the question,
    // so the user confirms the stored record and not half-typed values. An unknown key just clears
    // the form.
    depreciacion.setDepreciacionID(id);
    depreciacion.Find();
    if (depreciacion.IsNew()) {
      Clear();
      return 1;
    }
    Read();
    if (pregunta(this, MBOX_YES_NO, depreciacion.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES)
      return 1;
    depreciacion.Delete();
    Load();
    Clear();
    // The variable still holds the deleted type; marked new, a later Aceptar adds a record instead
    // of updating one that is gone.
    depreciacion.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Not handled, so the list goes on with its own selection.
long TipoDepreciaciones_Window::onCmdDepreciacion(FXObject*, FXSelector, void*) {
  // The row number is the catalog key; a row without an entry leaves the form as it was.
  const auto fila = Catalogo::TipoDepreciacion.find(lista->getCurrentItem());
  if (fila == Catalogo::TipoDepreciacion.end()) return 0;
  depreciacion = fila->second;
  Read();
  // Choosing a row is not an edit, and onCmdAgregar decides by this mark whether there is anything
  // to save.
  depreciacion.setDataChanged(false);
  return 0;
}

long TipoDepreciaciones_Window::onCmdMoneda(FXObject*, FXSelector, void*) {
  // When elegido yields no currency, the code already held stays.
  if (const cMonedas* m = elegido(Catalogo::Monedas, moneda)) claveMoneda = m->getMonedaID();
  return 1;
}

long TipoDepreciaciones_Window::onCmdCuenta(FXObject*, FXSelector sel, void*) {
  // FXSELID strips the message type from the selector, leaving the id: ID_CUENTA + 3 gives 3, the
  // "Cta. Baja:" row.
  const int i = FXSELID(sel) - ID_CUENTA;
  if (const cCatalogo_Ctas* cuenta = elegido(Catalogo::Catalogo_Ctas, cuentas[i]))
    codigos[i] = cuenta->getCuentaID();
  return 1;
}

// The search starts on the row's account and hands back the one chosen, or
// the row's own when it is closed.
long TipoDepreciaciones_Window::onCmdBuscar(FXObject*, FXSelector sel, void*) {
  const int i = FXSELID(sel) - ID_BUSCAR;
  codigos[i] = eligeCuenta(this, codigos[i]);
  // The row is looked up from the code after it is set, so list and code agree again.
  situa(cuentas[i], FindCuenta(codigos[i].text()));
  return 1;
}

// Answering 1 ends the window manager's close request here, with nothing else done.
long TipoDepreciaciones_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
