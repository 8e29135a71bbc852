/*
 * Only csvLibre adds the outer quotes, and only when needed: a,"b becomes "a,""b", while
 * csvEntreComillas alone gives a,""b.
 */
#include "foundation/camposcsv.h"

#include <cstring>

FXString csvEntreComillas(const char* valor) {
  FXString campo;
  for (const char* c = valor; *c; ++c) campo += *c == '"' ? FXString("\"\"") : FXString(c, 1);
  return campo;
}

FXString csvLibre(const char* valor) {
  if (!std::strpbrk(valor, "\",\r\n")) return valor;
  return "\"" + csvEntreComillas(valor) + "\"";
}
