#ifndef TESTS_CONCILIA_OPERACIONES_H
#define TESTS_CONCILIA_OPERACIONES_H

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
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

// A posting of the lines given (account, debits less credits); an account
// named twice adds up.
Asiento asiento(std::initializer_list<std::pair<std::string, Centavos>> lineas);

// The company's VAT rate in ten-thousandths.
long long tasaIva(Sesion& s);

// A voucher line: account, debit, credit and loan (NULL for none).
using LineaPoliza = std::tuple<std::string, std::string, std::string, std::string>;

// A voucher the way the voucher and bank windows write one: the number
// drawn, the header, then each line (account, debit, credit, loan); answers
// the voucher and the id of each line.
std::pair<std::string, std::vector<std::string>> poliza(Sesion& s, const Fecha& fecha, int periodo,
                                                        const char* tipo, const std::string& concepto,
                                                        const std::vector<LineaPoliza>& lineas);

// A savings type of the run's own, as the administration client stores
// one: it keeps a balance in the ordinary savings' account, charges a
// commission (2.50 plus 1.25 % of a deposit, VAT at 16 %) and is kept in
// memorandum accounts too, so that the books' commission, VAT and
// memorandum accounts move at the counter. The manager creates it once
// a branch.
extern const char* const kAhorroConComision;
void creaAhorroConComision(Sesion& g);

// A loan of one of the demo types given (an SQL list) granted by `g` on
// the calendar's date, monthly, to a member; left to be paid out. Answers
// what it granted.
std::string otorga(Mundo& m, Sesion& g, const std::string& tipos);

// An SQL condition on a loan `p`: paid out, by a standing cash
// disbursement, a bank movement or as an over-loan (whose voucher pays the
// loan it settles).
extern const std::string kPagado;

// The loans' month-end accrual of the month before the calendar's (up to
// today in the server's own month), after its pre-closing; answers what
// it accrued. A month accrued already is refused.
std::string devengoPrestamos(Mundo& m);

// What a cash payout of the loan records of its guarantors, by the
// driver's rules: with the company's guarantee memorandum on and one to
// three guarantors, the loan's amount in the type's memorandum accounts.
Asiento ordenDeAvales(Sesion& s, const std::string& prestamo);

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
