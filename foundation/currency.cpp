#include "foundation/currency.h"

#include <cmath>
#include <cstdio>

void CurrencyField::set(const FXString& text) {
  FXString digits(text);
  digits.substitute(",", "", true);
  monto = FXDoubleVal(digits);
}

FXString CurrencyField::get() const {
  const double rounded = std::floor(monto * 100.0 + 0.5) / 100.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%-15.2f", rounded);
  FXString text(buffer);
  text.trim();

  int digits = text.length() - 3;
  if (monto < 0) digits -= 1;
  int separators = digits / 3;
  if (digits % 3 == 0) separators -= 1;
  if (monto < 0) digits += 1;
  for (int i = 1; i <= separators; ++i) text.insert(digits - 3 * i, ',');
  return text;
}

long long centavosDe(double monto) { return std::llround(monto * 100); }

FXString textoReal(double valor) {
  FXString texto = FXStringFormat("%.6f", valor);
  while (texto[texto.length() - 1] == '0') texto.trunc(texto.length() - 1);
  if (texto[texto.length() - 1] == '.') texto.trunc(texto.length() - 1);
  return texto;
}
