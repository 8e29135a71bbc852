#ifndef TESTS_CONCILIA_CONTADORES_H
#define TESTS_CONCILIA_CONTADORES_H

#include <string>

#include "mundo.h"

// Four sessions of a branch's manager, one series, post vouchers in the
// order that once deadlocked two of them: a voucher of a kind whose
// counter does not exist yet that month stands open holding the series'
// reference; a voucher of another kind waits for the reference, then one
// of the new kind, which finds no counter when it starts. The first
// commits, the second takes the reference, and a fourth voucher of the
// new kind, which now finds the counter, comes before the second commits.
// Every drawing takes the counter before the reference, so all four
// stand. Answers what they posted, empty when every open month of the run
// has a counter of that kind already.
std::string polizasDeUnContadorNuevo(Mundo& m);

#endif
