/*
 * Writes each trace text to standard output, with an optional line feed.
 */
#include "foundation/traza.h"

#include <cstdio>

void trazaTexto(const std::string& texto, FinDeLinea fin) {
  std::fputs(texto.c_str(), stdout);
  if (fin == FinDeLinea::Si) std::fputc('\n', stdout);
}
