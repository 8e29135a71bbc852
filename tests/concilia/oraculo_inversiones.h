#ifndef TESTS_CONCILIA_ORACULO_INVERSIONES_H
#define TESTS_CONCILIA_ORACULO_INVERSIONES_H

#include <string>

#include "modelo.h"
#include "mundo.h"

// The run's own reckoning of a term investment's postings, from the
// investment's row (deposit, rate, dates, reinvestment choice), its type's
// accounts, its standing movements and accruals and the company's tax
// rules, never from a figure the server worked out:
//   interest = capital x rate x days / 36000; ISR = capital x the company's
//   withholding rate x days / 36500, never above the interest; each
//   rounded half up once;
//   the tax on cash deposits (IDE) = the company's rate on what the cash
//   takes the member's cash investment deposits of the month past the
//   exempt amount (all of it once past), rounded.

// The IDE of a cash investment deposit of the member on the server's day,
// the day the deposit posts on.
Centavos ideDeInversion(Sesion& s, const std::string& socio, Centavos efectivo);

// The deposit of an investment stored and not yet posted: cash in, the
// type's liability credited, and its IDE to the type's IDE account.
Asiento depositoDeInversion(Sesion& s, const std::string& inversion);

// A payout of an investment on the server's day: at maturity (`vencimiento`) the
// capital and the interest to maturity not paid yet, then moved to savings
// or renewed as the investment chose; else the interest since its last
// payment, withheld the ISR only when the capital passes the exempt
// amount, moved to savings with `traspaso`. Cash out less what stays
// (savings or a renewal); ISR to the type's ISR account; the capital off
// the liability; the interest off the accrued payable as far as the
// accruals put it there and no payout took it yet, the rest expensed.
Asiento pagoDeInversion(Sesion& s, const std::string& inversion, bool vencimiento, bool traspaso);

#endif
