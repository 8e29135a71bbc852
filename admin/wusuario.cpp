#include "admin/wusuario.h"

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

bool vacio(const char* texto) {
  FXString t(texto);
  return t.trim().empty();
}

}  // namespace

// clang-format off
FXDEFMAP(Usuario_Window) Usuario_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_CALENDARIO,     Usuario_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_PROMOTOR,       Usuario_Window::onCmdPromotor),
  FXMAPFUNC(SEL_COMMAND, Usuario_Window::ID_CONOCEEMPLEADO, Usuario_Window::onCmdConoceempleado),
};
// clang-format on

FXIMPLEMENT(Usuario_Window, ::Usuario_Window, Usuario_WindowMap, ARRAYNUMBER(Usuario_WindowMap))

Usuario_Window::Usuario_Window(FXMDIClient* area, FXMDIMenu* menu)
    : ::Usuario_Window(area, menu, "Catalogo de Usuarios") {
  iconos.push_back(new FXXPMIcon(getApp(), calendario));
  new FXButton(celdaFecha, FXString::null, iconos.back(), this, ID_CALENDARIO,
               BUTTON_NORMAL | LAYOUT_CENTER_Y);
  iconos.push_back(new FXXPMIcon(getApp(), ok_icon));
  new FXButton(botonera, "&Promotor", iconos.back(), this, ID_PROMOTOR,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  new FXButton(botonera, "C&onoce a tu \nEmpleado", iconos.back(), this, ID_CONOCEEMPLEADO,
               BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
  // The two page buttons widen the button column: the form keeps its room.
  setWidth(getWidth() + 120);
  completa();
}

// What the user must have before the question; the first missing one is
// told and nothing is stored.
bool Usuario_Window::revisaFormulario() {
  const char* falta = nullptr;
  if (vacio(usuario.getUsuarioID()))
    falta = "No ha especificado el usuario";
  else if (vacio(usuario.getTipoUsuarioID()))
    falta = "No ha especificado el tipo de usuario";
  else if (usuario.getCiudadMexID() <= 0)
    falta = "No ha especificado la ciudad";
  else if (vacio(usuario.getSerieUser()))
    falta = "No ha especificado la serie";
  else if (vacio(usuario.getCuentaCaja()))
    falta = "No ha especificado la cuenta";
  else if (usuario.getCodPostal() <= 0)
    falta = "No ha especificado el codigo postal    ";
  if (!falta) return true;
  mensajeError(this, MBOX_OK, kValidacion, falta);
  return false;
}

// The database account goes in the user's own transaction: when the server
// refuses it, no user, person or parameters are left behind. Only the login
// and the company's group travel; no password does.
void Usuario_Window::alta() {
  usuario.AddNew([] {
    ejecutaEscritura(sqlf("select creausuario('%s','%s');", usuario.getUsuarioID(), gpggrupodefault),
                     conexionDe(usuario));
  });
}

long Usuario_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fechaNacimiento);
  edad->setText(FXStringVal(gFecha.valid() ? aniosCumplidos(gFecha, today()) : 0));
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
