#ifndef TESTS_CONCILIA_ESCENARIOS_H
#define TESTS_CONCILIA_ESCENARIOS_H

#include <vector>

#include "operaciones.h"

// Targeted steps: each builds on one branch the state a kind of fault
// needs (a loan of its own granted and paid out, a line opened, a group
// folio with savings) and then plays the operation that would show the
// fault, so that a run meets each of them whatever its draws. Every run
// plays each once in its first rounds (kCadaEscenario), and draws them
// later as any other step.
extern const std::vector<Operacion> kEscenarios;

// The rounds between two targeted steps at the start of a run.
constexpr long kCadaEscenario = 3;

#endif
