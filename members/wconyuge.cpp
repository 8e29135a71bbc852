/*
 * Edits the spouse record that the caller passes in, through a form kept by a DatosGenerales
 * object. Read carries the record to the form and Update carries it back, the latter only on
 * "&Aceptar". The two searches, by member key and by person, both end in tomaPersona, which fills
 * the form and sets the record's id. The pointer is dereferenced while the window is being built,
 * so it must point to a live record that outlasts the dialog.
 */
#include "members/wconyuge.h"

#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "members/datosgenerales.h"
#include "members/socio.h"
#include "members/sujeto.h"

// clang-format off
FXDEFMAP(Conyuge_Window) Conyuge_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Conyuge_Window::ID_AGREGAR,        Conyuge_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Conyuge_Window::ID_BORRAR,         Conyuge_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Conyuge_Window::ID_BUSQUEDASOCIO,  Conyuge_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, Conyuge_Window::ID_BUSQUEDASUJETO, Conyuge_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND, Conyuge_Window::ID_CALENDARIO,     Conyuge_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                 Conyuge_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Conyuge_Window, FXDialogBox, Conyuge_WindowMap, ARRAYNUMBER(Conyuge_WindowMap))

Conyuge_Window::Conyuge_Window(FXWindow* owner, cSujeto* persona)
    : FXDialogBox(owner, "Conyuge", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), conyuge(persona) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, find_icon);
  iconos[1] = new FXXPMIcon(app, borrar_icon);
  iconos[2] = new FXXPMIcon(app, cerrar_icon);
  iconos[3] = new FXXPMIcon(app, ok_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* fila = new FXHorizontalFrame(izquierda, LAYOUT_FILL_X);
  new FXLabel(fila, "Clave:", nullptr, LAYOUT_CENTER_Y);
  // Enter on a member key loads the member, as the magnifier does.
  clave = new FXTextField(fila, 15, this, ID_BUSQUEDASOCIO,
                          TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombreMostrado = new FXTextField(fila, 45, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombreMostrado->disable();
  // The form's own buttons send their messages to this window under these two ids, so the person
  // search and the calendar are handled below.
  datos = std::make_unique<DatosGenerales>(izquierda, this, ID_BUSQUEDASUJETO, ID_CALENDARIO);
  auto* botones = new FXVerticalFrame(marco, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_AGREGAR, BUTTON_NORMAL | LAYOUT_FILL_X);
  // Comes last because Read writes to both the form and the name field, which must exist by then.
  Read();
}

// Defined here and not in the header because the unique_ptr member needs the full DatosGenerales
// type, which the header only declares.
Conyuge_Window::Conyuge_Window() = default;

Conyuge_Window::~Conyuge_Window() {
  // The form object goes first, while its widgets still exist: FOX destroys the child widgets
  // later, in the base class destructor. Buttons do not own their icons, so the window deletes
  // them.
  datos.reset();
  for (FXIcon* icono : iconos) delete icono;
}

void Conyuge_Window::Read() {
  datos->muestra(*conyuge);
  nombreMostrado->setText(datos->nombreMostrado());
}

void Conyuge_Window::Update() { datos->copiaA(*conyuge); }

long Conyuge_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  Update();
  // Ends the modal loop with 1, after the form has been copied to the record.
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

long Conyuge_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, conyuge->clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
  // Update is not called, so whatever was typed in the form is dropped. The dialog then closes
  // with the same result as "&Aceptar", and the caller can tell the two apart only by the id -1 in
  // the record.
  conyuge->setSujetoID(-1);
  return handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

void Conyuge_Window::tomaPersona(const cSujeto& persona) {
  datos->muestra(persona);
  nombreMostrado->setText(datos->nombreMostrado());
  conyuge->setSujetoID(persona.getSujetoID());
}

long Conyuge_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  cSocio socio;
  // When no member comes back, the key, the form and the record are left untouched by this
  // handler.
  if (!socioPedido(this, origen, clave, socio)) return 1;
  clave->setText(socio.getClaveSocioInt());
  tomaPersona(socio);
  return 1;
}

long Conyuge_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  cSujeto persona;
  if (eligePersona(this, clave->getText(), persona)) tomaPersona(persona);
  return 1;
}

long Conyuge_Window::onCmdCalendario(FXObject* origen, FXSelector, void*) {
  datos->eligeNacimiento(this, origen, true, true);
  return 1;
}

// Returning 1 reports the close request as handled, so nothing further is done with it and the
// dialog stays open.
long Conyuge_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
