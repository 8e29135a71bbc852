/*
 * Checks UTF-8 text, and counts, cuts and pads it by characters instead of bytes. Counting and
 * cutting rest on one fact, that each byte which is not a continuation byte starts a character, so
 * they expect text that textoValido accepts. formateaTexto uses both to carry out a printf-style
 * text directive.
 */
#include "foundation/utf8.h"

#include <cstdlib>

namespace {

bool continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the character starting with this byte, 0 when no character
// starts with it.
size_t largoCaracter(unsigned char c) {
  if (c < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so they get 0,
  // as continuation bytes do.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool textoValido(std::string_view texto) {
  for (size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    const size_t largo = largoCaracter(c);
    // The length is checked first, so the loop below cannot read past the end on a character cut
    // short.
    if (c == 0 || largo == 0 || i + largo > texto.size()) return false;
    for (size_t j = 1; j < largo; ++j)
      if (!continuacion(static_cast<unsigned char>(texto[i + j]))) return false;
    const auto c1 = static_cast<unsigned char>(largo > 1 ? texto[i + 1] : 0);
    // Overlong forms, surrogates and code points above U+10FFFF.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 > 0x8F))
      return false;
    i += largo;
  }
  return true;
}

size_t cuentaCaracteres(std::string_view texto) {
  size_t n = 0;
  for (char c : texto)
    if (!continuacion(static_cast<unsigned char>(c))) ++n;
  return n;
}

size_t bytesDeCaracteres(std::string_view texto, size_t caracteres) {
  size_t i = 0;
  for (size_t n = 0; i < texto.size(); ++i) {
    // Stops on the first byte of the character after the last one wanted: for 2 characters of
    // "año" (61 C3 B1 6F) the result is 3.
    if (!continuacion(static_cast<unsigned char>(texto[i])) && n++ == caracteres) break;
  }
  return i;
}

std::string primerosCaracteres(const char* texto, size_t caracteres) {
  const std::string_view valor = texto ? texto : "";
  return std::string(valor.substr(0, bytesDeCaracteres(valor, caracteres)));
}

std::string formateaTexto(std::string_view directiva, std::string_view texto) {
  bool izquierda = false;
  size_t i = directiva.empty() || directiva[0] != '%' ? 0 : 1;
  for (; i < directiva.size() && std::string_view("-+ #0").find(directiva[i]) != std::string_view::npos; ++i)
    izquierda = izquierda || directiva[i] == '-';
  const std::string resto(directiva.substr(i));
  char* fin = nullptr;
  // Without a width this reads 0 and `fin` stays at the start of `resto`, so "%.30s" still finds
  // its point.
  const size_t ancho = std::strtoul(resto.c_str(), &fin, 10);
  std::string_view valor = texto;
  // The cut comes before the padding is worked out: "%5.2s" on "año" keeps "añ" and puts three
  // spaces before it.
  if (*fin == '.') valor = texto.substr(0, bytesDeCaracteres(texto, std::strtoul(fin + 1, nullptr, 10)));
  const size_t caracteres = cuentaCaracteres(valor);
  const std::string relleno(ancho > caracteres ? ancho - caracteres : 0, ' ');
  return izquierda ? std::string(valor) + relleno : relleno + std::string(valor);
}
