#ifndef TESTS_CONCILIA_HOSTILES_CONGELADOS_H
#define TESTS_CONCILIA_HOSTILES_CONGELADOS_H

#include <vector>

#include "hostiles.h"

// The hostile steps on what a posting read once money moved on it: a
// contract's interest drawn past what was paid into it, a contract, a
// PROCAMPO loan, an asset, a bank account or a loan edited, unlinked or
// deleted under its postings, a pay-off posted to an account of the
// caller's choice. The list given with these after it.
std::vector<Hostil> conHostilesCongelados(std::vector<Hostil> hostiles);

#endif
