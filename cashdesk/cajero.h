#ifndef CASHDESK_CAJERO_H
#define CASHDESK_CAJERO_H

#include <fx.h>

#include "cashdesk/movcaja.h"
#include "foundation/currency.h"

// What the teller's window shares with the dialogs it opens (capture,
// partial payment, loan query, calculation date): the receipt being
// captured and the amounts due on the selected loan or charged by the last
// movement. They live for the whole run of the program.

extern cMovCaja movcaja;

extern CurrencyField cfMontoComision;
extern CurrencyField cfIvaMontoComision;
extern CurrencyField cfSeguro;
extern CurrencyField cfIvaSeguro;
extern CurrencyField cfAhorro;
extern CurrencyField cfMontoCobranza;
extern CurrencyField cfIvaMontoCobranza;
// The loan's balance after the partial payment being captured.
extern CurrencyField cfsaldonuevo;

// The calculation date (dd/mm/yyyy) handed to and from its dialog.
extern FXString some_fechausu;

#endif
