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
std::vector<Paso>& tablaDePasos() {
  static std::vector<Paso> pasos;
  return pasos;
}

}  // namespace

bool registraPasos(std::initializer_list<Paso> pasos) {
  std::vector<Paso>& tabla = tablaDePasos();
  for (const Paso& paso : pasos) {
    const auto lugar = std::upper_bound(tabla.begin(), tabla.end(), paso.numero,
                                        [](int numero, const Paso& otro) { return numero < otro.numero; });
    tabla.insert(lugar, paso);
  }
  return true;
}

void setLoad(bool valor) { bLoad = valor; }

void Load() {
  if (bLoad) return;
  for (const Paso& paso : tablaDePasos()) {
    trazaTexto(paso.progreso, paso.finDeLinea ? FinDeLinea::Si : FinDeLinea::No);
    paso.carga();
  }
  std::fflush(stdout);
  bLoad = true;
}

}  // namespace Catalogo
