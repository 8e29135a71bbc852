#ifndef TESTS_CONCILIA_RECIPROCIDAD_H
#define TESTS_CONCILIA_RECIPROCIDAD_H

#include <string>

#include "modelo.h"

// The reciprocity a counter payment that settles a loan gives back, by the
// run's own rule: while the company applies reciprocity and gives it back
// on settling, a loan whose type asks for it (a percentage) releases the
// percentage of what it owed before the payment, rounded half up, as a
// withdrawal of the reciprocity type and a deposit of the type it returns
// to, each in the member's cash and in the memorandum accounts of a type
// kept in them. `saldoAntes` is the loan's balance before the payment;
// empty where nothing is given back. The settings are read as plain rows.
Asiento reciprocidadDevuelta(Sesion& s, const std::string& prestamo, Centavos saldoAntes);

#endif
