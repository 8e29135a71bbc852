#ifndef TESTS_CONCILIA_SESIONES_H
#define TESTS_CONCILIA_SESIONES_H

#include <string>
#include <vector>

#include "mundo.h"
#include "operaciones.h"

// The share of rounds in which every teller plays the same operation.
constexpr double kPrisas = 0.25;

// The operations a run plays, dealt from a shuffled deck that holds each as
// many times as its weight, shuffled again once dealt out: every one is
// played as often as its weight says in any run long enough, not at the
// luck of a draw. The deck and the rushes are drawn from the seed alone,
// so the steps each teller plays are the seed's however the others went.
class Reparto {
public:
  Reparto(std::vector<const Operacion*> activas, uint64_t semilla);
  // A round's operations, one for each of `sesiones` tellers; `primera`,
  // when given, is the first teller's instead of a card. In a rush (kPrisas)
  // every teller plays the first one's operation, so that they meet on the
  // same members and loans.
  std::vector<const Operacion*> ronda(size_t sesiones, const Operacion* primera);

private:
  const Operacion& siguiente();
  std::vector<const Operacion*> activas, mazo;
  Azar sorteo;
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

// One round: the operation dealt to each world (`ops`, in the worlds'
// order), all played at once, each world in a thread of its own with its
// own connections; a step of an operation the server cannot yet play
// beside others (kSolas) waits for the rest and plays alone. Answers each
// world's step, in the worlds' order.
std::vector<Paso> juegaRonda(const std::vector<Mundo*>& mundos, const std::vector<const Operacion*>& ops);

#endif
