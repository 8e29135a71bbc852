#ifndef FOUNDATION_CAMPOSCSV_H
#define FOUNDATION_CAMPOSCSV_H

#include <fx.h>

// A field of a comma-separated line, so that no value can break the line:
// inside quotes a quote is doubled; a bare field holding a quote, comma or
// line break is written quoted.
FXString csvEntreComillas(const char* valor);
FXString csvLibre(const char* valor);

#endif
