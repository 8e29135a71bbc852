#include "cashdesk/wcobro.h"

#include "cashdesk/movcaja.h"
#include "cashdesk/wpago.h"
#include "cashdesk/wsabana.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"

// A new count replaces the one before: a receipt settled again after a
// failed posting carries only the last tally.
bool cobraEnCaja(FXWindow* owner, Dinero monto, cMovCaja* recibo) {
  if (gSabana == 0) return cobraPago(owner, monto);
  recibo->Sabana.RemoverTodos();
  Sabana_Window sabana(owner, monto, recibo);
  return ejecutaModal(sabana, PLACEMENT_SCREEN) != 0 && sabana.aceptada();
}
