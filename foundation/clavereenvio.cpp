#include "foundation/clavereenvio.h"

#include <cstdio>
#include <random>

// Zero padding keeps each of the four parts at eight digits, so the key's length never varies.
std::string claveDePosteo() {
  std::random_device azar;
  std::string clave;
  for (int i = 0; i < 4; ++i) {
    char parte[9];
    std::snprintf(parte, sizeof parte, "%08x", static_cast<unsigned>(azar()));
    clave += parte;
  }
  return clave;
}

const std::string& ClaveDeReenvio::para(const std::string& otro) {
  // The test for an empty key matters when the first text is itself empty and so equals the
  // initial envio.
  if (clave.empty() || otro != envio) {
    envio = otro;
    clave = claveDePosteo();
    intentos = 0;
  }
  ++intentos;
  return clave;
}

void ClaveDeReenvio::olvida() {
  envio.clear();
  clave.clear();
  intentos = 0;
}
