/*
 * Turns typed text into exact amounts and numbers, and amounts back into text. Readers given a
 * field's caption replace the parser's error with one that names the field. Display and comparison
 * both round through Dinero, so they agree to the cent.
 */
#include "foundation/currency.h"

#include <algorithm>

#include "foundation/engine.h"

namespace {

// A field's caption as a message names it: "  Porcentaje :" is "Porcentaje".
std::string nombreDeCampo(const char* etiqueta) {
  std::string nombre = etiqueta;
  const size_t fin = nombre.find_last_not_of(" :");
  nombre.erase(fin == std::string::npos ? 0 : fin + 1);
  // A caption of blanks only is empty by now and the search finds nothing; min then gives substr 0
  // instead of a position that would throw.
  return nombre.substr(std::min(nombre.find_first_not_of(' '), nombre.size()));
}

// The largest amount a numeric(14,2) column holds.
const Dinero kMontoMaximo = Dinero::deCentavos(99999999999999LL);

}  // namespace

// A refused text throws before the assignment, so monto keeps its earlier value.
void CurrencyField::set(const FXString& text) { monto = Dinero::deTexto(text.text()).aReal(); }

Dinero CurrencyField::montoCapturado(const FXString& texto, const char* campo) {
  Dinero leido;
  try {
    leido = Dinero::deTexto(texto.text());
  } catch (const ErrorTexto&) {
    throw ErrorTexto("El campo \"" + nombreDeCampo(campo) + "\" no tiene un importe válido: " + texto.text());
  }
  if (leido > kMontoMaximo || leido < -kMontoMaximo)
    throw ErrorTexto("El campo \"" + nombreDeCampo(campo) + "\" excede el importe máximo de " +
                     kMontoMaximo.texto());
  return leido;
}

Decimal numeroCapturado(const FXString& texto, const char* campo) {
  const std::string t = texto.text();
  const size_t inicio = t.find_first_not_of(" \t"), fin = t.find_last_not_of(" \t");
  const std::string numero = inicio == std::string::npos ? "" : t.substr(inicio, fin + 1 - inicio);
  // Steps over one sign. For "-1.5" the scan runs from 1 to 4, the full length, and passes;
  // "1.2.3" stops at the second point, i = 3, and is refused, as is "." for having no digit.
  size_t i = numero.empty() || (numero[0] != '-' && numero[0] != '+') ? 0 : 1;
  int digitos = 0, puntos = 0;
  for (; i < numero.size(); ++i) {
    if (numero[i] >= '0' && numero[i] <= '9')
      ++digitos;
    else if (numero[i] == '.' && puntos++ == 0)
      continue;
    else
      break;
  }
  const std::string rechazo = "El campo \"" + nombreDeCampo(campo) + "\" no tiene un número válido: " + t;
  if (digitos == 0 || i != numero.size()) throw ErrorTexto(rechazo);
  // Text of the right form may still be refused by Decimal; the user then gets the same message.
  try {
    return Decimal::deTexto(numero);
  } catch (const ErrorTexto&) {
    throw ErrorTexto(rechazo);
  }
}

FXString CurrencyField::get() const { return Dinero::deReal(monto).texto().c_str(); }

long long centavosDe(double monto) { return Dinero::deReal(monto).centavos(); }

FXString dinero(double monto) { return CurrencyField(monto).get(); }

namespace {

// The text must hold a point, which stops the loop: "100.000000" shrinks to "100." and then "100",
// whereas a plain "100" would end as "1". The "%.6f" in textoReal supplies it.
FXString sinCerosFinales(FXString texto) {
  while (texto[texto.length() - 1] == '0') texto.trunc(texto.length() - 1);
  if (texto[texto.length() - 1] == '.') texto.trunc(texto.length() - 1);
  return texto;
}

}  // namespace

FXString textoReal(double valor) { return sinCerosFinales(FXStringFormat("%.6f", valor)); }
