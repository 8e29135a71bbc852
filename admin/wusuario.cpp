/*
 * Adds to the shell's users window a password tab, a birth-date calendar, an unlock button and two
 * page buttons, and replaces the steps of a save. revisaFormulario looks for the first missing
 * value, alta stores a new user and cambia a stored one, and both call fijaClave within their
 * transaction. fijaClave leaves the password's last valid day in vigenteHasta, which hecho reads
 * afterwards to word the success message. The password stays in its own widgets, outside the
 * usuario record, until fijaClave takes it.
 */
#include "admin/wusuario.h"

#include "admin/claveusuario.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

namespace admin {

namespace {

const char* const kValidacion = "Error en Validación";
// The tabs' places: the base's four, then this window's.
constexpr int kDomicilio = 1;
constexpr int kParametros = 3;
constexpr int kAcceso = 4;

bool vacio(const char* texto) {
  // Works on a copy, so the caller's text keeps its spaces; a text of blanks counts as empty.
  FXString t(texto);
  return t.trim().empty();
}

}  // namespace

// clang-format off
FXDEFMAP(Usuario_Window) Usuario_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_CALENDARIO,     Usuario_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_PROMOTOR,       Usuario_Window::onCmdPromotor),
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_CONOCEEMPLEADO, Usuario_Window::onCmdConoceempleado),
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_DESBLOQUEA,     Usuario_Window::onCmdDesbloquea),
};
// clang-format on

FXIMPLEMENT(Usuario_Window, ::Usuario_Window, Usuario_WindowMap, ARRAYNUMBER(Usuario_WindowMap))

Usuario_Window::Usuario_Window(FXMDIClient* area, FXMDIMenu* menu)
    : ::Usuario_Window(area, menu, "Catalogo de Usuarios") {
  iconos.push_back(new FXXPMIcon(getApp(), calendario));
  new FXButton(celdaFecha, FXString::null, iconos.back(), this, ID_CALENDARIO,
               BUTTON_NORMAL | LAYOUT_CENTER_Y);
  iconos.push_back(new FXXPMIcon(getApp(), ok_icon));
  // Both page buttons use the icon last added, so nothing may be added to iconos between them.
  new FXButton(botonera, "&Promotor", iconos.back(), this, ID_PROMOTOR,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  new FXButton(botonera, "C&onoce a tu \nEmpleado", iconos.back(), this, ID_CONOCEEMPLEADO,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  construyeAcceso();
  // The two page buttons widen the button column: the form keeps its room.
  setWidth(getWidth() + 120);
  completa();
}

void Usuario_Window::construyeAcceso() {
  // Appended after the base's tabs 0 to 3, this one gets place 4, the value of kAcceso; another
  // tab added before it would shift it.
  new FXTabItem(pestanas, "Acceso");
  auto* p = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* m = new FXMatrix(p, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  const FXuint campo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
  new FXLabel(m, "Password:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  clave = new FXTextField(m, 30, nullptr, 0, campo | TEXTFIELD_PASSWD);
  new FXLabel(m, "Confirmación:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  confirmacion = new FXTextField(m, 30, nullptr, 0, campo | TEXTFIELD_PASSWD);
  new FXLabel(m, "Vigente hasta:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  vigencia = new cFecha(this, m, 10, nullptr, 0, campo);
  new FXLabel(p, "El password se cifra en esta computadora: al servidor solo llega su verificador.");
  new FXButton(p, "&Desbloquear usuario", nullptr, this, ID_DESBLOQUEA, BUTTON_NORMAL | LAYOUT_LEFT);
}

// What the user must have before the question; the first missing one is
// told, the tab that holds it brought to the front, and nothing is stored.
bool Usuario_Window::revisaFormulario() {
  const char* falta = nullptr;
  // -1 means that no tab is brought forward, as for a missing login or user type. The chain stops
  // at the first gap, so its order is the order in which the user is told.
  int pestana = -1;
  if (vacio(usuario.getUsuarioID())) {
    falta = "No ha especificado el usuario";
  } else if (vacio(usuario.getTipoUsuarioID())) {
    falta = "No ha especificado el tipo de usuario";
  } else if (usuario.getCiudadMexID() <= 0) {
    falta = "No ha especificado la ciudad";
    pestana = kDomicilio;
  } else if (vacio(usuario.getSerieUser())) {
    falta = "No ha especificado la serie";
    pestana = kParametros;
  } else if (vacio(usuario.getCuentaCaja())) {
    falta = "No ha especificado la cuenta";
    pestana = kParametros;
  } else if (usuario.getCodPostal() <= 0) {
    falta = "No ha especificado el codigo postal    ";
    pestana = kDomicilio;
  } else if ((falta = faltaEnLaClave())) {
    // The condition assigns as well as tests: faltaEnLaClave's message lands in falta, and null
    // means that nothing is missing.
    pestana = kAcceso;
  }
  if (!falta) return true;
  if (pestana >= 0) pestanas->setCurrent(pestana);
  mensajeError(this, MBOX_OK, kValidacion, falta);
  return false;
}

const char* Usuario_Window::faltaEnLaClave() const {
  const FXString tecleada = clave->getText();
  // A stored user with no typed password keeps the old one, and then the confirmation and the date
  // are not looked at. Past this line an empty password means a new user.
  if (tecleada.empty() && !usuario.IsNew()) return nullptr;
  if (tecleada.empty()) return "No ha especificado el password";
  if (tecleada.length() < kLargoMinimoClave) return "El password debe tener al menos 8 caracteres";
  if (tecleada != confirmacion->getText()) return "La confirmación no coincide con el password";
  if (vacio(vigencia->getText().text())) return "No ha especificado hasta cuándo vale el password";
  return nullptr;
}

void Usuario_Window::fijaClave() {
  // Cleared first, so a save without a password does not repeat the day of an earlier one in
  // hecho.
  vigenteHasta.clear();
  if (clave->getText().empty()) return;
  vigenteHasta =
      fijaClaveUsuario(usuario.getUsuarioID(), clave->getText().text(), vigencia->getText().text());
}

// The database account goes in the user's own transaction: when the server
// refuses it, no user, person or parameters are left behind. Only the login
// and the company's group travel; no password does.
void Usuario_Window::alta() {
  usuario.AddNew([this] {
    // The account is created on the record's own connection, as a statement on another one would
    // fall outside the transaction.
    ejecutaEscritura(sqlf("select creausuario('%s','%s');", usuario.getUsuarioID(), gpggrupodefault),
                     conexionDe(usuario));
    fijaClave();
  });
  // Reached only after AddNew returned without throwing; when it fails, the typed password stays
  // in the fields for another try.
  clave->setText(FXString::null);
  confirmacion->setText(FXString::null);
}

// The user's changes and its new password stand or fall together.
void Usuario_Window::cambia() {
  Transaccion transaccion;
  usuario.Update();
  fijaClave();
  // An exception from Update or fijaClave skips Confirma, so neither change is confirmed, and the
  // typed password stays in its fields.
  transaccion.Confirma();
  clave->setText(FXString::null);
  confirmacion->setText(FXString::null);
}

FXString Usuario_Window::hecho() const {
  if (vigenteHasta.empty()) return "Transacción exitosa";
  return FXStringFormat("Transacción exitosa.\nEl usuario %s entra con el password dado hasta el %s.",
                        usuario.getUsuarioID(), vigenteHasta.c_str());
}

long Usuario_Window::onCmdDesbloquea(FXObject*, FXSelector, void*) {
  if (vacio(usuario.getUsuarioID()) || usuario.IsNew()) {
    mensajeError(this, MBOX_OK, kValidacion, "Debe seleccionar primeramente el usuario.");
    return 1;
  }
  try {
    const std::string login = usuario.getUsuarioID();
    // The joined text is a temporary that lives until the whole call ends, so the pointer from
    // c_str holds for as long as the message needs it.
    mensajeInformacion(
        this, MBOX_OK, "Usuario",
        (desbloqueaUsuario(login) ? "Se quitó el bloqueo: el usuario " + login + " ya puede entrar."
                                  : "El usuario " + login + " no estaba bloqueado.")
            .c_str());
  } catch (const std::exception& e) {
    reportaFalla(this, e);
  }
  return 1;
}

long Usuario_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fechaNacimiento);
  // Without a valid date the age shows 0.
  edad->setText(FXStringVal(gFecha.valid() ? aniosCumplidos(gFecha, today()) : 0));
  // The names are read as they stand at this moment, so one typed later enters the proposal only
  // when the calendar is used again. An answer with no row leaves the RFC untouched.
  const std::string consulta =
      sqlf("select * from generarfc('%s','%s','%s','%s');", paterno->getText().text(),
           materno->getText().text(), nombre->getText().text(), fechaNacimiento->getText().text());
  trazaTexto("Query==" + consulta);
  const Resultado propuesta = Engine::Busca(consulta);
  if (propuesta.filas() > 0) rfc->setText(PQgetvalue(propuesta.get(), 0, 0));
  return 1;
}

// The page of the user shown, whatever the login field holds now; the login
// goes percent-encoded, so it cannot add to the address.
void Usuario_Window::abrePaginaDelUsuario(const char* ruta) {
  if (vacio(usuario.getUsuarioID())) {
    mensajeError(this, MBOX_OK, kValidacion, "Debe seleccionar primeramente el usuario.");
    return;
  }
  // For a login of a&b the address ends in ?usuarioid=a%26b; unencoded, the & would start a second
  // parameter.
  const FXString direccion =
      direccionDocumento(FXString(ruta) + "?usuarioid=" + codificaParte(usuario.getUsuarioID()));
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
}

long Usuario_Window::onCmdPromotor(FXObject*, FXSelector, void*) {
  abrePaginaDelUsuario("/crearpromotor/crearpromotor");
  return 1;
}

long Usuario_Window::onCmdConoceempleado(FXObject*, FXSelector, void*) {
  abrePaginaDelUsuario("/conoceatuempleado/datosconoceempleado");
  return 1;
}

}  // namespace admin
