#ifndef TESTS_CONCILIA_COBROS_H
#define TESTS_CONCILIA_COBROS_H

#include <string>

#include "mundo.h"

// What a loan payment must keep whatever its sender: the loan's payment
// order and the server's split. Hostile steps (hostiles.h): a counter line
// of capital alone on a loan owing interest or arrears, and an over-loan
// that books the VAT owed as interest.
std::string capitalConInteresPendiente(Mundo& m, Sesion& s);
std::string sobreprestamoSinIva(Mundo& m, Sesion& s);

// The cash the windows take for folios of the teller's series (an SQL
// array), as the server quotes it (efectivocaja), must be what the driver
// expects the till's account to take.
void exigeEfectivo(Sesion& s, const std::string& folios, Centavos esperado, const std::string& que);

#endif
