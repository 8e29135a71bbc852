#ifndef TESTS_CONCILIA_CARRERAS_H
#define TESTS_CONCILIA_CARRERAS_H

#include <functional>
#include <string>

#include "mundo.h"

// `primero` in `a`'s transaction, held open while `segundo` runs on `b`
// in a thread of its own until `b` waits for a lock (or is done), then
// `luego` in the same transaction of `a`: however loaded the machine, the
// second has read and locked all it can before the first goes on;
// answers whether `segundo` stood, and what it answered or why it was
// refused. A run that cannot tell (a cut, an error) ends as any step's
// would.
bool carrera(
    Sesion& a, const std::function<void()>& primero, Sesion& b, const std::function<void()>& segundo,
    std::string& respuesta, const std::function<void()>& luego = [] {});

// Two tellers on the same member at the same moment, the first one's
// transaction held open while the second's runs: the second must wait for
// the first's locks and then see what it did. Each answers what it did,
// empty when it found nothing to race on.

// Two withdrawals of all a member holds: one stands, the other is refused.
std::string retirosALaVez(Mundo& m);
// A withdrawal and the cancellation of the deposit behind it: the
// cancellation, which would leave the member below nothing, is refused.
std::string retiroContraCancelacion(Mundo& m);

// Two payouts of one loan, at two tills: one stands, the other is refused.
std::string desembolsosALaVez(Mundo& m);
// A receipt that pays a loan, after another receipt on the same till,
// against the cancellation of an earlier payment of that loan: the
// cancellation waits for the till's counters and does not deadlock, then
// finds the loan moved.
std::string pagoContraCancelacion(Mundo& m);

// pagoContraCancelacion on a branch, for a loan meeting the SQL condition
// given (on `p`, the loan).
std::string pagoContraCancelacionDe(Mundo& m, const std::string& rama, const std::string& cuales);
// Two payments of capital alone of one loan that owes no interest, at two
// tills at once: both stand, and the second waited for the first, so the
// copy of the loan it keeps to undo it holds the first payment. Its
// cancellation then leaves the loan as the first payment left it.
std::string pagosALaVezYCancelacion(Mundo& m, const std::string& rama, const std::string& prestamo);

// A payment of a loan's interest against the cancellation of the accrual
// that interest was accrued in: the cancellation waits for the loan and
// then finds the collection, and is refused.
std::string cancelaDevengoContraCobro(Mundo& m);
std::string cancelaDevengoContraCobroEn(Mundo& m, const std::string& rama);
// A receipt on the manager's till, then a payment of a loan in the same
// transaction, against an over-loan settling that loan from the manager's
// other workstation: the over-loan waits for the till's counters before it
// takes the loan, so neither deadlocks. The payment is refused only when
// another teller's payment of the loan stood since its dues were read.
std::string sobreprestamoContraPago(Mundo& m);

#endif
