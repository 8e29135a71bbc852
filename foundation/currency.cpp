#include "foundation/currency.h"

#include "foundation/engine.h"

namespace {

// The largest amount a numeric(14,2) column holds.
const Dinero kMontoMaximo = Dinero::deCentavos(99999999999999LL);

}  // namespace

void CurrencyField::set(const FXString& text) { monto = Dinero::deTexto(text.text()).aReal(); }

Dinero CurrencyField::montoCapturado(const FXString& texto, const char* campo) {
  Dinero leido;
  try {
    leido = Dinero::deTexto(texto.text());
  } catch (const ErrorTexto&) {
    throw ErrorTexto(std::string("El campo \"") + campo + "\" no tiene un importe válido: " + texto.text());
  }
  if (leido > kMontoMaximo || leido < -kMontoMaximo)
    throw ErrorTexto(std::string("El campo \"") + campo + "\" excede el importe máximo de " +
                     kMontoMaximo.texto());
  return leido;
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
