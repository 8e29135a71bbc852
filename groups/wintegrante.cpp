/*
 * Adds one member to the group in iGrupoID, which the groups window sets before the member windows
 * open. A member reaches the form by search or by typing a key, and both ways end in muestra,
 * which remembers the key it displayed in claveMostrada. Aceptar looks the key up again and stores
 * the membership only if it equals the remembered one; otherwise it displays the member and waits
 * for another press. The position in the group is kept in cargo, apart from the combo.
 */
#include "groups/wintegrante.h"

#include <exception>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "groups/catalogo_grupos.h"
#include "groups/integrantesgrupo.h"
#include "groups/wgrupo.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

}  // namespace

// clang-format off
FXDEFMAP(Integrante_Window) Integrante_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Integrante_Window::ID_AGREGAR,       Integrante_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Integrante_Window::ID_BUSQUEDASOCIO, Integrante_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, Integrante_Window::ID_CLAVE,         Integrante_Window::onCmdClave),
  FXMAPFUNC(SEL_COMMAND, Integrante_Window::ID_CALENDARIO,    Integrante_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, Integrante_Window::ID_CARGOGRUPO,    Integrante_Window::onCmdCargogrupo),
  FXMAPFUNC(SEL_CLOSE,   0,                                   Integrante_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Integrante_Window, FXDialogBox, Integrante_WindowMap, ARRAYNUMBER(Integrante_WindowMap))

Integrante_Window::Integrante_Window(FXWindow* owner)
    : FXDialogBox(owner, "Nuevo integrante", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0,
                  0, 4, 4) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, ok_icon);
  iconos[1] = new FXXPMIcon(app, cerrar_icon);
  iconos[2] = new FXXPMIcon(app, find_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* socio = new FXGroupBox(columna, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(socio, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, "Clave:", nullptr, LAYOUT_CENTER_Y);
  // TEXTFIELD_ENTER_ONLY sends the command on Enter and not when focus leaves. A key can thus be
  // typed and Aceptar pressed without onCmdClave having run, a case agrega catches by comparing
  // keys.
  clave = new FXTextField(fila, 15, this, ID_CLAVE,
                          TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[2], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombreMostrado = new FXTextField(fila, 45, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombreMostrado->disable();
  fila = new FXHorizontalFrame(socio, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, "Puesto en el grupo:", nullptr, LAYOUT_CENTER_Y);
  cargos = new FXComboBox(fila, 23, this, ID_CARGOGRUPO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cargos->setNumVisible(4);
  datos = std::make_unique<DatosGenerales>(columna, this, 0, ID_CALENDARIO);
  auto* caja = new FXGroupBox(columna, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  domicilio = new BloqueDomicilio(caja);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM);

  // Items get positions 0, 1, 2... as they are appended, and onCmdCargogrupo looks the position up
  // as the catalog key, so the keys must follow the same order.
  for (const auto& [posicion, c] : Catalogo::Cargogrupo) cargos->appendItem(c.getdescripcion());
  // Nothing appears selected at first, yet a position is already set: Clear puts kCargoInicial in
  // cargo, and that is stored unless the user picks another.
  cargos->setCurrentItem(-1);
  Clear();
}

Integrante_Window::~Integrante_Window() {
  // Released first, while the widgets it was built on still exist; FOX deletes the children later,
  // in the base class destructor.
  datos.reset();
  for (FXIcon* icono : iconos) delete icono;
}

void Integrante_Window::Clear() {
  clave->setText(FXString::null);
  nombreMostrado->setText(FXString::null);
  // An empty remembered key means that no member is on display, so the next Aceptar with a valid
  // key shows the member before storing.
  claveMostrada = FXString::null;
  datos->limpia();
  domicilio->limpia();
  cargo = kCargoInicial;
}

long Integrante_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  cSocio socio;
  try {
    // The local record is displayed only when a member was chosen; otherwise the form keeps what
    // it had.
    if (eligeSocio(this, clave->getText(), socio)) muestra(socio);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Integrante_Window::onCmdClave(FXObject*, FXSelector, void*) {
  cSocio socio;
  try {
    if (socioDeLaClave(this, clave->getText(), socio)) muestra(socio);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The member's data are shown, and the names are the member's own from then on.
void Integrante_Window::muestra(const cSocio& socio) {
  clave->setText(socio.getClaveSocioInt());
  // Read back from the field instead of the record, so that agrega later compares the field's text
  // with text that came from the same field.
  claveMostrada = clave->getText();
  datos->muestra(socio);
  // The name is asked of datos, so it must follow datos->muestra, which loads the member into it.
  nombreMostrado->setText(datos->nombreMostrado());
  domicilio->muestra(socio);
  datos->habilitaNombres(false);
}

// The server's RFC proposal fills the RFC only: the CURP is the person's own.
long Integrante_Window::onCmdCalendario(FXObject* origen, FXSelector, void*) {
  try {
    datos->eligeNacimiento(this, origen, true, true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Integrante_Window::onCmdCargogrupo(FXObject*, FXSelector, void*) {
  const auto elegido = Catalogo::Cargogrupo.find(cargos->getCurrentItem());
  // cargo takes the catalog's id, not the list position. A position without an entry leaves the
  // earlier value in place.
  if (elegido != Catalogo::Cargogrupo.end()) cargo = static_cast<int>(elegido->second.getcargogrupoid());
  return 1;
}

// A key that finds no member sends nothing, and a member whose record was
// not shown is shown first: the teller sees whom the group takes before
// it is stored. The confirmation is shown only once the server has stored
// the membership.
void Integrante_Window::agrega() {
  cSocio socio;
  // getText returns a copy, so trimming affects the lookup and leaves the field as typed.
  socio.setClaveSocioInt(clave->getText().trim().text());
  socio.Find();
  trazaf("La relacion ES SOCIO %i %li", iGrupoID, socio.getSocioID());
  if (socio.getSocioID() <= 0) throw ErrorTexto("No se especifico la clave del socio");
  // Typing a key and pressing Aceptar at once finds claveMostrada empty, so the member is shown
  // and nothing is stored; the second press finds both equal and goes on. Changing the key in
  // between makes them differ again and shows the new member first.
  if (clave->getText().trim() != claveMostrada) {
    muestra(socio);
    mensajeInformacion(this, MBOX_OK, "Nuevo integrante", "Revise los datos del socio y pulse Aceptar.");
    return;
  }
  cintegrantesgrupo integrante;
  integrante.setgrupoid(iGrupoID);
  // The member record's id is a long, while the membership takes an int, hence the cast.
  integrante.setsocioid(static_cast<int>(socio.getSocioID()));
  integrante.setcargoid(cargo);
  integrante.AddNew();
  mensajeInformacion(this, MBOX_OK, "Nuevo integrante", "Integrante agregado pulse cerrar.");
}

long Integrante_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  trazaTexto("Empezando Update");
  try {
    // A missing member and a failed insert both arrive here as exceptions; the dialog stays open,
    // so the key can be corrected.
    agrega();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The window manager's close request ends here with no effect; Cerrar sends ID_CANCEL, which the
// base class handles.
long Integrante_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
