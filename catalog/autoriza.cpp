#include "catalog/autoriza.h"

#include "catalog/permisosmodulos.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"

// A gate that cannot ask the server (a lost connection) says so, never that
// the right is missing.
bool autoriza(FXWindow* owner, const char* claveModulo) {
  try {
    if (permite.Acceso(glogin, claveModulo)) return true;
  } catch (const ErrorTexto& e) {
    mensajeError(owner, MBOX_OK, "Error en Validación", e.what());
    return false;
  }
  mensajeError(owner, MBOX_OK, "Acceso NO AUTORIZADO", "No tiene acceso a la opción ...");
  return false;
}
