/*
 * Turns each way of naming a branch into a directory query and passes it to one helper, which
 * connects and turns a thrown ErrorTexto into an error box and a false result.
 */
#include "foundation/enlace.h"

#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sucursal.h"

namespace {

bool enlaza(FXWindow* owner, const std::string& consultaDirectorio) {
  try {
    conectaSucursal(consultaDirectorio);
    return true;
  } catch (const ErrorTexto& e) {
    // A lost connection lands here too, since ConexionPerdida derives from ErrorTexto; other
    // exception types pass through to the caller.
    mensajeError(owner, MBOX_OK, "Error en Validación", e.what());
    return false;
  }
}

}  // namespace

bool EnlazaSucursal(FXWindow* owner, const char* claveSocio) {
  return enlaza(owner, consultaSucursalDeSocio(claveSocio));
}

bool EnlazaSucursal(FXWindow* owner, int posicion) {
  return enlaza(owner, consultaSucursalEnPosicion(posicion));
}

bool EnlazaSucursal(FXWindow* owner, int posicion, const char* host) {
  return enlaza(owner, consultaSucursalEnPosicion(posicion, host));
}

// With gsucid "0102", key "01020007" is local and "01030007" is not.
bool esClaveLocal(const FXString& clave) { return std::strncmp(clave.text(), gsucid, 4) == 0; }

bool enlazaSucursalDeSocio(FXWindow* owner, const FXString& clave) {
  if (esClaveLocal(clave)) {
    // Setting the flag opens no connection, so this path cannot fail.
    bLocal = true;
    return true;
  }
  return EnlazaSucursal(owner, clave.text());
}
