#ifndef TESTS_CONCILIA_PREPARATIVOS_H
#define TESTS_CONCILIA_PREPARATIVOS_H

#include <string>

#include "mundo.h"

// Steps that build the state an operation needs when the run has used up
// what the demo gave it, each as the programs build it.

// A loan application of a member for an ordinary loan, as the application
// window saves one with the committee's authorisation (resolution 2) of
// the calendar's day, left for a credit line to be generated from; answers
// what it registered.
std::string solicitudAutorizada(Mundo& m, Sesion& g);

#endif
