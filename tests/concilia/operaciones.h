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

// A savings deposit of the amount given at the counter of `s`, the type's
// commission paid on top, kept in the model; answers its folio.
std::string depositaAhorro(Mundo& m, Sesion& s, const std::string& socio, const std::string& tipo,
                           Centavos importe);

// A receipt of the member with the lines given (a JSON array), as the
// counter posts it, with a key of its own; answers its folio. Sent again
// after a lost answer, it first asks for the receipt of its key, as the
// program does: a receipt that stood is the first folio, and the resend
// must answer it and post nothing (the model counts the receipt once).
std::string recibo(Mundo& m, Sesion& s, const std::string& socio, const std::string& lineas);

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
// what it granted, and its reference in `otorgado`. The caller may set
// some terms (`de`): the application it is granted from and its member,
// and a grant dated back the days given, so that instalments fall due by
// the calendar's day.
struct Condiciones {
  std::string solicitud = "NULL", socio;
  long diasAtras = 0;
};
std::string otorga(Mundo& m, Sesion& g, const std::string& tipos, std::string* otorgado = nullptr,
                   const Condiciones* de = nullptr);

// An SQL condition on a loan `p`: paid out, by a standing cash
// disbursement, a bank movement or as an over-loan (whose voucher pays the
// loan it settles).
extern const std::string kPagado;

// The loans' month-end accrual of the branch, of the month before the
// calendar's (up to today in the server's own month), after its
// pre-closing; answers what it accrued. A month accrued already is refused.
std::string devengoPrestamos(Mundo& m, const std::string& rama);

// What a cash payout of the loan records of its guarantors, by the
// driver's rules: with the company's guarantee memorandum on and one to
// three guarantors, the loan's amount in the type's memorandum accounts.
Asiento ordenDeAvales(Sesion& s, const std::string& prestamo);

// The columns of a loan the steps on one loan take, in this order: id,
// reference, member, balance, type (an SQL list over `prestamos p`).
extern const std::string kColumnasDePrestamo;

// The loans of the branch not paid out at all, as the payouts take them:
// id, reference, amount, member, the type's asset account and the type.
extern const std::string kSinEntregar;

// The receipt's lines (JSON) of a loan's payout at the counter (a row of
// kSinEntregar) and what it posts: the loan's cash out, the member paying
// in what it withholds of its opening charges, the guarantors' memo lines.
std::pair<std::string, Asiento> reciboDeDesembolso(Sesion& s, const Fila& p);

// The teller's disbursement of a loan (a row of kSinEntregar): the loan's cash out,
// and the member paying in what the loan withholds of its opening charges,
// a line each, as the teller's window adds them.
std::string desembolsaEnCaja(Mundo& m, Sesion& s, const Fila& p);

// The member paying at the teller's counter (`s`) what a loan not paid out
// (a row of kSinEntregar) owes of its opening charges, by the charges'
// oracle, a line each: all of them, or only the charge given (0, 1, 3 or
// 4). Empty when it owes none of them.
std::string pagaCargosDeApertura(Mundo& m, Sesion& s, const Fila& p, int cargo = -1);

// A cheque for a loan drawn from the list given (a query of rows as
// kSinEntregar's) as the bank window writes it: its voucher (bank credited
// with the loan less what it withholds, the loan's asset debited, each
// withheld charge credited) and the bank movement naming the loan.
std::string desembolsaPorBanco(Mundo& m, Sesion& g, const std::string& lista);

// A payment of a loan (kColumnasDePrestamo) on the calendar's date: what
// is due (interest, arrears and their VAT, the capital due), part of the
// capital, or the whole loan.
std::string pagaPrestamo(Mundo& m, Sesion& s, const Fila& p);

// A loan (kColumnasDePrestamo) moved to another type, as the loan
// window's type change does: its capital outstanding and the interest it
// has accrued and not paid go from the old type's accounts to the new
// one's in one voucher.
std::string cambiaDeTipo(Mundo& m, Sesion& g, const Fila& p);

// A loan (kColumnasDePrestamo) written off: its capital outstanding leaves
// the portfolio against its type's credit-risk reserve as far as the
// reserve holds (its balance on this year's trial balance, opening balance
// included), the rest an expense of the period; the interest it accrued
// and did not pay goes back against the income it was accrued to.
std::string castiga(Mundo& m, Sesion& g, const Fila& p);

// The credit line of an application the committee authorised and nothing
// was generated from yet, as the application window generates it; empty
// when the branch has no such application.
std::string abreLineaEn(Mundo& m, Sesion& g);

// The credit lines with something available: reference, member, available.
extern const std::string kLineasConDisponible;

// A withdrawal on a line (a row of kLineasConDisponible) at the counter,
// up to half what it has available, or past it (`deMas`, refused).
std::string disponeDeLinea(Mundo& m, Sesion& s, const Fila& l, bool deMas);

// What a group contract owes on the calendar's date, applied member by
// member under one folio, as the group payment window does, with savings
// typed for some members (for every one, `ahorroDeTodos`). The first row
// applied, and now and then another, goes with a VAT of the client's own,
// which the server must ignore: it posts the VAT of what the row pays.
std::string pagaGrupo(Mundo& m, Sesion& s, const std::string& contrato, bool ahorroDeTodos);

// The manager cancels a group folio of the day that stands (`f`, a
// `foliogrupal` meeting the SQL condition given). One `retirado` is a folio
// whose savings deposit its member still holds, all of it drawn first: the
// cancellation would then leave the member below nothing.
std::string cancelaFolio(Mundo& m, Sesion& g, bool retirado, const std::string& condicion);

// A term deposit of a member opened by `g`, its deposit posted at the
// manager's till: dated up to four months back, so that some mature within
// the run, or (`vencida`) a whole term and up to a month before the
// calendar's day, so that it is due. Answers what it opened, and its id in
// `abierta`.
std::string abreInversionEn(Mundo& m, Sesion& g, bool vencida, std::string* abierta = nullptr);

// The maturity of an investment that is due, as the investment window
// runs it: paid out, moved to savings or renewed as it was opened to be,
// with the ISR on its interest withheld.
std::string venceInversionEn(Mundo& m, Sesion& g, const std::string& id);

// What a loan payment posts, by the driver's rules, from the loan as it
// stands before it: cash in; capital off the type's asset (once written
// off, against the reserve's expense, as a recovery); interest off
// the receivable as far as the loan's accruals exceed the interest it
// has paid (an accrual's lines are per account, not per loan), the rest
// to income; arrears to arrears income; the VAT, which must be
// the company's rate on interest and arrears when the type bears VAT, to
// the type's VAT account.
// `cobrado` is interest an earlier payment of the same posting collected
// (a file's earlier line of the loan), which the receivable no longer
// holds; `condonado` the ordinary interest the payment's discounts waive,
// which takes out of the receivable what it still holds after the payment,
// back from the accrued income.
Asiento asientoDePago(Sesion& s, const std::string& prestamo, const std::string& capital,
                      const std::string& interes, const std::string& moratorio, const std::string& iva,
                      Centavos cobrado = 0, Centavos condonado = 0);

// What an over-loan posts, by the driver's rules: the old loan's payment
// of the balance, interest, arrears and VAT given (asientoDePago, `d` in
// that order) through the till, and the new loan's asset (of type
// `tipo`) debited with the whole against the till, which it leaves as it
// was.
Asiento asientoDeSobreprestamo(Sesion& g, const std::string& viejo, const std::string& tipo, const Fila& d);

#endif
