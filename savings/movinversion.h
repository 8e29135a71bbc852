#ifndef SAVINGS_MOVINVERSION_H
#define SAVINGS_MOVINVERSION_H

#include "foundation/dinero.h"

// The cash postings of an investment. Each is one server function that
// writes the vouchers and the cash movements together, inside the caller's
// transaction: the caller opens a `Transaccion`, posts, collects the money
// at the counter and only then confirms, so a cancelled collection undoes
// the posting whole.

// What a payout gave: its folio and the cash paid out.
struct PagoInversion {
  long folio = 0;
  Dinero pagado;
};

// What the maturity process did with one investment: nothing (already paid
// out, pledged, not posted or not due), or the payout's folio and the
// renewal's id (0 when the money went to savings).
struct VencimientoInversion {
  bool liquidada = false;
  long folio = 0;
  long renovacion = 0;
};

// The deposit and, when charged, its tax on cash deposits; answers the folio.
long DepositaInversion(long inversionId);
// Capital and interest at maturity less the ISR withheld.
PagoInversion RetiraInversion(long inversionId);
// The interest to date less its ISR, paid in cash or moved to savings.
PagoInversion RetiraInteresInversion(long inversionId, bool aAhorro);
VencimientoInversion VenceInversion(long inversionId);

// The tax on cash deposits (IDE) the server charges on an investment
// deposit of the member today of this much cash, counting the member's cash
// deposits of the month so far.
Dinero IdeInversion(long socioId, Dinero efectivo);
// What a member deposits in cash to invest this much with its IDE paid, as
// if nothing had been deposited this month.
Dinero DepositoParaInvertir(Dinero invertir);

// The server's figures of an investment, rounded to cents: interest and ISR
// to maturity, and to date.
Dinero InteresAlVencimiento(long inversionId);
Dinero IsrAlVencimiento(long inversionId);
Dinero InteresALaFecha(long inversionId);
Dinero IsrALaFecha(long inversionId);

#endif
