// Times look-ups of the cached chart of accounts by code: EsAfectable and
// Cuenta, half each, over the chart the database the libpq environment names
// holds (branch schema given as the first argument), through the catalog's
// index and through the walk in key order the catalog used before it, with
// the same codes in the same order. Both must give the same answers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"

namespace {

// The look-up as it was: the first row in key order whose code matches.
const cCatalogo_Ctas* primeraConCodigo(const char* cuenta) {
  for (const auto& [posicion, fila] : Catalogo::Catalogo_Ctas)
    if (std::strcmp(fila.getCuentaID(), cuenta) == 0) return &fila;
  return nullptr;
}

bool esAfectableRecorriendo(const char* cuenta) {
  const cCatalogo_Ctas* fila = primeraConCodigo(cuenta);
  return !fila || std::strcmp(fila->getTipo_Cta(), "A") == 0;
}

cCatalogo_Ctas cuentaRecorriendo(const char* cuenta) {
  const cCatalogo_Ctas* fila = primeraConCodigo(cuenta);
  return fila ? *fila : cCatalogo_Ctas();
}

// What a run of look-ups answered, so both ways can be compared and the
// compiler cannot drop the calls.
struct Respuestas {
  long afectables = 0;
  long letrasDeNombres = 0;
  bool operator==(const Respuestas& otras) const {
    return afectables == otras.afectables && letrasDeNombres == otras.letrasDeNombres;
  }
};

template <class EsAfectable, class Cuenta>
Respuestas busca(const std::vector<std::string>& codigos, long busquedas, EsAfectable esAfectable,
                 Cuenta cuenta, double& segundos) {
  Respuestas r;
  const auto inicio = std::chrono::steady_clock::now();
  for (long i = 0; i < busquedas; ++i) {
    // A stride prime to the number of codes visits them all, spread out.
    const char* codigo = codigos[(i * 7919) % codigos.size()].c_str();
    if (i % 2 == 0)
      r.afectables += esAfectable(codigo);
    else
      r.letrasDeNombres += static_cast<long>(std::strlen(cuenta(codigo).getCuentaNombre()));
  }
  segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string esquema = argc > 1 ? argv[1] : "centro";
  const long busquedas = argc > 2 ? std::atol(argv[2]) : 1000000;
  if (!conectaALaSucursal(esquema)) return 1;
  Catalogo::LoadCuentas();

  // Every code as stored, and one in ten that the chart lacks.
  std::vector<std::string> codigos;
  for (const auto& [posicion, fila] : Catalogo::Catalogo_Ctas) {
    codigos.emplace_back(fila.getCuentaID());
    if (posicion % 10 == 0) codigos.push_back("9-99-99-99-99-" + std::to_string(posicion));
  }

  double antes = 0, ahora = 0;
  const Respuestas recorriendo = busca(codigos, busquedas, esAfectableRecorriendo, cuentaRecorriendo, antes);
  const Respuestas indice = busca(codigos, busquedas, Catalogo::EsAfectable, Catalogo::Cuenta, ahora);
  std::printf("%zu cuentas, %ld busquedas (EsAfectable y Cuenta, mitad cada una)\n",
              Catalogo::Catalogo_Ctas.size(), busquedas);
  std::printf("recorriendo el mapa: %.3f s (%.0f ns por busqueda)\n", antes, antes * 1e9 / busquedas);
  std::printf("con el indice:       %.3f s (%.0f ns por busqueda)\n", ahora, ahora * 1e9 / busquedas);
  std::printf("el indice es %.0f veces mas rapido\n", antes / ahora);
  if (!(recorriendo == indice)) {
    std::fprintf(stderr, "las dos formas responden distinto\n");
    return 1;
  }
  PQfinish(conn);
  return 0;
}
