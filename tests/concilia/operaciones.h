#ifndef TESTS_CONCILIA_OPERACIONES_H
#define TESTS_CONCILIA_OPERACIONES_H

#include <string>
#include <vector>

#include "mundo.h"

// One kind of operation the run draws: its name, whether it runs by default
// (off while a known fault breaks the books through it), how often it is
// drawn, and what it does. It answers what it did, empty when it found
// nothing to do; a server refusal (Rechazo) is a rule saying no. A period
// process is followed by a reading of every invariant, the costly included.
struct Operacion {
  const char* nombre;
  bool activa;
  int peso;
  std::string (*corre)(Mundo&);
  bool deCierre = false;
};

extern const std::vector<Operacion> kOperaciones;

#endif
