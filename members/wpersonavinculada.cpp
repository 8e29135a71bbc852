/*
 * Runs the form for one linked person, leaving the role fields and the owner's list to a subclass.
 * The protected constructor lays out the widgets; the subclass then fills `papeles` and calls
 * completa, which shows an empty form or the entry at `posicion`. Accepting goes through Update,
 * revisa and guardaEnLista in that order, and stops at the first exception. The key field decides
 * whose data is taken: a member's when it holds text, the typed data when it is blank.
 */
#include "members/wpersonavinculada.h"

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/socio.h"
#include "members/sujeto.h"

// clang-format off
FXDEFMAP(PersonaVinculada_Window) PersonaVinculada_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, PersonaVinculada_Window::ID_AGREGAR,        PersonaVinculada_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, PersonaVinculada_Window::ID_BORRAR,         PersonaVinculada_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, PersonaVinculada_Window::ID_BUSQUEDASOCIO,  PersonaVinculada_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, PersonaVinculada_Window::ID_BUSQUEDASUJETO, PersonaVinculada_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND, PersonaVinculada_Window::ID_CALENDARIO,     PersonaVinculada_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                          PersonaVinculada_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  PersonaVinculada_Window::ID_PAPEL,          PersonaVinculada_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(PersonaVinculada_Window, FXDialogBox, PersonaVinculada_WindowMap,
                     ARRAYNUMBER(PersonaVinculada_WindowMap))

namespace {

// TEXTFIELD_LIMITED makes the column count a typing limit too: the key field, 15 columns wide,
// takes no more than 15 characters.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

}  // namespace

PersonaVinculada_Window::PersonaVinculada_Window(FXWindow* owner, const char* titulo, int pos,
                                                 const OpcionesDomicilio& opciones)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4),
      posicion(pos) {
  FXApp* app = getApp();
  // The buttons pick icons by index, so this order is fixed: 0 accept, 1 close, 2 delete, 3 find.
  // FOX buttons do not own their icons, so the pointers are kept for the destructor.
  for (const char** imagen : {ok_icon, cerrar_icon, borrar_icon, find_icon})
    iconos.push_back(new FXXPMIcon(app, imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* vinculo = new FXGroupBox(columna, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(vinculo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, "Clave:", nullptr, LAYOUT_CENTER_Y);
  // Enter on a member key loads the member, as the magnifier does.
  clave = new FXTextField(fila, 15, this, ID_BUSQUEDASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, FXString::null, iconos[3], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombreMostrado = new FXTextField(fila, 45, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombreMostrado->disable();
  papeles = new FXMatrix(vinculo, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  datos = std::make_unique<DatosGenerales>(columna, this, ID_BUSQUEDASUJETO, ID_CALENDARIO);
  auto* grupo = new FXGroupBox(columna, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  domicilio = new BloqueDomicilio(grupo, opciones);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_AGREGAR, BUTTON_NORMAL | LAYOUT_FILL_X);
}

PersonaVinculada_Window::PersonaVinculada_Window() = default;

// The dialog's own values are set; a new entry starts from an empty form.
void PersonaVinculada_Window::completa() {
  // Has to run from the subclass's constructor: Read is pure virtual here, and Clear writes to
  // `porcentaje` and `parentesco`, which are null until the subclass creates them.
  if (posicion == -1) {
    Clear();
    Load();
  } else {
    Read();
  }
}

PersonaVinculada_Window::~PersonaVinculada_Window() {
  // Resetting here destroys `datos` before the icons; left to the member's own destructor, that
  // would happen after this body. The child widgets go last, with the FXDialogBox base.
  datos.reset();
  for (FXIcon* icono : iconos) delete icono;
}

void PersonaVinculada_Window::Clear() {
  for (FXTextField* f : {clave, nombreMostrado, porcentaje, parentesco}) f->setText(FXString::null);
  porcentaje->setText("0");
  datos->limpia();
  domicilio->limpia();
}

void PersonaVinculada_Window::muestraPersona(const cSujeto& persona, long socioId) {
  clave->setText(FXString::null);
  // An id of 0 means the person is no member, and the key stays blank. Otherwise the key is looked
  // up from the id, since `persona` is only a cSujeto here.
  if (socioId != 0) {
    cSocio socio;
    socio.setSocioID(socioId);
    socio.FindID();
    clave->setText(socio.getClaveSocioInt());
  }
  datos->muestra(persona);
  nombreMostrado->setText(datos->nombreMostrado());
  domicilio->muestra(persona);
}

void PersonaVinculada_Window::recogePersona(cSujeto& persona, long& socioId) {
  // Spaces alone count as no key. With a key, say " 120 ", the member is searched as "120" and the
  // typed data and address are not read at all.
  if (clave->getText().trim().empty()) {
    datos->copiaA(persona);
    domicilio->recoge(persona);
    return;
  }
  cSocio socio;
  socio.setClaveSocioInt(clave->getText().trim().text());
  socio.Find();
  // Anything not above 0 becomes 0: an id of 57 is passed on, -1 turns into 0.
  socioId = socio.getSocioID() > 0 ? socio.getSocioID() : 0;
  persona.Copy(socio);
}

// The record's check refuses with its message and the dialog stays open;
// nothing is open to roll back.
long PersonaVinculada_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Update fills the record before revisa judges it, so a refused entry has already changed the
    // record, but not the list, which is written only after this block.
    Update();
    revisa();
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error en Validación", falla.what());
    return 1;
  }
  guardaEnLista();
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

// An entry of the list is only marked: the owner deletes it when it is saved.
long PersonaVinculada_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  // The list is marked by position, and a new entry (-1) has none, so nothing is marked for it.
  if (pregunta(this, MBOX_YES_NO, clase(), "Borrar el registro ?") != MBOX_CLICKED_YES || posicion == -1)
    return 1;
  marcaBorradoEnLista();
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

long PersonaVinculada_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  cSocio socio;
  if (!socioPedido(this, origen, clave, socio)) return 1;
  muestraPersona(socio, socio.getSocioID());
  if (bloqueaNombresDeSocio()) datos->habilitaNombres(false);
  return 1;
}

// The person's data are copied into the form; the entry gets a person of
// its own when the owner is saved.
long PersonaVinculada_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  cSujeto persona;
  if (!eligePersona(this, clave->getText(), persona)) return 1;
  // muestraPersona with id 0 blanks the key field, so the typed key is kept aside and put back.
  const FXString claveTecleada = clave->getText();
  muestraPersona(persona, 0);
  clave->setText(claveTecleada);
  return 1;
}

long PersonaVinculada_Window::onCmdCalendario(FXObject* origen, FXSelector, void*) {
  datos->eligeNacimiento(this, origen, true, proponeRfc());
  return 1;
}

// Returning 1 marks the message as handled, so FXDialogBox's own close handling does not run: the
// window's close request is ignored, while the Cerrar button still works through ID_CANCEL.
long PersonaVinculada_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
