#ifndef FOUNDATION_CAMPOSCSV_H
#define FOUNDATION_CAMPOSCSV_H

#include <fx.h>

#include <cstdio>

// A field of a comma-separated line, so that no value can break the line:
// inside quotes a quote is doubled; a bare field holding a quote, comma or
// line break is written quoted.
FXString csvEntreComillas(const char* valor);
FXString csvLibre(const char* valor);

// A line of a report's spreadsheet, written as printf writes it except
// that every text (%s) is made safe for the place the format gives it:
// between the format's quotes its quotes are doubled, outside them it is
// written as csvLibre writes it. Only the conversions d, i, u, x, f, g, e,
// c and s, with flags, width, precision and the l or ll length, are taken.
void escribeCsv(FILE* archivo, const char* formato, ...);

#endif
