#ifndef CASHDESK_WCOBRO_H
#define CASHDESK_WCOBRO_H

#include <fx.h>

#include "foundation/dinero.h"

class cMovCaja;

// Settles a cash total at the counter: the denomination tally when the
// company counts its cash by denomination (`gSabana` 1), whose rows
// replace the tally of `recibo`, else the payment dialog. `monto` carries its sign:
// positive when the member pays in, negative when cash is paid out. True
// once the money changed hands; on false the caller posts nothing.
bool cobraEnCaja(FXWindow* owner, Dinero monto, cMovCaja* recibo);

#endif
