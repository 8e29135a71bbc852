/*
 * Builds and runs the form for one guarantor, moving its values between the widgets and the shared
 * `aval` object. The constructor builds the widgets, then loads either a list entry or blank
 * defaults. Accepting runs Update, which checks the texts and takes the guarantee, then the
 * person, then the scoring answers; the list is written only after Check has run without a
 * failure. Deleting marks the entry instead of removing it. The list is borrowed from the owner,
 * and nothing here saves it.
 */
#include "loans/waval.h"

#include <cstring>
#include <initializer_list>

#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "loans/aval.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

// Read, Update and the look-ups share this one object, so two of these dialogs open at once would
// overwrite each other's guarantor.
cAval aval;

// clang-format off
FXDEFMAP(Aval_Window) Aval_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_AGREGAR,                    Aval_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_BORRAR,                     Aval_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_BUSQUEDASOCIO,              Aval_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_BUSQUEDASUJETO,             Aval_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_CLAVE,                      Aval_Window::onCmdClave),
  FXMAPFUNC(SEL_COMMAND,  Aval_Window::ID_CALENDARIO,                 Aval_Window::onCmdCalendario),
  FXMAPFUNCS(SEL_COMMAND, Aval_Window::ID_AVALA, Aval_Window::ID_AVALAC, Aval_Window::onCmdAvala),
  FXMAPFUNC(SEL_CLOSE,    0,                                          Aval_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Aval_Window, FXDialogBox, Aval_WindowMap, ARRAYNUMBER(Aval_WindowMap))

namespace {

// With TEXTFIELD_LIMITED the column count given to `campo` is also the most characters the user
// can type.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = kCampo | JUSTIFY_RIGHT;
const char* const kPeriodos[] = {"a) Menos de 1", "b) 1 a 2", "c) 2 a 5", "d) Mas de 5"};

FXLabel* etiqueta(FXComposite* padre, const char* texto) {
  return new FXLabel(padre, texto, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
}

FXTextField* campo(FXComposite* padre, const char* titulo, int ancho, FXuint estilo = kCampo) {
  etiqueta(padre, titulo);
  return new FXTextField(padre, ancho, nullptr, 0, estilo);
}

// A pick-only list of fixed answers; the record keeps the item's position.
FXComboBox* respuestas(FXComposite* padre, const char* titulo, int visibles,
                       std::initializer_list<const char*> opciones) {
  etiqueta(padre, titulo);
  auto* lista = new FXComboBox(padre, 16, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  for (const char* opcion : opciones) lista->appendItem(opcion);
  lista->setNumVisible(visibles);
  return lista;
}

// Both time-span lists draw on `kPeriodos`, so a position means the same in each: 2 is "c) 2 a 5".
FXComboBox* periodos(FXComposite* padre, const char* titulo) {
  FXComboBox* lista = respuestas(padre, titulo, 3, {});
  for (const char* periodo : kPeriodos) lista->appendItem(periodo);
  return lista;
}

}  // namespace

// Keeps a pointer to the owner's list and an index into it: the list must outlive the dialog, and
// its entries must not move while it is open.
Aval_Window::Aval_Window(FXWindow* owner, lista<cAval>* lista, int pos)
    : FXDialogBox(owner, "Aval", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4),
      avales(lista),
      posicion(pos) {
  FXApp* app = getApp();
  // The builders pick these by position (0 search, 1 delete, 2 close, 3 accept), so the order is
  // fixed and the icons must exist before construyeGarantia runs.
  for (const char** imagen : {find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(app, imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  construyeGarantia(columna);
  auto* pestanas = new FXTabBook(columna, nullptr, 0, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXTabItem(pestanas, "&Generales");
  auto* generales = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  datos = std::make_unique<DatosGenerales>(generales, this, ID_BUSQUEDASUJETO, ID_CALENDARIO);
  auto* grupo = new FXGroupBox(generales, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  OpcionesDomicilio opciones;
  opciones.sinColoniaEsMenosUno = true;
  domicilio = new BloqueDomicilio(grupo, opciones);
  new FXTabItem(pestanas, "&Scoring");
  construyeScoring(new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y));
  construyeBotones(marco);

  // Comes last because Read and Clear write into the widgets built above. An existing entry is
  // copied into `aval`, so edits reach the list only through setItem.
  if (posicion != -1) {
    aval = avales->Item(posicion);
    Read();
  } else {
    aval.Clear();
    aval.setIsNew(true);
    aval.setDeleted(false);
    Clear();
  }
}

Aval_Window::Aval_Window() = default;

Aval_Window::~Aval_Window() {
  datos.reset();
  // FOX buttons do not own their icons, so the dialog frees them itself.
  for (FXIcon* icono : iconos) delete icono;
}

void Aval_Window::construyeGarantia(FXComposite* padre) {
  auto* grupo = new FXGroupBox(padre, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  clave = campo(fila, "Clave:", 15);
  clave->setTarget(this);
  clave->setSelector(ID_CLAVE);
  // Without this flag the field would also send its command when it loses focus after an edit, and
  // merely moving on would start the member look-up.
  clave->setTextStyle(clave->getTextStyle() | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombreMostrado = new FXTextField(fila, 45, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombreMostrado->disable();
  fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  numero = campo(fila, "No.:", 2, kNumero | TEXTFIELD_INTEGER);
  porcentaje = campo(fila, "  Porcentaje :", 10, kNumero | TEXTFIELD_REAL);
  relacion = campo(fila, "Relacion con el acreditado", 20);
}

void Aval_Window::construyeScoring(FXComposite* padre) {
  // Four columns hold two label-and-field pairs per row, so the 14 pairs make 7 rows; a child
  // added without its partner would shift everything after it.
  auto* m = new FXMatrix(padre, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  genero = respuestas(m, "Genero:", 2, {"Masculino", "Femenino"});
  // Positions are what gets stored, so "Casado" is 1 in the record; reordering or inserting
  // answers would change the meaning of records already saved.
  estadoCivil = respuestas(m, "Estado Civil:", 5, {"Soltero", "Casado", "U libre", "Divorciado", "Viudo"});
  vivienda = respuestas(m, "Vivienda:", 3, {"Dueño", "Arrenda", "Familiar"});
  tiempoEnDomicilio = periodos(m, "Años en domicilio:");
  ingresos = campo(m, "Ingresos:", 12, kNumero | TEXTFIELD_REAL);
  egresos = campo(m, "Egresos:", 12, kNumero | TEXTFIELD_REAL);
  tiempoEnNegocio = periodos(m, "Años en negocio:");
  dependientes = campo(m, "Dep. economicos:", 2, kNumero | TEXTFIELD_INTEGER);
  buro = respuestas(m, "Calificación Buro:", 3, {"Adecuado", "Suficiente", "No hay historial", "Rechazado"});
  telefono1 = campo(m, "Telefono 1:", 20);
  telefono2 = campo(m, "Telefono 2:", 20);
  fuenteIngreso = campo(m, "Fuente Ingreso:", 30);
  etiqueta(m, "Verificado:");
  verificado = new FXCheckButton(m, FXString::null);
  actividad = campo(m, "Actividad:", 30);
  new FXLabel(padre, "Observaciones:", nullptr, JUSTIFY_LEFT);
  auto* marco =
      new FXHorizontalFrame(padre, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  observaciones = new FXText(marco, nullptr, 0, TEXT_WORDWRAP | LAYOUT_FILL_X);
  observaciones->setVisibleRows(3);
  observaciones->setVisibleColumns(30);
}

void Aval_Window::construyeBotones(FXComposite* padre) {
  auto* botones = new FXGroupBox(padre, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint estilo = BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, estilo);
  // Goes straight to the base class's cancel: no Update runs and the list stays as it was.
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, estilo);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_AGREGAR, estilo);
  // This id and ID_AVALA must stay next to each other in the enum, since the message map covers
  // them as one range; onCmdAvala tells them apart by id.
  new FXButton(botones, "&Avala Consolidado", nullptr, this, ID_AVALAC, estilo);
  new FXButton(botones, "A&vala", nullptr, this, ID_AVALA, estilo);
}

void Aval_Window::Clear() {
  for (FXTextField* f : {clave, nombreMostrado, relacion, telefono1, telefono2, fuenteIngreso, actividad})
    f->setText(FXString::null);
  for (FXTextField* f : {numero, porcentaje, dependientes}) f->setText("0");
  // 100 centavos, so income and expenses start at one whole unit rather than zero.
  for (FXTextField* f : {ingresos, egresos}) f->setText(importeEditable(Dinero::deCentavos(100)));
  for (FXComboBox* lista : {genero, estadoCivil, vivienda, tiempoEnDomicilio, tiempoEnNegocio, buro})
    situa(lista, 0);
  verificado->setCheck(false);
  observaciones->setText(FXString::null);
  datos->limpia();
  domicilio->limpia();
}

void Aval_Window::Read() {
  clave->setText(aval.getClaveSocioIntaval());
  porcentaje->setText(textoReal(aval.getPorcentajeAvala()));
  relacion->setText(aval.getRelacionConSocio());
  numero->setText(FXStringVal(aval.getNoAval()));
  muestraPersona(aval);
  muestraScoring();
}

// Takes the base type so that a guarantor, a member or a person on file can be shown the same way.
// It changes widgets only; the record follows when recogePersona runs.
void Aval_Window::muestraPersona(const cSujeto& persona) {
  datos->muestra(persona);
  nombreMostrado->setText(nombreDe(persona));
  domicilio->muestra(persona);
}

void Aval_Window::muestraScoring() {
  trazaf("El genero leido es %i", aval.getGenero());
  situa(genero, aval.getGenero());
  situa(estadoCivil, aval.getEstadoCivil());
  situa(vivienda, aval.getTipoVivienda());
  situa(tiempoEnDomicilio, aval.getTiempoEnDomicilio());
  situa(tiempoEnNegocio, aval.getTiempoEnTrabajo());
  situa(buro, aval.getCalificacionBuro());
  ingresos->setText(importeEditable(aval.getIngresoMensual()));
  egresos->setText(importeEditable(aval.getEgresoMensual()));
  dependientes->setText(FXStringVal(aval.getDependientesEconomicos()));
  telefono1->setText(aval.getTelefono1());
  telefono2->setText(aval.getTelefono2());
  fuenteIngreso->setText(aval.getFuenteIngreso());
  actividad->setText(aval.getActividad());
  observaciones->setText(aval.getObs());
  verificado->setCheck(aval.getVerificado() == 1);
}

// The record's setters cut what does not fit: typed text is refused first.
void Aval_Window::revisaTextos() const {
  // The first five limits repeat the widths given to `campo`, so change both together. The
  // observation is an FXText without a typing limit, so this check is what stops a longer one.
  revisaCaptura(relacion->getText().text(), 20, "La relación con el acreditado");
  revisaCaptura(telefono1->getText().text(), 20, "El teléfono 1");
  revisaCaptura(telefono2->getText().text(), 20, "El teléfono 2");
  revisaCaptura(fuenteIngreso->getText().text(), 30, "La fuente de ingreso");
  revisaCaptura(actividad->getText().text(), 30, "La actividad");
  revisaCaptura(observaciones->getText().text(), 255, "La observación");
}

// Texts are checked before any setter runs. A value refused later leaves `aval` partly changed,
// but the list keeps its entry because onCmdAgregar writes it only afterwards.
void Aval_Window::Update() {
  revisaTextos();
  aval.setPorcentajeAvala(numeroCapturado(porcentaje->getText(), "Porcentaje").aReal());
  aval.setRelacionConSocio(relacion->getText().text());
  aval.setNoAval(FXIntVal(numero->getText()));
  recogePersona();
  // Last, so the form's answers stand over anything the person step put in the same fields.
  recogeScoring();
}

bool Aval_Window::esSocioDeEstaSucursal() const {
  const FXString texto = clave->getText();
  // Only the first four characters count: with `gsucid` "0101", key "01010025" passes and
  // "01020025" does not. Whether such a member exists is not checked.
  return !texto.empty() && std::strncmp(texto.text(), gsucid, 4) == 0;
}

// A member of this branch is the guarantor as the member file has it: what
// is typed over the person does not count. Anyone else is what is typed.
void Aval_Window::recogePersona() {
  const FXString texto = clave->getText();
  if (esSocioDeEstaSucursal()) {
    trazaf("Es socio %s %s", texto.text(), gsucid);
    cSocio socio;
    socio.setClaveSocioInt(texto.text());
    socio.Find();
    aval.setClaveSocioIntaval(texto.text());
    aval.setSocioID(socio.getSocioID());
    // The qualified call copies the person part only; the id set next ties the guarantor to the
    // member's own person record.
    aval.cSujeto::Copy(socio);
    aval.setSujetoID(socio.cSujeto::getSujetoID());
    return;
  }
  // A guarantor that was a member no longer writes over the member's
  // person: it gets a person of its own when the owner saves it.
  if (aval.getSocioID() != 0) aval.separaDeSocio();
  // Rechaza makes an impossible birth date throw, so accepting stops with the dialog still open.
  datos->copiaA(aval, NacimientoImposible::Rechaza);
  domicilio->recoge(aval);
  trazaf("AVAL CiudadMexID %i", aval.getCiudadMexID());
  if (!texto.empty()) aval.setClaveSocioIntaval(texto.text());
  // A key from another branch is kept as text, but the guarantor is not linked to a member. Zeroed
  // after the split above, which depends on the old id.
  aval.setSocioID(0);
  trazaf("No es socio %s %s", texto.text(), gsucid);
}

void Aval_Window::recogeScoring() {
  aval.setGenero(genero->getCurrentItem());
  aval.setEstadoCivil(estadoCivil->getCurrentItem());
  aval.setTipoVivienda(vivienda->getCurrentItem());
  aval.setTiempoEnDomicilio(tiempoEnDomicilio->getCurrentItem());
  aval.setTiempoEnTrabajo(tiempoEnNegocio->getCurrentItem());
  aval.setCalificacionBuro(buro->getCurrentItem());
  aval.setIngresoMensual(montoCapturado(ingresos->getText(), "Ingresos"));
  aval.setEgresoMensual(montoCapturado(egresos->getText(), "Egresos"));
  aval.setDependientesEconomicos(FXIntVal(dependientes->getText()));
  aval.setTelefono1(telefono1->getText().text());
  aval.setTelefono2(telefono2->getText().text());
  aval.setFuenteIngreso(fuenteIngreso->getText().text());
  aval.setActividad(actividad->getText().text());
  aval.setObs(observaciones->getText().text());
  aval.setVerificado(verificado->getCheck() ? 1 : 0);
}

// A refused guarantor keeps the dialog open with what was typed; nothing is
// open to roll back, and the list is as it was.
long Aval_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    aval.Check();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  // A guarantor added earlier and not yet saved can still be new but has a position, so testing
  // both keeps it from being inserted twice.
  if (aval.IsNew() && posicion == -1)
    avales->Insertar(aval);
  else
    avales->setItem(aval, posicion);
  // Ends the modal run with a true result, which tells an accepted dialog from a cancelled one.
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

// The entry is only marked, with the values it had when the dialog opened
// (not what a refused accept left in the guarantor): the owner's save
// deletes it.
long Aval_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  // A new guarantor has no entry to mark, so even a yes leaves the dialog open.
  if (pregunta(this, MBOX_YES_NO, aval.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES || posicion == -1)
    return 1;
  aval = avales->Item(posicion);
  aval.setDeleted(true);
  avales->setItem(aval, posicion);
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

// Returning 1 marks the close as handled, so the base class's cancel does not run and the window
// manager's close button leaves the dialog open.
long Aval_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
