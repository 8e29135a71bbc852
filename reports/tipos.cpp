/*
 * Fills the report dialogs' type lists from the catalog's maps and turns a chosen item back into
 * its code. The lists hold no code of their own: both readers go through claveElegida, which looks
 * up the item's position as a map key. Filling and reading must therefore see the same map, with
 * its keys running from 0 without gaps.
 */
#include "reports/tipos.h"

#include <exception>
#include <map>

#include "catalog/catalogo.h"
#include "foundation/dialogos.h"
#include "savings/catalogo_ahorro.h"

namespace {

void terminaLista(FXComboBox* combo, bool conTodos) {
  if (conTodos) combo->appendItem("<TODOS>");
  combo->setCurrentItem(-1);
}

template <class T, class Clave>
FXString claveElegida(const FXComboBox* combo, const std::map<int, T>& mapa, Clave clave) {
  const FXint posicion = combo->getCurrentItem();
  if (posicion < 0) return FXString::null;
  const auto tipo = mapa.find(posicion);
  // With keys 0 to 4, position 2 gives the code of key 2, while position 5 is not found and gives
  // the two blanks.
  return tipo == mapa.end() ? FXString("  ") : FXString((tipo->second.*clave)());
}

}  // namespace

void llenaTiposSocio(FXWindow* duenio, FXComboBox* combo, bool conTodos) {
  combo->clearItems();
  try {
    Catalogo::LoadTiposSocios();
  } catch (const std::exception& falla) {
    // A load that failed halfway may have left some types behind; clearing them keeps the map as
    // empty as the list.
    Catalogo::TiposSocios.clear();
    mensajeError(duenio, MBOX_OK, "Error", falla.what());
    return;
  }
  for (const auto& [clave, tipo] : Catalogo::TiposSocios) combo->appendItem(tipo.getDescriTipoSocio());
  terminaLista(combo, conTodos);
}

FXString tipoSocioElegido(const FXComboBox* combo) {
  return claveElegida(combo, Catalogo::TiposSocios, &cTipoSocio::getTipoSocioID);
}

void llenaTiposMovimiento(FXComboBox* combo, bool conClave, bool conTodos) {
  for (const auto& [clave, tipo] : Catalogo::TipoMovimiento)
    combo->appendItem(conClave
                          ? FXStringFormat("%s %s", tipo.getTipoMovimientoID(), tipo.getDescTipoMovimiento())
                          : FXString(tipo.getDescTipoMovimiento()));
  terminaLista(combo, conTodos);
}

FXString tipoMovimientoElegido(const FXComboBox* combo) {
  return claveElegida(combo, Catalogo::TipoMovimiento, &cTipoMovimiento::getTipoMovimientoID);
}
