#ifndef FOUNDATION_EXIGEFILA_H
#define FOUNDATION_EXIGEFILA_H

#include <libpq-fe.h>

#include <cstdlib>

#include "foundation/engine.h"

// Throws the message when a write reached no row: an update by key that
// finds none stores nothing, which the user must not take for a success.
inline AlEscribir exigeFila(const char* mensaje) {
  return [mensaje](PGresult* r) {
    if (std::atol(PQcmdTuples(r)) == 0) throw ErrorTexto(mensaje);
  };
}

#endif
