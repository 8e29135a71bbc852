/*
 * Maintains the chart of accounts in an MDI window built around the global record `cuenta`. Read
 * spreads the record over bound strings and lists, Update gathers them back, and the list handlers
 * translate positions into the short codes the record stores. Saving runs Update, then Check, then
 * a question, then the record's own AddNew or Update, after which the cached chart and both
 * account lists are reloaded. The parent list carries "Ninguna" before the accounts, so its items
 * run one ahead of the catalog's positions. The window also raises a flag in `mdiArray` while it
 * exists.
 */
#include "accounting/wcatalogo_ctas.h"

#include <cstdlib>
#include <exception>

#include "accounting/catalogo_cuentas.h"
#include "accounting/cuenta.h"
#include "accounting/posicioncuenta.h"
#include "accounting/wbusqueda.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/fuentefija.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"

// This is the account being edited. It is global and outlives the window, which is why the
// constructor marks it new before the user can save anything.
cCatalogo_Ctas cuenta;

namespace {

// The window's slot in `mdiArray`: set to 1 at the end of the constructor and back to 0 in the
// destructor.
constexpr int kBandera = 0;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
const FXuint kLista = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;

// The matrix has two columns and fills row by row, so each caption must be followed by exactly one
// widget; several widgets on one line need a frame around them.
FXMatrix* grupo(FXComposite* columna, const char* titulo) {
  auto* caja = new FXGroupBox(columna, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  return new FXMatrix(caja, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

FXComboBox* desplegable(FXComposite* matriz, const char* etiqueta, int columnas, FXObject* destino,
                        FXSelector id, std::initializer_list<const char*> elementos) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  auto* combo = new FXComboBox(matriz, columnas, destino, id, kLista);
  for (const char* elemento : elementos) combo->appendItem(elemento);
  // The drop-down is as tall as its fixed entries, so two entries show two rows. A list created
  // empty, to be filled later, shows ten.
  combo->setNumVisible(elementos.size() ? static_cast<int>(elementos.size()) : 10);
  combo->setCurrentItem(-1);
  return combo;
}

// The field keeps a pointer to the data target and not a copy, so the target passed in has to be a
// lasting one, such as a member of the window.
FXTextField* campo(FXComposite* matriz, const char* etiqueta, int columnas, FXDataTarget& enlace,
                   FXuint opciones) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  return new FXTextField(matriz, columnas, &enlace, FXDataTarget::ID_VALUE, kCampo | opciones);
}

FXString sinCeros(const date& d) { return FXStringFormat("%d/%d/%d", d.day(), d.month(), d.year()); }

// A state date that is not a date is the empty date.
date fechaValida(const FXString& texto) {
  const date leida = fechaDeTexto(texto);
  return leida.valid() ? leida : date();
}

const char* const kTransaccionExitosa = "Transacción exitosa";

}  // namespace

// clang-format off
FXDEFMAP(Catalogo_Ctas_Window) Catalogo_Ctas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_ACEPTAR,        Catalogo_Ctas_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_BUSCAR,         Catalogo_Ctas_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_NUEVO,          Catalogo_Ctas_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_BORRAR,         Catalogo_Ctas_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_RUBRO,          Catalogo_Ctas_Window::onCmdRubro),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_TIPO,           Catalogo_Ctas_Window::onCmdTipo_Cta),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_NATURALEZA,     Catalogo_Ctas_Window::onCmdNaturaleza),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_CUENTA,         Catalogo_Ctas_Window::onCmdCuenta),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_ACUMULA,        Catalogo_Ctas_Window::onCmdCuentaAcumula),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_BUSQUEDA,       Catalogo_Ctas_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_COMMAND, Catalogo_Ctas_Window::ID_ALTASUCURSALES, Catalogo_Ctas_Window::onCmdAltaSucursales),
  FXMAPFUNC(SEL_SIGNAL,  Catalogo_Ctas_Window::ID_QUIT,           Catalogo_Ctas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Catalogo_Ctas_Window, FXMDIChild, Catalogo_Ctas_WindowMap, ARRAYNUMBER(Catalogo_Ctas_WindowMap))

Catalogo_Ctas_Window::Catalogo_Ctas_Window(FXMDIClient* client, FXMDIMenu* menu)
    : FXMDIChild(client, "Catalogo de Cuentas Contables", nullptr, menu, 0, 20, 20, 730, 560) {
  // The index of each target is fixed here and used by number below: 0 is the code, 1 the state, 2
  // and 3 the dates, 4 the grouping digit, 5 to 7 the balances. Adding a target in the middle
  // means renumbering the fields.
  FXString* textos[] = {&codigo, &estado, &fechaEstado, &fechaUltMov};
  for (int i = 0; i < 4; ++i) enlaces[i].connect(*textos[i]);
  enlaces[4].connect(digito);
  enlaces[5].connect(saldo);
  enlaces[6].connect(cargos);
  enlaces[7].connect(abonos);
  const char** imagenes[] = {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* cajaLista =
      new FXGroupBox(marco, "Cuentas Contables", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(cajaLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  cuentas = new FXList(marcoLista, this, ID_CUENTA,
                       LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 175);
  // The list only refers to the font; the window keeps it and deletes it in the destructor.
  fuente = fuenteFija(getApp());
  cuentas->setFont(fuente);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* identificacion = grupo(centro, "Identificación");
  new FXLabel(identificacion, "Cuenta:", nullptr, kEtiqueta);
  auto* filaCodigo = new FXHorizontalFrame(identificacion, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new cCuenta(this, filaCodigo, cCuenta::kLargo, &enlaces[0], FXDataTarget::ID_VALUE,
              TEXTFIELD_LIMITED | TEXTFIELD_OVERSTRIKE | JUSTIFY_LEFT | FRAME_SUNKEN | FRAME_THICK |
                  LAYOUT_CENTER_Y | LAYOUT_FILL_X);
  // The button for registering the account in the branches exists only when this setting is 1 as
  // the window is built; a later change does not show in an open window.
  if (gAltaSucursales == 1)
    new FXButton(filaCodigo, "C", nullptr, this, ID_ALTASUCURSALES, BUTTON_NORMAL | LAYOUT_CENTER_Y);

  FXMatrix* datos = grupo(centro, "Datos de la Cuenta");
  // The item's zero-based position is what gets stored, not the number in its caption: "1.-
  // Activo" is saved as "0".
  rubros = desplegable(datos, "Rubro:", 11, this, ID_RUBRO,
                       {"1.- Activo", "2.- Pasivo", "3.- Capital", "4.- Ingreso", "5.- Egreso", "6.- Orden"});
  new FXLabel(datos, "Nombre:", nullptr, kEtiqueta);
  auto* marcoNombre = new FXHorizontalFrame(datos, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  textoNombre = new FXText(marcoNombre, nullptr, 0, TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER);
  textoNombre->setVisibleRows(3);
  textoNombre->setVisibleColumns(40);
  tipos = desplegable(datos, "Tipo:", 11, this, ID_TIPO, {"Afectable", "Acumulable"});
  new FXLabel(datos, "Acumula a:", nullptr, kEtiqueta);
  auto* filaAcumula = new FXHorizontalFrame(datos, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // Left empty here because its entries are the accounts themselves, which Load adds and renews.
  acumula = new FXComboBox(filaAcumula, 20, this, ID_ACUMULA, kLista);
  acumula->setNumVisible(10);
  new FXButton(filaAcumula, FXString::null, iconos[1], this, ID_BUSQUEDA, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  // Read-only and disabled, yet still bound: Update sends the state and its date back to the
  // record just as Read put them here.
  campo(datos, "Estado:", 3, enlaces[1], TEXTFIELD_READONLY)->disable();
  new FXLabel(datos, "Fecha Estado:", nullptr, kEtiqueta);
  (new cFecha(this, datos, 10, &enlaces[2], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_READONLY))->disable();
  new FXLabel(datos, "Fecha Ult. Mov.:", nullptr, kEtiqueta);
  (new cFecha(this, datos, 10, &enlaces[3], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_READONLY))->disable();
  naturalezas = desplegable(datos, "Naturaleza:", 11, this, ID_NATURALEZA, {"Deudor", "Acreedor"});
  campo(datos, "Digito Agrupador.:", 4, enlaces[4], TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  const char* saldos[] = {"Saldo Inic. Ejer.:", "Cargos Acum. Ejer.:", "Abonos Acum. Ejer.:"};
  // Targets 5, 6 and 7 follow the order of the captions. These figures are for display only;
  // Update takes the balances from the stored account.
  for (int i = 0; i < 3; ++i)
    campo(datos, saldos[i], 15, enlaces[5 + i], TEXTFIELD_REAL | TEXTFIELD_READONLY | JUSTIFY_RIGHT)
        ->disable();

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(botones, "&Nuevo\t\tNueva cuenta contable", iconos[0], this, ID_NUEVO, kBoton);
  new FXButton(botones, "&Buscar\t\tBuscar cuenta contable", iconos[1], this, ID_BUSCAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton);
  // ID_MDI_CLOSE is handled by the base class FXMDIChild, so closing never reaches the save
  // handler.
  new FXButton(botones, "&Cerrar\t\tSalir sin grabar del catalogo de cuentas contables", iconos[3], this,
               FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar\t\tRegistrar", iconos[4], this, ID_ACEPTAR, kBoton | LAYOUT_SIDE_BOTTOM);

  // Load has to come before Clear, because Clear selects item 0 of the parent list and only Load
  // puts "Ninguna" there.
  Load();
  Clear();
  cuenta.setIsNew(true);
  trazaTexto("terminando creacion de dialogo ctas_contables");
  // The window is realized by its own constructor, so the caller receives it ready to show. The
  // open flag is raised last, after the steps that could fail.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

// Lowering the flag here covers each way the window can go away.
Catalogo_Ctas_Window::~Catalogo_Ctas_Window() {
  mdiArray[kBandera] = 0;
  delete fuente;
  for (FXIcon* icono : iconos) delete icono;
}

// The account at position n becomes row n of the main list but item n + 1 of the parent list. The
// handlers and FindCuenta rely on that offset.
void Catalogo_Ctas_Window::Load() {
  cuentas->clearItems();
  acumula->clearItems();
  acumula->appendItem("Ninguna");
  Catalogo::LoadCuentas();
  for (const auto& [posicion, c] : Catalogo::Catalogo_Ctas) {
    // Only the display is cut to 18 characters. A longer code cannot be recovered from the row, so
    // the handlers look accounts up by position.
    const std::string corto = formateaTexto("%.18s", c.getCuentaID());
    cuentas->appendItem(corto.c_str());
    acumula->appendItem(corto.c_str());
  }
}

// Besides emptying the form, this marks the record as new, so the next "Aceptar" registers. The
// record's other fields keep their values until Update overwrites them.
void Catalogo_Ctas_Window::Clear() {
  codigo = rubro = tipo = cuentaAcumula = estado = fechaEstado = fechaUltMov = naturaleza = FXString::null;
  digito = 0;
  saldo = cargos = abonos = 0;
  textoNombre->setText(FXString::null);
  cuenta.setIsNew(true);
  rubros->setCurrentItem(-1);
  tipos->setCurrentItem(-1);
  naturalezas->setCurrentItem(-1);
  // Item 0 is "Ninguna", which agrees with the empty parent code set above.
  acumula->setCurrentItem(0);
}

// A class outside the six of the list shows none.
void Catalogo_Ctas_Window::Read() {
  codigo = cuenta.getCuentaID();
  rubro = cuenta.getIdentificacion();
  textoNombre->setText(cuenta.getCuentaNombre());
  tipo = cuenta.getTipo_Cta();
  estado = cuenta.getEstado_Cta();
  naturaleza = cuenta.getNaturaleza();
  cuentaAcumula = cuenta.getCuentaAcumula();
  // Empty text is tested first because atoi would turn it into 0 and select "1.- Activo". A stored
  // "4" selects "5.- Egreso", while "9" is out of range and selects nothing; the stored text
  // itself is kept.
  const int clase = *rubro.text() ? std::atoi(rubro.text()) : -1;
  rubros->setCurrentItem(clase >= 0 && clase < rubros->getNumItems() ? clase : -1);
  // Any type other than "A" shows as "Acumulable", but the string keeps the stored value until the
  // user picks an item. The next list treats "D" the same way.
  tipos->setCurrentItem(tipo == "A" ? 0 : 1);
  naturalezas->setCurrentItem(naturaleza == "D" ? 0 : 1);
  fechaEstado = sinCeros(cuenta.getFecha_Estado());
  fechaUltMov = sinCeros(cuenta.getFecha_Ult_Mov());
  digito = static_cast<FXint>(cuenta.getDigito_Agrupador());
  saldo = cuenta.getSaldo_Inic_Ejer();
  cargos = cuenta.getCargos_Acum_Ejer();
  abonos = cuenta.getAbonos_Acum_Ejer();
  // An account without a parent, or whose parent is not in the chart, shows "Ninguna".
  acumula->setCurrentItem(FindCuenta(cuenta.getCuentaAcumula()));
}

// The year's balances are not the form's: a new account starts without
// balance or movement, a stored one is saved with what the books hold now.
// Typed texts longer than their column are refused, never cut.
void Catalogo_Ctas_Window::Update() {
  // Works on a copy, so the code field is not altered while the user is in it. trimEnd changes
  // that copy in place, so the length check and the setter below both see the trimmed code.
  FXString clave(codigo);
  revisaCaptura(clave.trimEnd().text(), 24, "La cuenta");
  FXString nombre = textoNombre->getText();
  nombre.trimEnd();
  revisaCaptura(nombre.text(), 100, "El nombre de la cuenta");
  cuenta.setCuentaID(clave.text());
  cuenta.setIdentificacion(rubro.text());
  cuenta.setCuentaNombre(nombre.text());
  cuenta.setTipo_Cta(tipo.text());
  cuenta.setEstado_Cta(estado.text());
  cuenta.setFecha_Estado(fechaValida(fechaEstado));
  cuenta.setNaturaleza(naturaleza.text());
  cuenta.setDigito_Agrupador(digito);
  // `libros` supplies the figures the form must not decide. For a new account it stays as
  // constructed; for a stored one it is read again by code, so movements posted while the form was
  // open are not overwritten by the older figures on screen.
  cCatalogo_Ctas libros;
  if (!cuenta.IsNew()) {
    libros.setCuentaID(clave.text());
    libros.Find();
  }
  // A new account, or one that Find could not locate, gets the empty date as its last movement.
  if (cuenta.IsNew() || libros.IsNew()) libros.setFecha_Ult_Mov(date());
  cuenta.setFecha_Ult_Mov(libros.getFecha_Ult_Mov());
  cuenta.setSaldo_Inic_Ejer(libros.getSaldo_Inic_Ejer());
  cuenta.setCargos_Acum_Ejer(libros.getCargos_Acum_Ejer());
  cuenta.setAbonos_Acum_Ejer(libros.getAbonos_Acum_Ejer());
  cuenta.setCuentaAcumula(cuentaAcumula.text());
  // Marks the record changed whatever the setters decided, so confirming a save does not depend on
  // a field having been edited.
  cuenta.setDataChanged(true);
}

// Gives an item of the parent list, not a row of the main one: position 0 becomes 1, and -1
// becomes 0, "Ninguna". Inside the class this name hides the free FindCuenta of the search window,
// which has no such offset.
int Catalogo_Ctas_Window::FindCuenta(const char* codigoBuscado) const {
  return posicionCuenta(codigoBuscado) + 1;
}

// Moves the list without reloading the form, since setCurrentItem sends no command by default. A
// code not in the chart leaves the selection where it was.
void Catalogo_Ctas_Window::muestraFila(const char* codigoBuscado) {
  const int fila = posicionCuenta(codigoBuscado);
  if (fila < 0) return;
  cuentas->setCurrentItem(fila);
  cuentas->makeItemVisible(fila);
}

long Catalogo_Ctas_Window::onCmdRubro(FXObject*, FXSelector, void*) {
  // Choosing "3.- Capital", the item at position 2, stores "2"; Read turns the text back into the
  // same position.
  rubro = FXStringVal(rubros->getCurrentItem());
  return 1;
}

long Catalogo_Ctas_Window::onCmdTipo_Cta(FXObject*, FXSelector, void*) {
  // The first item, "Afectable", is stored as "A" and the other as "C".
  tipo = tipos->getCurrentItem() == 0 ? "A" : "C";
  return 1;
}

long Catalogo_Ctas_Window::onCmdNaturaleza(FXObject*, FXSelector, void*) {
  // "Deudor" is stored as "D" and "Acreedor" as "A"; this "A" is unrelated to the one used for the
  // type.
  naturaleza = naturalezas->getCurrentItem() == 0 ? "D" : "A";
  return 1;
}

// The account as the cache holds it, not read again.
long Catalogo_Ctas_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  const auto elegida = Catalogo::Catalogo_Ctas.find(cuentas->getCurrentItem());
  if (elegida == Catalogo::Catalogo_Ctas.end()) return 1;
  // The record takes a copy, so editing it does not alter the cached chart.
  cuenta = elegida->second;
  Read();
  return 1;
}

long Catalogo_Ctas_Window::onCmdCuentaAcumula(FXObject*, FXSelector, void*) {
  // Undoes the offset of the parent list: item 3 is the account at position 2. "Ninguna" gives -1,
  // which is no key in the map, and so leaves the parent code empty.
  const auto padre = Catalogo::Catalogo_Ctas.find(acumula->getCurrentItem() - 1);
  cuentaAcumula = padre == Catalogo::Catalogo_Ctas.end() ? "" : padre->second.getCuentaID();
  return 1;
}

long Catalogo_Ctas_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  // Closing the search returns the code passed in, so the parent stays the same. The list is then
  // moved by hand because no command comes from it.
  cuentaAcumula = eligeCuenta(this, cuentaAcumula);
  acumula->setCurrentItem(FindCuenta(cuentaAcumula.text()));
  return 1;
}

long Catalogo_Ctas_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  cuenta.setIsNew(true);
  return 1;
}

long Catalogo_Ctas_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    // Find works from the code in the record. IsNew afterwards means that no account has it, and
    // the form is emptied, typed code included.
    cuenta.setCuentaID(codigo.text());
    cuenta.Find();
    if (cuenta.IsNew()) {
      mensajeInformacion(this, MBOX_OK, cuenta.clase(), "Registro NO encontrado");
      Clear();
      return 1;
    }
    Read();
    muestraFila(cuenta.getCuentaID());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Catalogo_Ctas_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The form is copied into the record before Check and before the question, so answering no
    // cancels the save but not the copy.
    Update();
    cuenta.Check();
    if (cuenta.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, cuenta.clase(), "Registrar ?") == MBOX_CLICKED_YES) {
        cuenta.AddNew();
        // Load runs after AddNew so that the new account is in both lists when its row is looked
        // up.
        Load();
        muestraFila(cuenta.getCuentaID());
        mensajeInformacion(this, MBOX_OK, cuenta.clase(), kTransaccionExitosa);
      }
    } else if (pregunta(this, MBOX_YES_NO, cuenta.clase(), "Guardar cambios realizados ?") ==
               MBOX_CLICKED_YES) {
      cuenta.Update();
      // The row is remembered before Load empties the list, and tested afterwards in case the
      // chart has become shorter.
      const int fila = cuentas->getCurrentItem();
      Load();
      if (fila >= 0 && fila < cuentas->getNumItems()) cuentas->setCurrentItem(fila);
      mensajeInformacion(this, MBOX_OK, cuenta.clase(), kTransaccionExitosa);
    }
    // Load refills the parent list and loses its selection, so the parent is selected again from
    // the record.
    acumula->setCurrentItem(FindCuenta(cuenta.getCuentaAcumula()));
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Catalogo_Ctas_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    cuenta.setCuentaID(codigo.text());
    // The stored account is fetched and shown first, so the question refers to what will be
    // deleted and not to unsaved edits. Answering no leaves it on the form.
    cuenta.Find();
    Read();
    if (cuenta.IsNew()) {
      Clear();
      return 1;
    }
    if (pregunta(this, MBOX_YES_NO, cuenta.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    cuenta.Delete();
    Load();
    Clear();
    cuenta.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Catalogo_Ctas_Window::onCmdAltaSucursales(FXObject*, FXSelector, void*) {
  try {
    // The branches receive the form as it stands now, not the account last saved. The question
    // warns about the connections because it comes just before the call that registers the account
    // in them.
    Update();
    if (pregunta(
            this, MBOX_YES_NO, cuenta.clase(),
            "Se dara de alta la cuenta en las Sucursales\n\nAsegurese de tener conexión a cada una de ellas "
            "antes de correr el ALTA ...") != MBOX_CLICKED_YES)
      return 1;
    cuenta.AddNewSucursales();
    mensajeInformacion(this, MBOX_OK, cuenta.clase(), kTransaccionExitosa);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Only a signal under ID_QUIT arrives here and is absorbed. Close requests have no entry in this
// map, so the base class still handles them.
long Catalogo_Ctas_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
