#ifndef BENCH_SESION_H
#define BENCH_SESION_H

#include <string>

// What every benchmark does first, as a login does: connects the program's
// connection to the database the libpq environment names (PGHOST, PGPORT,
// PGDATABASE, PGUSER) and puts the branch schema on its search path. False,
// with the reason on standard error, when it can't.
bool conectaALaSucursal(const std::string& esquema);

// The records write their statements and progress on standard output; while
// one lives that output goes nowhere, so it stays off the figures.
class SilencioEnSalida {
public:
  SilencioEnSalida();
  ~SilencioEnSalida();
  SilencioEnSalida(const SilencioEnSalida&) = delete;
  SilencioEnSalida& operator=(const SilencioEnSalida&) = delete;

private:
  const int original;
};

#endif
