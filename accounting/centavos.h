#ifndef ACCOUNTING_CENTAVOS_H
#define ACCOUNTING_CENTAVOS_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/engine.h"

// Voucher amounts are whole cents: the balance test rounds each amount half
// up to cents, and the server receives that same rounded amount, so client
// and server always add up the same figures.
inline double centavos(double importe) { return std::floor(importe * 100.0 + 0.5) / 100.0; }

// The amount as the server receives it: its cents, with two decimals.
inline std::string importeSql(double importe) {
  if (!std::isfinite(importe)) throw ErrorTexto("El importe del movimiento no es un numero");
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f", centavos(importe));
  return texto;
}

// An amount as typed, thousands separators allowed, rounded to cents; an
// empty text is 0 and anything that is not a number is refused, never
// read as 0.
inline double importeDeTexto(const std::string& texto) {
  std::string cifras;
  for (char c : texto)
    if (c != ',' && c != ' ') cifras += c;
  if (cifras.empty()) return 0.0;
  char* fin = nullptr;
  const double importe = std::strtod(cifras.c_str(), &fin);
  if (*fin || !std::isfinite(importe)) throw ErrorTexto("El importe capturado no es un número");
  return centavos(importe);
}

#endif
