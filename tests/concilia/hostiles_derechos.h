#ifndef TESTS_CONCILIA_HOSTILES_DERECHOS_H
#define TESTS_CONCILIA_HOSTILES_DERECHOS_H

#include <string>

#include "mundo.h"

// Hostile steps on who a posting is recorded as, who may grant what, and
// what an amount or a text is as it enters (kHostiles lists them).

// A write-off recorded in another user's name, as the call once allowed.
std::string castigoANombreAjeno(Mundo& m, Sesion& s);
// The users' administrator granting itself a module.
std::string seDaUnModulo(Mundo& m, Sesion& s);
// A deposit of half a cent, which rounding would post as a cent.
std::string medioCentavo(Mundo& m, Sesion& s);
// One receipt line that is both a deposit and a withdrawal.
std::string depositoYRetiro(Mundo& m, Sesion& s);
// The pre-closing of a month still to come.
std::string precierreFuturo(Mundo& m, Sesion& s);
// An imported movement whose concept the import's limit refuses.
std::string conceptoImportadoLargo(Mundo& m, Sesion& s);
// A person whose surname is longer than its column.
std::string apellidoLargo(Mundo& m, Sesion& s);
// A tally row of pieces in another till's series.
std::string sabanaDeOtraCaja(Mundo& m, Sesion& s);

#endif
