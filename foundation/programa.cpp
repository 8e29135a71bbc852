/*
 * Keeps the running program in one file-local variable, cordala until set.
 */
#include "foundation/programa.h"

namespace {

Programa actual = Programa::cordala;

}  // namespace

void fijaPrograma(Programa programa) { actual = programa; }

Programa programaActual() { return actual; }
