#include "azar.h"

namespace {

uint64_t mezcla(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

// Seed, use and step each mixed in whole, so that no two streams run
// along one another shifted by a draw.
Azar::Azar(uint64_t semilla, uint64_t uso, uint64_t paso)
    : estado(mezcla(mezcla(mezcla(semilla) ^ uso) ^ paso)) {}

uint64_t Azar::siguiente() { return mezcla(estado += 0x9e3779b97f4a7c15ULL); }

long Azar::entre(long desde, long hasta) {
  return desde + static_cast<long>(siguiente() % static_cast<uint64_t>(hasta - desde + 1));
}

bool Azar::azar(double probabilidad) { return entre(0, 999999) < probabilidad * 1000000; }
