/*
 * Keeps each text in its own new[] buffer, terminator included, which setTexto replaces and the
 * destructor frees.
 */
#include "foundation/mstring.h"

#include <cstring>

namespace {

char* copyOf(const char* s) {
  if (!s) s = "";
  const size_t size = std::strlen(s) + 1;
  char* copy = new char[size];
  std::memcpy(copy, s, size);
  return copy;
}

}  // namespace

Texto::Texto(const char* s) : texto(copyOf(s)) {}

// Room for n characters and the terminator; zero or less gives one byte.
Texto::Texto(int n) : texto(new char[n > 0 ? n + 1 : 1]) { texto[0] = '\0'; }

Texto::Texto(const Texto& other) : texto(copyOf(other.texto)) {}

Texto::~Texto() { delete[] texto; }

char* Texto::setTexto(const char* s) {
  // Copied before the old buffer goes, so s may point into the current text.
  char* copy = copyOf(s);
  delete[] texto;
  texto = copy;
  return texto;
}

char* Texto::getTexto(char* buffer) const {
  std::strcpy(buffer, texto ? texto : "");
  return buffer;
}

// Counts the terminator, as the size getTexto's buffer needs: "abc" gives 4, an empty text 1.
int Texto::getLen() const { return texto ? static_cast<int>(std::strlen(texto)) + 1 : 1; }
