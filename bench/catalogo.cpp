// Times the login's catalog load against the database the libpq environment
// names (PGHOST, PGPORT, PGDATABASE, PGUSER), on the branch schema given as
// the first argument, and reports the wall time of each load and the peak
// resident memory of the process. The first load is a login's: a new
// process on a new connection. With a third argument the loads write
// libpq's protocol trace there (and are slower for it), so the statements
// they send can be replayed by psql against the same data.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/sesion.h"
#include "catalog/catalogo.h"
#include "foundation/conexiones.h"

namespace {

void cargaEnSilencio() {
  SilencioEnSalida silencio;
  Catalogo::setLoad(false);
  Catalogo::Load();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string esquema = argc > 1 ? argv[1] : "centro";
  const int vueltas = argc > 2 ? std::atoi(argv[2]) : 1;
  if (!conectaALaSucursal(esquema)) return 1;

  FILE* traza = argc > 3 ? std::fopen(argv[3], "w") : nullptr;
  if (traza) {
    PQtrace(conn, traza);
    PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
  }

  for (int i = 1; i <= vueltas; ++i) {
    const auto inicio = std::chrono::steady_clock::now();
    cargaEnSilencio();
    const std::chrono::duration<double> duracion = std::chrono::steady_clock::now() - inicio;
    std::printf("carga %d: %.3f s (%zu ciudades, %d colonias)\n", i, duracion.count(),
                Catalogo::CiudadesMex.size(), Catalogo::Colonias.count);
  }
  if (traza) {
    PQuntrace(conn);
    std::fclose(traza);
  }
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  std::printf("memoria maxima: %.1f MiB\n", uso.ru_maxrss / 1024.0);
  PQfinish(conn);
  return 0;
}
