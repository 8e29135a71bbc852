/*
 * Lists the system users and edits one of them on tabs, with the global record usuario standing
 * between the widgets and the database. Read copies the record to the widgets and Update copies
 * the widgets back, so a search ends in Read and a save begins with Update. The combos and the
 * permission table are tied to their maps by position: the item or row number is also the map key,
 * shifted by one in the boss list. The ids behind the combos are kept in tipoUsuario, jefe and
 * cuentaCaja, which must change together with the items shown. After a save or a deletion Load
 * rebuilds the lists of users.
 */
#include "shell/wusuario.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "catalog/catalogo.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "members/bloquedomicilio.h"
#include "shell/catalogo_usuarios.h"

// The one record the window works on. It is global, and its permissions are a static map of
// cUsuario, so code that changes either one changes what the next Read or save sees.
cUsuario usuario;

namespace {

const char* const kTitulo = "Usuario";
// onCmdFind compares the text of a caught exception with this one to tell an unknown login from
// other failures. An error worded differently is shown as an error and leaves the window as it is.
const char* const kNoEncontrado = "El usuario no se encontro en la BD";
// TEXTFIELD_LIMITED stops the typing at the column count, so the number of columns given to campo
// is also the longest text the field accepts from the keyboard.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
// Static: a value can be picked but not typed, so the shown text stays one of the items or blank.
const FXuint kLista = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK;
const FXColor kRenglonPar = FXRGB(240, 255, 240);

FXLabel* etiqueta(FXComposite* padre, const char* texto, FXuint justifica = JUSTIFY_LEFT) {
  return new FXLabel(padre, texto, nullptr, justifica | LAYOUT_CENTER_Y);
}

// Adds two children, caption and field, and so takes two cells of the matrix it is put in. A grid
// of 4 columns holds two of these pairs per row.
FXTextField* campo(FXComposite* padre, const char* titulo, int columnas, FXuint opciones = 0) {
  etiqueta(padre, titulo);
  return new FXTextField(padre, columnas, nullptr, 0, kCampo | opciones);
}

// A printer name: up to 50 characters in the fewer columns the tab has room
// for, so its length is checked at save instead of by the field.
FXTextField* campoImpresora(FXComposite* padre, const char* titulo) {
  etiqueta(padre, titulo);
  return new FXTextField(padre, 36, nullptr, 0, TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
}

FXComboBox* desplegable(FXComposite* padre, const char* titulo, int columnas, int visibles, FXObject* destino,
                        FXSelector id) {
  etiqueta(padre, titulo);
  auto* combo = new FXComboBox(padre, columnas, destino, id, kLista);
  combo->setNumVisible(visibles);
  return combo;
}

FXMatrix* grid(FXComposite* padre, int columnas) {
  return new FXMatrix(padre, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

// FXTabBook pairs its children in order, a tab item and then its page, so both must be added
// together and in this order.
FXComposite* pestana(FXTabBook* pestanas, const char* titulo) {
  new FXTabItem(pestanas, titulo);
  return new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
}

// A position the list does not hold leaves it without a current item.
void elige(FXComboBox* combo, int posicion) {
  // With 3 items, positions 0 to 2 are accepted. Clear passes -1 on purpose to empty a combo.
  if (posicion < 0 || posicion >= combo->getNumItems()) {
    combo->setCurrentItem(-1);
    combo->setText(FXString::null);
    return;
  }
  combo->setCurrentItem(posicion);
}

// trimEnd changes the string it is called on, so it works on a copy and the caller's text stays as
// typed.
FXString sinBlancosFinales(const FXString& texto) {
  FXString t(texto);
  return t.trimEnd();
}

// The name the list and the boss list show for a user.
FXString nombreDe(long sujetoId) {
  // Looks the person up with a Find of its own, away from the record being edited. Load calls this
  // once per user, so its cost grows with the number of users.
  cSujeto persona;
  persona.setSujetoID(sujetoId);
  persona.Find();
  FXString nombre;
  nombre.format("%s %s %s", persona.getNombre(), persona.getPaterno(), persona.getMaterno());
  return nombre;
}

// The row text is also a key: onCmdUsuario takes the login from after the tab, and eligeEnLista
// compares the whole text. "Ana Paz Gil" with login "apaz" gives the name, 9 blanks of padding, a
// tab and "apaz". Both the list and the search must build it here or the match fails.
FXString renglonUsuario(const FXString& nombre, const char* login) {
  return FXString(formateaTexto("%-20s", nombre.text()).c_str()) + "\t" + login;
}

// Every module, denied, for a user about to be created: saving inserts them.
void permisosNuevos() {
  // The keys run from 0 without gaps, because muestraPermisos uses each key as a table row and
  // onCmdEditPermiso finds the entry by the row clicked.
  cUsuario::Permisos.clear();
  int fila = 0;
  for (const auto& [clave, modulo] : Catalogo::Modulos)
    cUsuario::Permisos[fila++] =
        cPermisosModulos(0, modulo.getClaveModulo(), "", "N", modulo.getDescriModulo(), true, true, false);
}

}  // namespace

// clang-format off
FXDEFMAP(Usuario_Window) Usuario_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_ACEPTAR,     Usuario_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_BUSCAR,      Usuario_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_NUEVO,       Usuario_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_BORRAR,      Usuario_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_USUARIO,     Usuario_Window::onCmdUsuario),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_TIPOUSUARIO, Usuario_Window::onCmdTipoUsuario),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_DEPENDE,     Usuario_Window::onCmdDepende),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_CUENTA,      Usuario_Window::onCmdCuenta),
  FXMAPFUNC(SEL_COMMAND,       Usuario_Window::ID_BUSQUEDA,    Usuario_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_DOUBLECLICKED, Usuario_Window::ID_PERMISO,     Usuario_Window::onCmdEditPermiso),
  FXMAPFUNC(SEL_SIGNAL,        Usuario_Window::ID_SENAL,       Usuario_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,         0,                              Usuario_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Usuario_Window, FXMDIChild, Usuario_WindowMap, ARRAYNUMBER(Usuario_WindowMap))

Usuario_Window::Usuario_Window(FXMDIClient* area, FXMDIMenu* menu)
    : Usuario_Window(area, menu, "Catalogo de Usuarios") {
  // The delegated constructor has already built the widgets that completa fills.
  completa();
}

Usuario_Window::Usuario_Window(FXMDIClient* area, FXMDIMenu* menu, const char* titulo)
    : FXMDIChild(area, titulo, nullptr, menu, 0, 0, 0, 815, 450) {
  // One icon serves the root and the rows of the users. The list does not own it, so the
  // destructor deletes it.
  iconoUsuario = new FXXPMIcon(getApp(), user2);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);

  auto* columna = new FXVerticalFrame(marco, LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 200, 0, 0, 0, 0, 0);
  auto* hundido = new FXVerticalFrame(columna, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                      0, 0, 0, 0, 0, 0, 0);
  lista = new FXFoldingList(hundido, this, ID_USUARIO,
                            FOLDINGLIST_SHOWS_LINES | FOLDINGLIST_SHOWS_BOXES | FOLDINGLIST_ROOT_BOXES |
                                FOLDINGLIST_BROWSESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  lista->appendHeader("Usuario del Sistema", nullptr, 195);
  // Width 0 hides the login column, but the row text still carries the login, which is what a
  // click on the list reads.
  lista->appendHeader("Login", nullptr, 0);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  construyeIdentificacion(centro);
  // The tabs appear in the order of the calls below: general data, address, permissions,
  // parameters.
  pestanas = new FXTabBook(centro, this, ID_PESTANAS, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  construyeDatosGenerales(pestanas);
  domicilio = new BloqueDomicilio(pestana(pestanas, "Domicilio"));
  construyePermisos(pestanas);
  construyeParametros(pestanas);

  botonera = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // boton adds to botonera, so the group box has to exist before the first call.
  boton("&Nuevo", nuevo_icon, ID_NUEVO);
  boton("&Buscar", find_icon, ID_BUSCAR);
  boton("&Borrar", borrar_icon, ID_BORRAR);
  boton("&Cerrar", cerrar_icon, FXMDIChild::ID_MDI_CLOSE);
  boton("&Aceptar", ok_icon, ID_ACEPTAR, BUTTON_DEFAULT);
}

FXButton* Usuario_Window::boton(const char* texto, const char** imagen, FXSelector id, FXuint opciones) {
  // The button only borrows its icon. Keeping it in iconos lets the destructor free it.
  iconos.push_back(new FXXPMIcon(getApp(), imagen));
  return new FXButton(botonera, texto, iconos.back(), this, id,
                      BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X | opciones);
}

void Usuario_Window::construyeIdentificacion(FXComposite* marco) {
  auto* grupo = new FXGroupBox(marco, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXMatrix* m = grid(grupo, 4);
  login = campo(m, "Login:", 20, TEXTFIELD_ENTER_ONLY);
  tipos = desplegable(m, "Tipo:", 20, 6, this, ID_TIPOUSUARIO);
  jefes = desplegable(m, "Jefe:", 20, 6, this, ID_DEPENDE);
  email = campo(m, "Email:", 30);
  cola = campo(m, "Impresora:", 10);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  etiqueta(fila, "Obs.:", JUSTIFY_LEFT | LAYOUT_TOP);
  auto* hundido =
      new FXHorizontalFrame(fila, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // ID_SENAL has an entry in the message map only for SEL_SIGNAL, so typing here starts no handler
  // of this class. The text is collected in Update, as is the laser check box, which uses the same
  // id.
  observaciones = new FXText(hundido, this, ID_SENAL, TEXT_WORDWRAP | LAYOUT_FILL_X);
  observaciones->setVisibleRows(2);
  observaciones->setVisibleColumns(60);
}

void Usuario_Window::construyeDatosGenerales(FXTabBook* pestanas) {
  FXComposite* p = pestana(pestanas, "&Datos Generales");
  // Three columns hold one caption and both surnames, which is why materno is made directly and
  // not with campo, whose caption would take a cell.
  FXMatrix* m = grid(p, 3);
  paterno = campo(m, "Apellidos:", 20);
  materno = new FXTextField(m, 20, nullptr, 0, kCampo);
  m = grid(p, 2);
  nombre = campo(m, "  Nombre: ", 40);
  m = grid(p, 4);
  etiqueta(m, "Fech. Nac.:");
  celdaFecha = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaNacimiento = new cFecha(this, celdaFecha, 10, nullptr, 0, kCampo);
  edad = campo(m, "Edad:", 2, TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  rfc = campo(m, "RFC:", 15);
  curp = campo(m, "CURP:", 20);
}

void Usuario_Window::construyePermisos(FXTabBook* pestanas) {
  FXComposite* p = pestana(pestanas, "Accesos del Sistema");
  auto* hundido = new FXVerticalFrame(p, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                                      0, 0, 0, 0, 0);
  permisos =
      new FXTable(hundido, this, ID_PERMISO,
                  TABLE_READONLY | TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // The module map is read while the widgets are built, before completa loads anything, so it must
  // have been filled earlier. If it is empty the table starts with no rows.
  const int modulos = static_cast<int>(Catalogo::Modulos.size());
  trazaf("No. de modulos --> %i", modulos);
  permisos->setTableSize(modulos, 4);
  permisos->setVisibleRows(8);
  permisos->setVisibleColumns(3);
  permisos->setRowHeaderWidth(3);
  const char* titulos[] = {"Opcion", "A", "ID", "Permiso"};
  // The last two columns have width 0 and stay out of sight. muestraPermisos fills only columns 0
  // and 1.
  const int anchos[] = {400, 20, 0, 0};
  for (int c = 0; c < 4; ++c) {
    permisos->setColumnText(c, titulos[c]);
    permisos->setColumnWidth(c, anchos[c]);
  }
  permisos->setBackColor(FXRGB(255, 255, 255));
  // FOX takes these indexes as even or odd row and column, not as single cells. Giving both column
  // parities the same color makes stripes by row: rows 0, 2, 4 tinted and rows 1, 3, 5 white.
  permisos->setCellColor(0, 0, kRenglonPar);
  permisos->setCellColor(0, 1, kRenglonPar);
  permisos->setCellColor(1, 0, FXRGB(255, 255, 255));
  permisos->setCellColor(1, 1, FXRGB(255, 255, 255));
}

void Usuario_Window::construyeParametros(FXTabBook* pestanas) {
  FXComposite* p = pestana(pestanas, "Parametros");
  FXMatrix* m = grid(p, 2);
  serie = campo(m, "Serie:", 2);
  etiqueta(m, "Cta. Caja:");
  auto* fila = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // As wide as the tab allows, whatever the width of the account names.
  cuentas = new FXComboBox(fila, 1, this, ID_CUENTA, kLista | LAYOUT_FIX_WIDTH, 0, 0, 280);
  cuentas->setNumVisible(10);
  // The combo does not own its font, so it is kept in a member and deleted with the window.
  fuenteCuentas = new FXFont(getApp(), "helvetica", 8);
  cuentas->setFont(fuenteCuentas);
  // An item is at most 18 + 2 + 29 = 49 characters, so ids and names may be cut. onCmdCuenta
  // therefore takes the id from the catalog by position, and the items must stay in map order.
  for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas)
    cuentas->appendItem((formateaTexto("%.18s", cuenta.getCuentaID()) + "  " +
                         formateaTexto("%.29s", cuenta.getCuentaNombre()))
                            .c_str());
  iconos.push_back(new FXXPMIcon(getApp(), find_icon));
  new FXButton(fila, FXString::null, iconos.back(), this, ID_BUSQUEDA, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  impresoraCaja = campoImpresora(m, "Impresora CAJA:");
  impresoraReporte = campoImpresora(m, "Impresora REPORTE:");
  etiqueta(m, "Reportes Laser:");
  laser = new FXCheckButton(m, FXString::null, this, ID_SENAL);
  socio = campo(m, "Socio:", 15);
}

// The lists are filled before nuevo runs, so that its emptying of the combos is the last thing
// done to them and the window opens without a selection.
void Usuario_Window::completa() {
  Catalogo::LoadTiposUsuarios();
  for (const auto& [clave, tipo] : Catalogo::TiposUsuarios)
    tipos->appendItem(tipo.getDescripcionTipoUsuario());
  Load();
  nuevo();
  trazaTexto("terminando creacion frm usuario");
  // Realizes the window at once, which must come before the focus can be set on it.
  create();
  setFocus();
  // Set last, so the registry shows the window as open only once it is complete. The destructor
  // sets it back to 0.
  mdiArray[kBandera] = 1;
}

Usuario_Window::~Usuario_Window() {
  mdiArray[kBandera] = 0;
  delete fuenteCuentas;
  delete iconoUsuario;
  for (FXIcon* icono : iconos) delete icono;
}

// Each user goes in as the root's first child, so the list runs in the
// reverse of the catalog's order; the boss list runs in it.
void Usuario_Window::Load() {
  // Clearing the list destroys the old root item, so raiz must be set again before anything
  // compares with it or walks its children.
  lista->clearItems();
  raiz = lista->appendItem(nullptr, "Usuarios\tLogin", iconoUsuario, iconoUsuario);
  jefes->clearItems();
  // Takes position 0, which moves each user one place down: the user with key 0 is item 1.
  // FindUsuario counts from 1 and onCmdDepende subtracts 1 for this reason.
  jefes->appendItem("Ninguno");
  Catalogo::LoadUsuarios();
  for (const auto& [clave, u] : Catalogo::Usuarios) {
    const FXString nombre = nombreDe(u.getSujetoID());
    jefes->appendItem(nombre);
    // With users A, B and C the list shows C, B, A, so a list position cannot serve as a catalog
    // key. The login in the row text is used instead.
    lista->prependItem(raiz, renglonUsuario(nombre, u.getUsuarioID()), iconoUsuario, iconoUsuario);
  }
  lista->expandTree(raiz);
}

// Shows the record and the permission map as they stand and loads nothing, so callers must have
// run Find and LeePermisos first, as buscaUsuario does.
void Usuario_Window::Read() {
  trazaTexto("ENTRANDO A READ");
  login->setText(usuario.getUsuarioID());
  tipoUsuario = usuario.getTipoUsuarioID();
  jefe = usuario.getUsu_UsuarioID();
  email->setText(usuario.getEmail());
  cola->setText(usuario.getDicola());
  observaciones->setText(usuario.getObsUsuario());
  // Choosing an item from code sends no command, so the ids above are set directly and not through
  // the combo handlers.
  elige(tipos, FindTipoUsuario(tipoUsuario.text()));
  elige(jefes, FindUsuario(jefe.text()));

  paterno->setText(usuario.getPaterno());
  materno->setText(usuario.getMaterno());
  nombre->setText(usuario.getNombre());
  rfc->setText(usuario.getRfc());
  curp->setText(usuario.getCurp());
  edad->setText(FXStringVal(usuario.getEdad()));
  const date nacimiento = usuario.getFechaNacimiento();
  // Day, month and year without leading zeros: 5 March 1980 is shown as 5/3/1980.
  fechaNacimiento->setText(
      FXStringFormat("%d/%d/%d", nacimiento.day(), nacimiento.month(), nacimiento.year()));

  domicilio->muestra(usuario);
  socio->setText(usuario.getClaveSocioInt());
  muestraPermisos();

  serie->setText(usuario.getSerieUser());
  cuentaCaja = usuario.getCuentaCaja();
  elige(cuentas, FindCuenta(cuentaCaja.text()));
  impresoraCaja->setText(usuario.getImpresoraCaja());
  impresoraReporte->setText(usuario.getImpresoraReporte());
  laser->setCheck(usuario.getReportesLaser() != 0);
}

// The remarks and the printers are typed without a limit of the widget's
// own: a longer text is refused, not cut.
void Usuario_Window::Update() {
  // The length checks stand before the first setter, so a text refused by an exception leaves the
  // record untouched.
  const FXString obs = sinBlancosFinales(observaciones->getText());
  revisaCaptura(obs.text(), 255, "Las observaciones");
  revisaCaptura(impresoraCaja->getText().text(), 50, "La impresora de caja");
  revisaCaptura(impresoraReporte->getText().text(), 50, "La impresora de reportes");
  usuario.setUsuarioID(sinBlancosFinales(login->getText()).text());
  // The type, the boss and the cash account come from the ids kept by the window, not from the
  // combo texts, which hold descriptions and names.
  usuario.setTipoUsuarioID(tipoUsuario.text());
  usuario.setUsu_UsuarioID(sinBlancosFinales(jefe).text());
  usuario.setEmail(email->getText().text());
  usuario.setDicola(cola->getText().text());
  usuario.setObsUsuario(obs.text());

  usuario.setPaterno(paterno->getText().text());
  usuario.setMaterno(materno->getText().text());
  usuario.setNombre(nombre->getText().text());
  usuario.setRfc(rfc->getText().text());
  usuario.setCurp(curp->getText().text());
  // An empty age is read as 0.
  usuario.setEdad(FXIntVal(edad->getText()));
  const date nacimiento = fechaDeTexto(fechaNacimiento->getText());
  // A text that gives no valid date leaves the record's date as it was.
  if (nacimiento.valid()) usuario.setFechaNacimiento(nacimiento);

  domicilio->recoge(usuario);
  usuario.setClaveSocioInt(socio->getText().text());

  usuario.setSerieUser(serie->getText().text());
  usuario.setCuentaCaja(cuentaCaja.text());
  usuario.setImpresoraCaja(impresoraCaja->getText().text());
  usuario.setImpresoraReporte(impresoraReporte->getText().text());
  usuario.setReportesLaser(laser->getCheck() ? 1 : 0);
}

// Works on the widgets and the shared permission map. The person, address and parameter data of
// the record are reset by nuevo, so calling this alone does not start a new user.
void Usuario_Window::Clear() {
  for (FXTextField* f : {login, email, cola, paterno, materno, nombre, rfc, curp, edad, serie, impresoraCaja,
                         impresoraReporte})
    f->setText(FXString::null);
  fechaNacimiento->setText(FXString::null);
  observaciones->setText(FXString::null);
  // Emptying the combos sends no command, so the ids behind them are cleared here. Otherwise the
  // next Update would save the previous user's type, boss and account.
  tipoUsuario = jefe = cuentaCaja = FXString::null;
  for (FXComboBox* combo : {tipos, jefes, cuentas}) elige(combo, -1);
  laser->setCheck(false);
  domicilio->limpia();
  permisosNuevos();
  muestraPermisos();
}

// One row per entry, in key order; "N" rows hatched.
void Usuario_Window::muestraPermisos() {
  trazaTexto("Llenar permisos");
  const int modulos = static_cast<int>(Catalogo::Modulos.size());
  trazaf("No. de modulos --> %i", modulos);
  // The larger count wins, so each entry finds its row: 12 modules and 15 permissions give 15
  // rows. The table is resized only when the count differs.
  const int filas = std::max(modulos, static_cast<int>(cUsuario::Permisos.size()));
  if (permisos->getNumRows() != filas) permisos->setTableSize(filas, 4);
  for (int r = 0; r < filas; ++r) {
    // Rows are blanked first because a row without an entry would otherwise keep the text and
    // hatching of the user shown before.
    permisos->setItemText(r, 0, FXString::null);
    permisos->setItemText(r, 1, FXString::null);
    permisos->setItemStipple(r, 1, STIPPLE_NONE);
  }
  for (const auto& [fila, permiso] : cUsuario::Permisos) {
    permisos->setItemText(fila, 0, permiso.getDescripcionModulo());
    permisos->setItemJustify(fila, 0, FXTableItem::LEFT);
    permisos->setItemText(fila, 1, permiso.getPermiso());
    permisos->setItemStipple(fila, 1,
                             std::strcmp(permiso.getPermiso(), "N") == 0 ? STIPPLE_CROSSDIAG : STIPPLE_NONE);
  }
  trazaTexto("Termian permisos");
}

// Returns the position of the type in the map, which is also its place in the combo. An id that
// matches nothing gives 0, the first type.
int Usuario_Window::FindTipoUsuario(const char* tipo) {
  int posicion = 0;
  for (const auto& [clave, t] : Catalogo::TiposUsuarios) {
    if (std::strcmp(t.getTipoUsuarioID(), tipo) == 0) return posicion;
    ++posicion;
  }
  return 0;
}

int Usuario_Window::FindUsuario(const char* usuarioId) {
  // Starts at 1 because item 0 is "Ninguno". The 0 returned at the end is therefore the item for
  // no boss, also used when the id is empty or not in the catalog.
  int posicion = 1;
  for (const auto& [clave, u] : Catalogo::Usuarios) {
    if (std::strcmp(u.getUsuarioID(), usuarioId) == 0) return posicion;
    ++posicion;
  }
  return 0;
}

// A new user starts from nothing: no hidden field of the user shown before
// (person, address, parameters) is carried into it.
void Usuario_Window::nuevo() {
  // The qualified calls reset each part of the record by name, since a single Clear call would run
  // just one of them. The new mark goes last, and it is what sends the next save to alta instead
  // of cambia.
  Clear();
  usuario.cUsuario::Clear();
  usuario.cSujeto::Clear();
  usuario.cDomicilio::Clear();
  usuario.cParametro::Clear();
  usuario.Bienes.RemoverTodos();
  usuario.setIsNew(true);
}

long Usuario_Window::onCmdClear(FXObject*, FXSelector, void*) {
  nuevo();
  return 1;
}

// The id is the key for Find and must be set first, and Read comes last to show the result. If a
// step before it throws, the widgets keep their contents although the record already has the new
// id.
void Usuario_Window::buscaUsuario(const FXString& texto) {
  usuario.setUsuarioID(texto.text());
  usuario.Find();
  usuario.LeePermisos();
  Read();
}

// A login nobody has (an empty one included) empties the window; any other
// failure is the server's, and is shown as such.
long Usuario_Window::onCmdFind(FXObject*, FXSelector, void*) {
  trazaTexto("Entrando a Find ");
  const FXString buscado = sinBlancosFinales(login->getText());
  try {
    // An empty login joins the path of an unknown one by throwing the same text.
    if (buscado.empty()) throw ErrorTexto(kNoEncontrado);
    buscaUsuario(buscado);
    // Must follow buscaUsuario, because the row text is rebuilt from the person id just loaded.
    eligeEnLista(buscado);
  } catch (const std::exception& e) {
    if (std::strcmp(e.what(), kNoEncontrado) != 0) {
      mensajeError(this, MBOX_OK, "Error en Validación", e.what());
      return 1;
    }
    mensajeInformacion(this, MBOX_OK, kTitulo, "Registro NO encontrado");
    nuevo();
  }
  return 1;
}

// Builds the row text again and looks for an exact match among the root's children. If the name
// changed since the last Load, or the login differs in case from the row, nothing is selected and
// the list stays as it was.
void Usuario_Window::eligeEnLista(const FXString& buscado) {
  const FXString texto = renglonUsuario(nombreDe(usuario.getSujetoID()), buscado.text());
  for (FXFoldingItem* item = raiz->getFirst(); item; item = item->getNext()) {
    if (item->getText() != texto) continue;
    // These calls are made without notification, so selecting the row does not run onCmdUsuario
    // and load the user a second time.
    lista->killSelection();
    lista->setCurrentItem(item);
    lista->makeItemVisible(item);
    lista->selectItem(item);
    return;
  }
}

long Usuario_Window::onCmdUsuario(FXObject*, FXSelector, void*) {
  FXFoldingItem* item = lista->getCurrentItem();
  // The root's own text is "Usuarios", a tab and "Login", so without this test a click on it would
  // search for a user called "Login".
  if (!item || item == raiz) return 1;
  const FXString elegido = item->getText().after('\t');
  login->setText(elegido);
  try {
    buscaUsuario(elegido);
    usuario.setDataChanged(false);
  } catch (const std::exception& e) {
    mensajeError(this, MBOX_OK, "Error en Validación", e.what());
  }
  return 1;
}

long Usuario_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The record takes the typed values before the checks and the question. Answering no writes
    // nothing to the database, but the record keeps what was typed.
    Update();
    usuario.setDataChanged(true);
    // A new user's person is always checked, so a missing name is told as
    // such rather than as a person the server does not have.
    if (usuario.IsNew()) usuario.cSujeto::setDataChanged(true);
    if (!revisaFormulario()) return 0;
    usuario.Check();
    const bool esNuevo = usuario.IsNew();
    if (pregunta(this, MBOX_YES_NO, kTitulo, esNuevo ? "Registrar ?" : "Guardar cambios realizados ?") !=
        MBOX_CLICKED_YES)
      return 1;
    if (esNuevo)
      alta();
    else
      cambia();
    // Rebuilds the lists so that a new or renamed user appears, which also drops the boss combo's
    // selection.
    Load();
    // The reloaded boss list shows the boss just saved.
    elige(jefes, FindUsuario(jefe.text()));
    muestraPermisos();
    mensajeInformacion(this, MBOX_OK, kTitulo, hecho().text());
  } catch (const std::exception& e) {
    reportaFalla(this, e);
  }
  return 1;
}

long Usuario_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The login in the field decides who is deleted, not the user last loaded. That user is loaded
    // and shown before the question, so the answer refers to what is on screen.
    const FXString buscado = sinBlancosFinales(login->getText());
    if (buscado.empty()) {
      // With no login there is nothing to delete, and the button acts like Nuevo.
      nuevo();
      return 1;
    }
    buscaUsuario(buscado);
    if (pregunta(this, MBOX_YES_NO, kTitulo, "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    usuario.Delete();
    Load();
    nuevo();
  } catch (const std::exception& e) {
    reportaFalla(this, e);
  }
  return 1;
}

long Usuario_Window::onCmdTipoUsuario(FXObject*, FXSelector, void*) {
  // The combo position is used as the map key. With no current item the position is -1, nothing is
  // found and the type stays unchanged.
  const auto tipo = Catalogo::TiposUsuarios.find(tipos->getCurrentItem());
  if (tipo != Catalogo::TiposUsuarios.end()) tipoUsuario = tipo->second.getTipoUsuarioID();
  return 1;
}

// "Ninguno" leaves the user without a boss.
long Usuario_Window::onCmdDepende(FXObject*, FXSelector, void*) {
  // Item 3 is the user with key 2. "Ninguno" is item 0 and gives key -1, which the catalog does
  // not hold, so the boss becomes empty.
  const auto elegido = Catalogo::Usuarios.find(jefes->getCurrentItem() - 1);
  jefe = elegido == Catalogo::Usuarios.end() ? FXString::null : FXString(elegido->second.getUsuarioID());
  return 1;
}

long Usuario_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  const auto cuenta = Catalogo::Catalogo_Ctas.find(cuentas->getCurrentItem());
  if (cuenta != Catalogo::Catalogo_Ctas.end()) cuentaCaja = cuenta->second.getCuentaID();
  return 1;
}

long Usuario_Window::onCmdBusqueda(FXObject*, FXSelector, void*) {
  // The search window gets the current account and its result replaces it. The combo is then moved
  // to match, since the id and the item shown must agree.
  cuentaCaja = eligeCuenta(this, cuentaCaja);
  elige(cuentas, FindCuenta(cuentaCaja.text()));
  return 1;
}

// A double click grants a denied module and denies a granted one; the next
// save writes the change.
long Usuario_Window::onCmdEditPermiso(FXObject*, FXSelector, void*) {
  const int fila = permisos->getCurrentRow();
  const auto entrada = cUsuario::Permisos.find(fila);
  if (entrada == cUsuario::Permisos.end()) return 1;
  // The table text decides the new value: exactly "N" becomes "S", and other text becomes "N".
  // Table and map are both changed, so that redrawing from the map shows the same state.
  const bool concede = permisos->getItemText(fila, 1) == "N";
  const char* permiso = concede ? "S" : "N";
  permisos->setItemText(fila, 1, permiso);
  permisos->setItemStipple(fila, 1, concede ? STIPPLE_NONE : STIPPLE_CROSSDIAG);
  entrada->second.setPermiso(permiso);
  return 1;
}

// Returning 1 tells FOX that the message was handled. Nothing else is done for a signal or a close
// message that arrives here.
long Usuario_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
