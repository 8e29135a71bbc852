#ifndef TESTS_CONCILIA_PROCAMPO_H
#define TESTS_CONCILIA_PROCAMPO_H

#include <string>

#include "mundo.h"

// A PROCAMPO loan stored as its window stores one and handed over by a
// cheque of the bank window naming it; answers what it granted.
std::string otorgaProcampo(Mundo& m);

// Hostile: a PROCAMPO loan granted and handed over in one transaction by a
// cheque whose portfolio line is 10.00 more than the loan's amount.
std::string entregaProcampoDeMas(Mundo& m, Sesion& s);

// A PROCAMPO loan paid off at the manager's till today (the teller's role
// holds no PROCAMPO module); answers the pay-off.
std::string liquidaProcampo(Mundo& m);

#endif
