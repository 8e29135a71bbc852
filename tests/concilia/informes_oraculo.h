#ifndef TESTS_CONCILIA_INFORMES_ORACULO_H
#define TESTS_CONCILIA_INFORMES_ORACULO_H

#include <string>
#include <vector>

#include "mundo.h"
#include "sesion.h"

// Every dated report of a branch at each day given, read through the
// function its window calls, against the oracle's own figures for that day
// (oraculo_posiciones.h) and, for the portfolio, against the ledger's
// portfolio accounts at that day (the standing vouchers' lines dated up to
// it). Answers each difference, report by report, empty when all agree.
// `dias` in order; a report of a range (recovery, joins and withdrawals)
// covers the days since the one before.
std::vector<std::string> informesContraOraculo(Sesion& s, const std::vector<Fecha>& dias);

#endif
