#ifndef FOUNDATION_DESPLEGABLE_H
#define FOUNDATION_DESPLEGABLE_H

#include <fx.h>

#include <map>

// Drop-down lists filled from a catalog map in key order, so that an
// item's position is its record's key.

// The first entry of the map (in key order) that `coincide` picks, -1 for
// none.
template <class R, class Coincide>
int posicionEn(const std::map<int, R>& mapa, Coincide coincide) {
  for (const auto& [posicion, registro] : mapa)
    if (coincide(registro)) return posicion;
  return -1;
}

// The record at the list's chosen position, or null when none is chosen.
template <class R>
const R* elegido(const std::map<int, R>& mapa, const FXComboBox* lista) {
  const auto fila = mapa.find(lista->getCurrentItem());
  return fila == mapa.end() ? nullptr : &fila->second;
}

// Shows an item without telling the list's target, or no item for -1.
inline void situa(FXComboBox* lista, int posicion) {
  lista->setCurrentItem(posicion < lista->getNumItems() ? posicion : -1);
}

#endif
