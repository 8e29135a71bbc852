#ifndef BANKS_DESEMBOLSO_H
#define BANKS_DESEMBOLSO_H

#include <map>
#include <string>

#include "accounting/movipolizas.h"
#include "foundation/dinero.h"

// The voucher lines of a loan paid out through a bank movement: the bank
// line under key 0 (what the account pays: the loan less what is withheld),
// the loan's debit (one per member loan of a group loan paid with one
// cheque), a credit line for each withheld charge above 0 (commission,
// insurance and their VAT), and the guarantors' memorandum lines when the
// company keeps them. Lines go in under the next free key from 0; a key
// that already holds a line keeps it.
struct Desembolso {
  Dinero monto;              // what the amount field shows
  std::string beneficiario;  // the borrower, or the group's president
  std::string concepto;
  long prestamoMovimiento = 0;  // the loan the movement records; 0 for a group
};

// For the loan of that key, paid from the bank account given (its number as
// stored); `referencia` is the movement's (the cheque number).
Desembolso desembolsaPrestamo(const char* referenciaPrestamo, const char* cuenta, const char* referencia,
                              std::map<int, cMoviPolizas>& lineas);

// Without a loan: the bank line alone, for the amount, a credit when the
// movement lowers the balance ("-") and a debit when it raises it; the map
// is emptied first.
void lineaDeBanco(const char* cuenta, const char* referencia, const char* operacion, Dinero monto,
                  std::map<int, cMoviPolizas>& lineas);

#endif
