#ifndef BENCH_SESION_H
#define BENCH_SESION_H

#include <functional>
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

// Runs `cajero` (given its number) in that many processes at once, each
// with standard output silenced, and answers the sum of what they return;
// -1 when any of them returned less than 0 or could not answer.
long enParalelo(int procesos, const std::function<long(int)>& cajero);

#endif
