/*
 * Does exact decimal arithmetic for money: values are integers with a power-of-ten scale, widened
 * to 128 bits for each operation and brought back to eighteen digits by normaliza. Text and
 * doubles enter through Decimal, and Dinero is reached by rounding a Decimal to cents. Quotients
 * go straight to cents without an intermediate Decimal, so division does not first round to some
 * other scale. Bad text, division by zero and results too large for a Decimal throw ErrorTexto.
 */
#include "foundation/dinero.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/engine.h"

namespace {

using Entero = __int128;

// Any eighteen-digit number fits in a long long, and the product of two fits in 128 bits.
constexpr int kCifrasMaximas = 18;
// No rate or amount needs more decimals; beyond them lies binary noise.
constexpr int kEscalaMaxima = 30;
constexpr char kNoEsNumero[] = "El importe capturado no es un número";

Entero potencia10(int n) {
  Entero p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

Entero absoluto(Entero x) { return x < 0 ? -x : x; }

// The quotient rounded half away from zero.
Entero divideRedondeando(Entero numerador, Entero denominador) {
  // Moves the sign to the numerator so the remainder can be compared with a positive denominator.
  if (denominador < 0) {
    numerador = -numerador;
    denominador = -denominador;
  }
  const Entero cociente = numerador / denominador;
  // Division truncates toward zero, so -5 / 2 gives -2 with remainder -1; twice 1 reaches 2, and
  // the result moves away from zero to -3.
  if (2 * absoluto(numerador % denominador) >= denominador) return cociente + (numerador < 0 ? -1 : 1);
  return cociente;
}

// Keeps a value in eighteen digits: trailing zeros go first, then decimals
// far beyond the cents, rounded.
Decimal normaliza(Entero cifras, int escala) {
  // The scale never goes below 0, so 150.00 becomes 150 and keeps its last zero.
  while (escala > 0 && cifras % 10 == 0) {
    cifras /= 10;
    --escala;
  }
  while (escala > kEscalaMaxima || (escala > 0 && absoluto(cifras) >= potencia10(kCifrasMaximas))) {
    cifras = divideRedondeando(cifras, 10);
    --escala;
  }
  // No decimals are left to give up, so the whole part itself is too long.
  if (absoluto(cifras) >= potencia10(kCifrasMaximas)) throw ErrorTexto("El importe es demasiado grande");
  return Decimal(static_cast<long long>(cifras), escala);
}

}  // namespace

Decimal Decimal::deTexto(const std::string& texto) {
  size_t i = 0;
  const auto blancos = [&] {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
  };
  blancos();
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  Entero cifras = 0;
  int escala = 0, digitos = 0;
  bool punto = false;
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c >= '0' && c <= '9') {
      // Digits past what an amount can hold only matter for rounding.
      if (digitos >= kCifrasMaximas + 2) {
        // Extra digits before the point would change the magnitude, so they are refused; after it
        // they are skipped without raising the scale.
        if (!punto) throw ErrorTexto(kNoEsNumero);
        continue;
      }
      cifras = cifras * 10 + (c - '0');
      // Leading zeros before the point do not use up the digit allowance.
      if (cifras != 0 || punto) ++digitos;
      if (punto) ++escala;
    } else if (c == ',' && !punto) {
      continue;
    } else if (c == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  blancos();
  // Anything left over, such as a second point or a letter, refuses the whole text. Empty text
  // arrives here with no digits and gives 0.
  if (i != texto.size()) throw ErrorTexto(kNoEsNumero);
  return normaliza(negativo ? -cifras : cifras, escala);
}

Decimal Decimal::deReal(double valor) {
  if (!std::isfinite(valor)) throw ErrorTexto(kNoEsNumero);
  // d.dddddddddddddde±x: fifteen significant digits and their exponent.
  char texto[64];
  // Fifteen digits drop the binary residue: 0.1 + 0.2 prints as 3.00000000000000e-01, which
  // becomes 300000000000000 at scale 15 and normalizes to 0.3.
  std::snprintf(texto, sizeof texto, "%.14e", valor);
  Entero cifras = 0;
  const char* c = texto;
  const bool negativo = *c == '-';
  if (negativo) ++c;
  for (; *c != 'e'; ++c)
    if (*c != '.') cifras = cifras * 10 + (*c - '0');
  const int exponente = std::atoi(c + 1);
  // Smaller values would need a scale above kEscalaMaxima, so they count as 0.
  if (exponente < -(kEscalaMaxima - 14)) return Decimal();
  if (exponente > kCifrasMaximas - 3) throw ErrorTexto("El importe es demasiado grande");
  if (exponente > 14) return normaliza((negativo ? -cifras : cifras) * potencia10(exponente - 14), 0);
  return normaliza(negativo ? -cifras : cifras, 14 - exponente);
}

double Decimal::aReal() const {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%llde-%d", cifras, escala);
  // Reading decimal text rounds to binary once, where dividing by a power of ten could round
  // twice.
  return std::strtod(texto, nullptr);
}

std::string Decimal::sql() const {
  const unsigned long long a = cifras < 0 ? -static_cast<unsigned long long>(cifras) : cifras;
  std::string digitos = std::to_string(a);
  if (escala > 0) {
    // Pads so that a digit stands before the point: 5 at scale 3 becomes "0005", then "0.005".
    if (digitos.size() <= static_cast<size_t>(escala)) digitos.insert(0, escala + 1 - digitos.size(), '0');
    digitos.insert(digitos.size() - escala, ".");
  }
  return (cifras < 0 ? "-" : "") + digitos;
}

// Only the scale moves: 1.5 is 15 at scale 1, and 15 at scale 3 is 0.015.
Decimal Decimal::porciento() const { return normaliza(cifras, escala + 2); }

Decimal Decimal::operator*(const Decimal& otro) const {
  return normaliza(static_cast<Entero>(cifras) * otro.cifras, escala + otro.escala);
}

Decimal Decimal::operator+(const Decimal& otro) const {
  // Eighteen digits moved up by at most twenty places stay inside 128 bits;
  // decimals past the twentieth are noise and are rounded off first.
  constexpr int kEscalaSuma = 20;
  const auto aEscala = [](const Decimal& d, int destino) {
    return destino >= d.escala ? d.cifras * potencia10(destino - d.escala)
                               : divideRedondeando(d.cifras, potencia10(d.escala - destino));
  };
  int escalaComun = escala > otro.escala ? escala : otro.escala;
  if (escalaComun > kEscalaSuma) escalaComun = kEscalaSuma;
  // Both sides are brought to one scale before adding: 1.5 + 0.25 is 150 + 25 at scale 2, or 1.75.
  return normaliza(aEscala(*this, escalaComun) + aEscala(otro, escalaComun), escalaComun);
}

Dinero Dinero::deTexto(const std::string& texto) { return redondea(Decimal::deTexto(texto)); }

Dinero Dinero::redondea(const Decimal& valor) {
  if (valor.escala <= 2) return Dinero(static_cast<long long>(valor.cifras * potencia10(2 - valor.escala)));
  // 150.015 is 150015 at scale 3; divided by 10 it rounds to 15002 cents.
  return Dinero(static_cast<long long>(divideRedondeando(valor.cifras, potencia10(valor.escala - 2))));
}

std::string Dinero::sql() const {
  const unsigned long long a = cents < 0 ? -static_cast<unsigned long long>(cents) : cents;
  char texto[32];
  // The sign is written apart because -5 cents has a whole part of 0, which would lose it:
  // "-0.05".
  std::snprintf(texto, sizeof texto, "%s%llu.%02llu", cents < 0 ? "-" : "", a / 100, a % 100);
  return texto;
}

std::string Dinero::texto() const {
  std::string s = sql();
  const size_t inicio = cents < 0 ? 1 : 0;
  // Commas go in from the right, so earlier positions stay valid: 1234567.89 gets one at 4, then
  // at 1. Counting from inicio keeps a comma from following the minus sign.
  for (size_t punto = s.size() - 3; punto > inicio + 3; punto -= 3) s.insert(punto - 3, ",");
  return s;
}

Dinero Dinero::por(const Decimal& factor) const { return redondea(aDecimal() * factor); }

Dinero Dinero::entre(const Decimal& divisor) const { return redondea(aDecimal(), divisor); }

Dinero Dinero::redondea(const Decimal& numerador, const Decimal& denominador) {
  if (denominador.cifras == 0) throw ErrorTexto("División entre cero");
  // (a / 10^m) / (b / 10^n) in cents is a * 10^(n + 2 - m) / b.
  // Both have at most eighteen digits, so twenty more stay inside 128 bits;
  // decimals beyond those are noise.
  constexpr int kHolgura = 20;
  // For 10.00 / 3 the exponent is 0 + 2 - 2 = 0, so 1000 / 3 gives 333 cents.
  int exponente = denominador.escala + 2 - numerador.escala;
  Entero a = numerador.cifras, b = denominador.cifras;
  if (exponente > kHolgura) throw ErrorTexto("El importe es demasiado grande");
  if (exponente < -kHolgura) {
    a = divideRedondeando(a, potencia10(-kHolgura - exponente));
    exponente = -kHolgura;
  }
  // Scaling up one side or the other keeps both whole, leaving the final division to do the
  // rounding to cents.
  if (exponente >= 0)
    a *= potencia10(exponente);
  else
    b *= potencia10(-exponente);
  return Dinero(static_cast<long long>(divideRedondeando(a, b)));
}
