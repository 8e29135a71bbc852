/*
 * Keeps one reader function and calls it on each reload; registration must come first, or
 * RecargaLogins throws.
 */
#include "catalog/logins.h"

#include "foundation/engine.h"

namespace Catalogo {

namespace {

// Null before any start-up code runs, so a registration made from another file's initialiser is
// not overwritten.
LectorDeLogins lectorRegistrado = nullptr;

}  // namespace

// A later call replaces the reader. The constant true lets a static initialiser make the call.
bool registraLogins(LectorDeLogins lector) {
  lectorRegistrado = lector;
  return true;
}

std::vector<std::string> RecargaLogins() {
  if (!lectorRegistrado) throw ErrorTexto("Error al cargar catalogo de usuarios.");
  return lectorRegistrado();
}

}  // namespace Catalogo
