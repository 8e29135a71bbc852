#ifndef FOUNDATION_CLAVE_H
#define FOUNDATION_CLAVE_H

#include <cstring>

// A key typed as blanks only is as empty as no key: its padding is not a key.
inline bool conTexto(const char* clave) { return clave[std::strspn(clave, " ")] != '\0'; }

#endif
