#ifndef TESTS_CONCILIA_INVARIANTES_ORACULO_H
#define TESTS_CONCILIA_INVARIANTES_ORACULO_H

#include "sesion.h"

// Stored figures held against the oracle and the rows they derive from.

// Every instalment of every loan: the capital, interest and arrears its
// paid columns hold, and the interest it still counts, against what the
// loan's standing payment rows come to applied again in the loan's order
// (PrestamoOraculo). Rows (loan and instalment, what differs).
Filas cuotasContraPagos(Sesion& s);

// A standing group folio's stored rows (what each member's row applied,
// savings, charges and VAT included) add up to the cash its lines took.
extern const char* const kFolioContraCaja;

// Every closed period's stored balances, of every account of the chart
// (summary accounts too, and those that did not move): opening, debits,
// credits and closing, worked from the year's opening balances and the
// standing vouchers' lines of the year up to the period, each summary
// account rolling up the accounts whose code starts with its own.
extern const char* const kCierreContraPolizas;

#endif
