#ifndef TESTS_CONCILIA_RECHAZOS_H
#define TESTS_CONCILIA_RECHAZOS_H

#include <string>

#include "sesion.h"

// Whether the run expects the server to refuse a step of the operation
// with this message: a rule the step meets by design (a withdrawal past
// the balance, a month closed or processed already) or a race the model
// knows of (two tellers drawing the same loan number). Any other refusal
// is one the model did not predict, and ends the run.
bool rechazoPrevisto(const std::string& operacion, const std::string& mensaje);

// A refusal its step checked against the books before passing it on (the
// loan it pays moved since it read the dues): expected whatever it says.
struct RechazoVerificado : Rechazo {
  using Rechazo::Rechazo;
};

#endif
