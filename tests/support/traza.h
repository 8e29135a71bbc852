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

  std::vector<std::string> sentencias() const;

private:
  PGconn* conexion;
  FILE* archivo;
};

#endif
