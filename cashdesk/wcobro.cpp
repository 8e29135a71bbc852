#include "cashdesk/wcobro.h"

#include "cashdesk/wpago.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"

bool cobraEnCaja(FXWindow* owner, double monto, cMovCaja*) {
  if (gSabana == 0) return cobraPago(owner, monto);
  mensajeError(owner, MBOX_OK, "Error en Validación",
               "El arqueo por denominaciones no esta disponible en esta estacion");
  return false;
}
