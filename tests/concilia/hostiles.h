#ifndef TESTS_CONCILIA_HOSTILES_H
#define TESTS_CONCILIA_HOSTILES_H

#include <string>
#include <vector>

#include "mundo.h"

// A forbidden variant of an operation: what a careless or dishonest user
// could send. It answers what it tried (empty when it found nothing to try
// on) and throws the server's refusal; being let through is a failure of
// the run. Off (`activa` false) while a known fault lets it through. One
// that finds something to try on only now and then is drawn more often
// (`peso`).
struct Hostil {
  const char* nombre;
  bool activa;
  std::string (*intenta)(Mundo&, Sesion&);
  int peso = 1;
};

extern const std::vector<Hostil> kHostiles;

// Tries a hostile step drawn among those on, on a drawn branch: it must be
// refused in Spanish and leave every money table of that branch as it
// was. Answers what was tried and refused (empty when nothing was); throws
// Falla naming the step otherwise.
std::string intentaHostil(Mundo& m, const std::vector<const Hostil*>& activos);

#endif
