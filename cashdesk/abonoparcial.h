#ifndef CASHDESK_ABONOPARCIAL_H
#define CASHDESK_ABONOPARCIAL_H

#include "cashdesk/movcaja.h"
#include "foundation/currency.h"
#include "loans/consultasabono.h"
#include "loans/prestamos.h"

// The amounts of the teller's window that the partial-payment dialog
// shares with it: the commission due on the loan and its VAT, the
// insurance due and its VAT, the savings due, and the balance the loan is
// left with.
struct MontosCaja {
  CurrencyField MontoComision;
  CurrencyField IvaMontoComision;
  CurrencyField Seguro;
  CurrencyField IvaSeguro;
  CurrencyField Ahorro;
  CurrencyField SaldoNuevo;
};

// Appends to the receipt the lines of a partial payment of the loan: the
// loan payment ("00"), then collection ("0A"), commission ("0B"), insurance
// ("0C") and savings (the loan type's guarantee movement type), each when
// its amount is above 0, every line with the concept given. The payment
// line is checked first: when Check refuses it, its message is thrown and
// nothing is appended, so the charges never go without their payment.
void agregaLineasAbono(cMovCaja& recibo, const cPrestamos& prestamo, const MontosAbono& montos,
                       const char* concepto);

#endif
