#ifndef LOANS_IDONULO_H
#define LOANS_IDONULO_H

#include <string>

// An optional id in a statement: 0 travels as NULL, any other as its number.
inline std::string idONulo(long id) { return id ? std::to_string(id) : "NULL"; }

#endif
