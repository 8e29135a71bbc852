#ifndef CATALOG_INDICECLAVE_H
#define CATALOG_INDICECLAVE_H

#include <cstring>
#include <map>
#include <string>

// Finds a catalog map's row by its text key without walking the map. Keys
// compare byte for byte as stored, padding blanks included, and a repeated
// key answers with the row the server sent first, as a walk in key order
// would. The map's loader rebuilds the index; a map filled by other hands
// (a test's fixture) is indexed again when its size changed or the row at an
// indexed position no longer carries the key.
template <class T>
class IndiceClave {
public:
  using Clave = const char* (T::*)() const;
  IndiceClave(const std::map<int, T>& mapa, Clave clave) : mapa(mapa), clave(clave) {}

  void construye() {
    posiciones.clear();
    for (const auto& [posicion, fila] : mapa) posiciones.emplace((fila.*clave)(), posicion);
    filasIndexadas = mapa.size();
  }

  const T* busca(const char* buscada) {
    if (mapa.size() != filasIndexadas) construye();
    bool vigente = true;
    const T* fila = enIndice(buscada, vigente);
    if (vigente) return fila;
    construye();
    return enIndice(buscada, vigente);
  }

  // The row so keyed, or an empty record when there is none.
  T copia(const char* buscada) {
    const T* fila = busca(buscada);
    return fila ? *fila : T();
  }

private:
  const T* enIndice(const char* buscada, bool& vigente) const {
    const auto posicion = posiciones.find(buscada);
    if (posicion == posiciones.end()) return nullptr;
    const auto fila = mapa.find(posicion->second);
    vigente = fila != mapa.end() && std::strcmp((fila->second.*clave)(), buscada) == 0;
    return vigente ? &fila->second : nullptr;
  }

  const std::map<int, T>& mapa;
  Clave clave;
  // std::less<> finds by the caller's text without building a string.
  std::map<std::string, int, std::less<>> posiciones;
  size_t filasIndexadas = 0;
};

#endif
