#ifndef ACCOUNTING_TIPOSPOLIZA_H
#define ACCOUNTING_TIPOSPOLIZA_H

#include <cstring>

// The four kinds of voucher, in the order every kind list shows them.
inline constexpr const char* kNombresTipoPoliza[] = {"Diario", "Ingreso", "Egreso", "Orden"};
inline constexpr const char* kLetrasTipoPoliza[] = {"D", "I", "E", "O"};
inline constexpr int kTiposPoliza = 4;

// Position of a kind letter in the lists, -1 for any other text.
inline int posicionTipoPoliza(const char* letra) {
  for (int i = 0; i < kTiposPoliza; ++i)
    if (std::strcmp(letra, kLetrasTipoPoliza[i]) == 0) return i;
  return -1;
}

// The kind spelled out, empty for any other text.
inline const char* nombreTipoPoliza(const char* letra) {
  const int posicion = posicionTipoPoliza(letra);
  return posicion < 0 ? "" : kNombresTipoPoliza[posicion];
}

#endif
