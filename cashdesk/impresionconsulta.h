#ifndef CASHDESK_IMPRESIONCONSULTA_H
#define CASHDESK_IMPRESIONCONSULTA_H

#include <fx.h>

#include "cashdesk/saldomov.h"
#include "foundation/date.h"
#include "foundation/lista.h"
#include "loans/prestamos.h"

// The printed statement of a loan at the counter: the member's address, the
// loan with the dues it holds, the balances of the member shown and every
// instalment with its standing on `hoy`. The heading names the member as the
// query shows it. Written whole into the file, or not at all: a file that
// cannot be created or written throws, and must not reach the printer.
void escribeConsultaCredito(const char* ruta, cPrestamos& prestamo, const FXString& claveSocio,
                            const FXString& nombreSocio, lista<cSaldoMov>& saldos, const date& hoy);

#endif
