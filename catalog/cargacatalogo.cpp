/*
 * Keeps one table of load steps per program, sorted as areas register them at start-up, and runs
 * the current program's table when Load is called.
 */
#include "catalog/cargacatalogo.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/traza.h"

namespace Catalogo {

bool bLoad = false;

namespace {

// Built on first use: the areas register while the program's statics are
// constructed, in an order nobody chooses.
std::vector<Paso>& tablaDePasos(Programa programa) {
  static std::vector<Paso> cordala;
  static std::vector<Paso> admin;
  return programa == Programa::admin ? admin : cordala;
}

}  // namespace

bool registraPasos(Programa programa, std::initializer_list<Paso> pasos) {
  std::vector<Paso>& tabla = tablaDePasos(programa);
  for (const Paso& paso : pasos) {
    // upper_bound places a step after those with the same number, so equals keep their
    // registration order. Adding 7 to a table of 1 and 8 puts it between them.
    const auto lugar = std::upper_bound(tabla.begin(), tabla.end(), paso.numero,
                                        [](int numero, const Paso& otro) { return numero < otro.numero; });
    tabla.insert(lugar, paso);
  }
  return true;
}

bool registraPasosEnAmbos(std::initializer_list<Paso> pasos) {
  // registraPasos always returns true, so the && never skips the second table.
  return registraPasos(Programa::cordala, pasos) && registraPasos(Programa::admin, pasos);
}

void setLoad(bool valor) { bLoad = valor; }

void Load() {
  if (bLoad) return;
  for (const Paso& paso : tablaDePasos(programaActual())) {
    trazaTexto(paso.progreso, paso.finDeLinea ? FinDeLinea::Si : FinDeLinea::No);
    if (paso.carga) paso.carga();
  }
  std::fflush(stdout);
  // Set last: a loader that throws leaves it false, and the next Load starts again from the first
  // step.
  bLoad = true;
}

}  // namespace Catalogo
