#ifndef TESTS_SUPPORT_TRAZA_H
#define TESTS_SUPPORT_TRAZA_H

#include <libpq-fe.h>

#include <cstdio>
#include <string>
#include <vector>

// Records the statements a connection sends to the server, from libpq's own
// protocol trace, while it exists.
class TrazaSentencias {
public:
  explicit TrazaSentencias(PGconn* conexion);
  ~TrazaSentencias();
  TrazaSentencias(const TrazaSentencias&) = delete;
  TrazaSentencias& operator=(const TrazaSentencias&) = delete;

  // The savepoints of nested transactions travel in front of the program's
  // statements; they are left out unless asked for.
  enum class PuntosDeGuardado { Omitidos, Incluidos };
  std::vector<std::string> sentencias(PuntosDeGuardado puntos = PuntosDeGuardado::Omitidos) const;
  // The round trips: each statement sent alone, and each pipeline.
  int viajes() const;

private:
  PGconn* conexion;
  FILE* archivo;
};

#endif
