// The guarantor dialog's look-ups: a member or a person taken over into the
// form, the birth date with the age and the RFC it gives, and the loans
// the person already guarantees. They change the form only.

#include <string>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/traza.h"
#include "loans/aval.h"
#include "loans/waval.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

namespace {

const char* const kSinAvalados = "No avala a ningún prestamo actualmente.";

// The member search may link another branch; the link ends with the
// handler, whatever way it leaves.
class ConservaConexion {
public:
  ConservaConexion() : local(bLocal) {}
  ~ConservaConexion() { bLocal = local; }
  ConservaConexion(const ConservaConexion&) = delete;
  ConservaConexion& operator=(const ConservaConexion&) = delete;

private:
  const bool local;
};

}  // namespace

// A search closed without a choice keeps the key typed, and the form still
// shows the member that key names, if any.
long Aval_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  const ConservaConexion conexion;
  cSocio socio;
  if (eligeSocio(this, clave->getText(), socio)) {
    clave->setText(socio.getClaveSocioInt());
  } else if (!clave->getText().empty()) {
    socio.setClaveSocioInt(clave->getText().text());
    socio.Find();
  }
  trazaf("Clave socio-->:%s", clave->getText().text());
  if (socio.getSocioID() > 0) muestraPersona(socio);
  return 1;
}

long Aval_Window::onCmdClave(FXObject*, FXSelector, void*) {
  const ConservaConexion conexion;
  cSocio socio;
  if (!socioDeLaClave(this, clave->getText(), socio)) return 1;
  clave->setText(socio.getClaveSocioInt());
  muestraPersona(socio);
  return 1;
}

// The search starts from nothing: the member key is never read as a
// person's id.
long Aval_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  cSujeto persona;
  if (eligePersona(this, FXString::null, persona)) muestraPersona(persona);
  return 1;
}

long Aval_Window::onCmdCalendario(FXObject* origen, FXSelector, void*) {
  datos->eligeNacimiento(this, origen, true, true);
  return 1;
}

// A count that fails is shown as the failure it is, never as no loans.
long Aval_Window::onCmdAvala(FXObject*, FXSelector sel, void*) {
  const bool todas = FXSELID(sel) == ID_AVALAC;
  const std::string nombre = datos->nombre->getText().text();
  const std::string paterno = datos->paterno->getText().text();
  const std::string materno = datos->materno->getText().text();
  const std::string rfc = datos->rfc->getText().text();
  try {
    const int avalados = todas ? aval.AvalaC(nombre.c_str(), paterno.c_str(), materno.c_str(), rfc.c_str())
                               : aval.Avala(nombre.c_str(), paterno.c_str(), materno.c_str(), rfc.c_str());
    if (avalados <= 0) {
      mensajeError(this, MBOX_OK, "Error en Validación", kSinAvalados);
      return 1;
    }
    const std::string lista =
        todas ? cAval::PrestamosAvaladosC(nombre.c_str(), paterno.c_str(), materno.c_str())
              : cAval::PrestamosAvalados(nombre.c_str(), paterno.c_str(), materno.c_str());
    if (!lista.empty()) mensajeError(this, MBOX_OK, "Error en Validación", lista.c_str());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
