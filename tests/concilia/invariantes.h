#ifndef TESTS_CONCILIA_INVARIANTES_H
#define TESTS_CONCILIA_INVARIANTES_H

#include <map>
#include <string>
#include <vector>

#include "sesion.h"

// How a query's rows are held against the books.
enum class Modo {
  // The rows are the exceptions (a sub-ledger that differs from its
  // accounts): there must be none, from the first reading on.
  Ninguna,
  // The rows are fingerprints of what must not change once it exists (a
  // closed period): a key seen at the last check keeps its value.
  Inmutable,
};

// One invariant: a name, how to read it, and the query, run on each branch,
// that answers (key, value) rows. {ejercicio} and {periodo} are those of
// the month before the calendar's; {entregado} is what was paid out to the
// loan `p`. A global one reads every branch at once
// and runs on the first. A costly one (the consolidated trial balance reads
// every branch's whole year) is read after the period processes, every
// `kCadaCuantos` steps and at the end, not after every step.
struct Invariante {
  const char* nombre;
  Modo modo;
  const char* consulta;
  bool costosa = false;
  bool global = false;
  // Worked by the driver instead of a query (the oracle's): the rows it
  // answers are read as the query's would be.
  Filas (*calcula)(Sesion&) = nullptr;
};

constexpr long kCadaCuantos = 20;

extern const std::vector<Invariante> kInvariantes;

// The rows of every invariant on the branches of the sessions given, kept
// to be compared with the next reading.
class Libros {
public:
  using Lectura = std::map<std::string, std::map<std::string, std::string>>;

  // Reads every invariant, the costly ones only with `todas` (the others
  // keep their last reading).
  Lectura lee(const std::vector<Sesion*>& sucursales, int ejercicio, int periodo, bool todas) const;
  // Holds a new reading against the rules and the last reading; answers the
  // broken invariants with their offending rows, empty when all hold.
  std::vector<std::string> revisa(const Lectura& nueva);

private:
  bool leida = false;
  Lectura anterior;
};

#endif
