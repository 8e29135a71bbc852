#ifndef TESTS_CONCILIA_OPERACIONES_H
#define TESTS_CONCILIA_OPERACIONES_H

#include <string>
#include <vector>

#include "mundo.h"

// One kind of operation the run draws: its name, whether it runs by default
// (off while a known fault breaks the books through it), how often it is
// drawn, and what it does. It answers what it did, empty when it found
// nothing to do; a server refusal (Rechazo) is a rule saying no. A period
// process is followed by a reading of every invariant, the costly included.
struct Operacion {
  const char* nombre;
  bool activa;
  int peso;
  std::string (*corre)(Mundo&);
  bool deCierre = false;
};

extern const std::vector<Operacion> kOperaciones;

// A loan of one of the demo types given (an SQL list) granted by `g` on
// the calendar's date, monthly, to a member; left to be paid out. Answers
// what it granted.
std::string otorga(Mundo& m, Sesion& g, const std::string& tipos);

// An SQL condition on a loan `p`: paid out, by a standing cash
// disbursement, a bank movement or as an over-loan (whose voucher pays the
// loan it settles).
extern const std::string kPagado;

// What a loan payment posts, by the driver's rules, from the loan as it
// stands before it: cash in; capital off the type's asset (once written
// off, against the reserve's expense, as a recovery); interest off
// the receivable as far as the loan's accruals exceed the interest it
// has paid (an accrual's lines are per account, not per loan), the rest
// to income; arrears to arrears income; the VAT, which must be
// the company's rate on interest and arrears when the type bears VAT, to
// the type's VAT account.
Asiento asientoDePago(Sesion& s, const std::string& prestamo, const std::string& capital,
                      const std::string& interes, const std::string& moratorio, const std::string& iva);

#endif
