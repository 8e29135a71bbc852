#ifndef TESTS_CONCILIA_BONIFICACIONES_H
#define TESTS_CONCILIA_BONIFICACIONES_H

#include <string>

#include "mundo.h"
#include "oraculo_prestamos.h"

// The punctual-payment bonus, by the run's own rule: while the company
// grants it, a loan owing no arrears on the calculation date is forgiven
// the company's percentage of the ordinary interest due, rounded half up.
// The company's setting is read as a plain row.
Centavos bonificacionPuntual(Sesion& s, const Adeudo& d);

// A punctual payment at the counter: what is due, less the bonus on its
// interest, with the VAT of the interest paid; the voucher takes the bonus
// to the type's memorandum accounts and the instalments hold it as
// settled. With no loan due today, one granted a month back is paid out
// first, so that the bonus comes often.
std::string pagoPuntual(Mundo& m);

#endif
