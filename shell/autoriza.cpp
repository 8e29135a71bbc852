/*
 * Asks the permission table whether glogin may use a module, and shows a message when refused.
 */
#include "shell/autoriza.h"

#include "catalog/permisosmodulos.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"

bool autoriza(FXWindow* owner, const char* claveModulo) {
  if (permite.Acceso(glogin, claveModulo)) return true;
  mensajeError(owner, MBOX_OK, "Acceso NO AUTORIZADO", "No tiene acceso a la opción ...");
  return false;
}
