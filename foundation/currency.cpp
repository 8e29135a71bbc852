#include "foundation/currency.h"

#include "foundation/dinero.h"
#include "foundation/engine.h"

void CurrencyField::set(const FXString& text) {
  try {
    monto = Decimal::deTexto(text.text()).aReal();
  } catch (const ErrorTexto&) {
    monto = 0;
  }
}

FXString CurrencyField::get() const { return Dinero::deReal(monto).texto().c_str(); }

long long centavosDe(double monto) { return Dinero::deReal(monto).centavos(); }

FXString dinero(double monto) { return CurrencyField(monto).get(); }

FXString textoReal(double valor) {
  FXString texto = FXStringFormat("%.6f", valor);
  while (texto[texto.length() - 1] == '0') texto.trunc(texto.length() - 1);
  if (texto[texto.length() - 1] == '.') texto.trunc(texto.length() - 1);
  return texto;
}
