#ifndef FOUNDATION_DESPLEGABLES_H
#define FOUNDATION_DESPLEGABLES_H

#include <fx.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

// What the windows do between a catalog map (keyed by row position) and a
// drop-down or list filled from it in key order, so item i is row i.

// Blank-padded codes name the same key with or without their padding, as the
// server compares them ("02" and "02 ").
inline bool mismaClave(const char* a, const char* b) {
  const size_t largoA = std::strlen(a), largoB = std::strlen(b);
  const size_t comun = std::min(largoA, largoB);
  if (std::strncmp(a, b, comun) != 0) return false;
  const char* resto = largoA > comun ? a + comun : b + comun;
  return std::strspn(resto, " ") == std::strlen(resto);
}

// The first of a map's entries (in key order) that `coincide` picks, -1 for none.
template <class R, class Coincide>
int posicionEn(const std::map<int, R>& mapa, Coincide coincide) {
  for (const auto& [posicion, registro] : mapa)
    if (coincide(registro)) return posicion;
  return -1;
}

// The position of the first entry whose key (read with `leeClave`) is the
// one given, else 0: a list shows an unknown key on its first item.
template <class R, class Clave>
int posicionDeClave(const std::map<int, R>& mapa, const std::string& clave, Clave leeClave) {
  const int p = posicionEn(mapa, [&](const R& r) { return mismaClave((r.*leeClave)(), clave.c_str()); });
  return p < 0 ? 0 : p;
}

// The record at a drop-down's chosen position, or null when none is chosen.
template <class R>
const R* elegido(const std::map<int, R>& mapa, const FXComboBox* lista) {
  const auto fila = mapa.find(lista->getCurrentItem());
  return fila == mapa.end() ? nullptr : &fila->second;
}

// A browse list marks the first item it is filled with; a list just filled
// names no row, as the empty form beside it shows none.
inline void sinElegir(FXList* lista) {
  lista->killSelection();
  lista->setCurrentItem(-1);
}

// Shows an item without telling the window, or no item at all for -1.
inline void situa(FXComboBox* desplegado, int posicion) {
  desplegado->setCurrentItem(posicion >= 0 && posicion < desplegado->getNumItems() ? posicion : -1);
}

#endif
