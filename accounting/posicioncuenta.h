#ifndef ACCOUNTING_POSICIONCUENTA_H
#define ACCOUNTING_POSICIONCUENTA_H

#include <cstring>

#include "accounting/catalogo_cuentas.h"

// Position of the account in the cached chart (the order of its query),
// compared byte for byte, blanks included; -1 when the cache lacks it.
inline int posicionCuenta(const char* cuentaid) {
  for (const auto& [posicion, cuenta] : Catalogo::Catalogo_Ctas)
    if (std::strcmp(cuenta.getCuentaID(), cuentaid) == 0) return posicion;
  return -1;
}

#endif
