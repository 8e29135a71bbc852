#ifndef TESTS_CONCILIA_SESIONES_H
#define TESTS_CONCILIA_SESIONES_H

#include <string>
#include <vector>

#include "mundo.h"
#include "operaciones.h"

// The operations a run draws from, each as often as its weight says.
class Sorteo {
public:
  explicit Sorteo(std::vector<const Operacion*> activas);
  const Operacion& elige(Mundo& m) const;

private:
  std::vector<const Operacion*> activas;
  long pesoTotal = 0;
};

// What one step did: its operation, and the text it answered (or the
// refusal), or what ended the run: the books found wrong (Fallida), or
// the run itself broken (Error).
struct Paso {
  enum Resultado { Hecha, Rechazada, Vacia, Concurrencia, Fallida, Error };
  const Operacion* op = nullptr;
  Resultado resultado = Vacia;
  std::string hecho;
};

// The share of steps whose first transaction has its server process ended
// (Corte) when several tellers play at once.
constexpr double kCortes = 0.04;

// The share of rounds in which every teller plays the same operation.
constexpr double kPrisas = 0.25;

// One round: a step drawn on each world, all played at once, each world in
// a thread of its own with its own connections; a step of an operation the
// server cannot yet play beside others (kSolas) waits for the rest and
// plays alone. The first world plays `primera` instead of its draw when
// one is given. Answers each world's step, in the worlds' order.
std::vector<Paso> juegaRonda(const std::vector<Mundo*>& mundos, const Sorteo& sorteo,
                             const Operacion* primera = nullptr);

#endif
