#ifndef TESTS_CONCILIA_HOSTILES_H
#define TESTS_CONCILIA_HOSTILES_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "azar.h"
#include "mundo.h"

// A forbidden variant of an operation: what a careless or dishonest user
// could send. It answers what it tried (empty when it found nothing to try
// on) and throws the server's refusal; being let through is a failure of
// the run. Off (`activa` false) while a known fault lets it through. One
// that finds something to try on only now and then is dealt more often
// (`peso`).
struct Hostil {
  const char* nombre;
  bool activa;
  std::string (*intenta)(Mundo&, Sesion&);
  int peso = 1;
};

extern const std::vector<Hostil> kHostiles;

// Tries a hostile step (or the one of the name given) as `s`: it must be
// refused in Spanish and leave every money table of the branch as it was.
// Answers what was tried and refused, empty when it found nothing to try
// on; throws Falla naming the step otherwise.
std::string prueba(const Hostil& h, Mundo& m, Sesion& s);
std::string prueba(const std::string& nombre, Mundo& m, Sesion& s);

// The hostile steps on, dealt from a shuffled deck that holds each as many
// times as its weight, shuffled again once dealt out: every one is tried
// as often as its weight says in any run long enough, not at the luck of
// a draw. The deck, and which steps are followed by a hostile one, are
// drawn from the seed alone.
class Baraja {
public:
  Baraja(std::vector<const Hostil*> activos, uint64_t semilla);
  // Whether a step is followed by a hostile one, with the chance given.
  bool toca(double probabilidad) { return sorteo.azar(probabilidad); }
  // Tries the next hostile step on a drawn branch (prueba).
  std::string intenta(Mundo& m);
  // How many times each step was refused, and found nothing to try on.
  const std::map<std::string, std::pair<long, long>>& cuentas() const { return cuentas_; }

private:
  std::map<std::string, std::pair<long, long>> cuentas_;
  std::vector<const Hostil*> activos, mazo;
  Azar sorteo;
};

#endif
