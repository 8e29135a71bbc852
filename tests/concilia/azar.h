#ifndef TESTS_CONCILIA_AZAR_H
#define TESTS_CONCILIA_AZAR_H

#include <cstdint>
#include <utility>
#include <vector>

// A seeded stream of draws (splitmix64: small, and the same on every
// platform). Each choice of the run that must replay from the seed alone
// takes a stream of its own, started from the seed and what the choice is
// for (`uso`) and, for a step's own draws, the step: what another stream
// drew, or what the server answered, never moves it.
class Azar {
public:
  Azar(uint64_t semilla, uint64_t uso, uint64_t paso = 0);
  uint64_t siguiente();
  // A whole number in [desde, hasta], and true with the chance given.
  long entre(long desde, long hasta);
  bool azar(double probabilidad);
  // The elements in an order of the stream's (Fisher-Yates).
  template <class T>
  void baraja(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[static_cast<size_t>(entre(0, static_cast<long>(i) - 1))]);
  }

private:
  uint64_t estado;
};

#endif
