/*
 * Sets up and times benchmark work: it opens the global connection, initializes the engine on it
 * and sets the search path, in that order. Forked workers then silence their own output and send
 * one number each back through a pipe.
 */
#include "bench/sesion.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "foundation/conexion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"

bool conectaALaSucursal(const std::string& esquema) {
  conn = PQconnectdb("");
  if (PQstatus(conn) != CONNECTION_OK) {
    std::fprintf(stderr, "%s", PQerrorMessage(conn));
    return false;
  }
  Engine::Inicializa();
  try {
    fijaRutaBusqueda(conn, kRutaLogin, esquema.c_str());
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  return true;
}

SilencioEnSalida::SilencioEnSalida() : original(dup(STDOUT_FILENO)) {
  // Text buffered so far belongs to the real output, so it is flushed before descriptor 1 is
  // redirected.
  std::fflush(stdout);
  const int nulo = open("/dev/null", O_WRONLY);
  dup2(nulo, STDOUT_FILENO);
  close(nulo);
}

SilencioEnSalida::~SilencioEnSalida() {
  // Flushed while still redirected, or the silenced text would surface after the restore.
  std::fflush(stdout);
  dup2(original, STDOUT_FILENO);
  close(original);
}

long enParalelo(int procesos, const std::function<long(int)>& cajero) {
  std::vector<int> lecturas;
  for (int i = 0; i < procesos; ++i) {
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    if (fork() == 0) {
      close(tubo[0]);
      const SilencioEnSalida silencio;
      const long cuenta = cajero(i);
      const bool escrito = write(tubo[1], &cuenta, sizeof cuenta) == sizeof cuenta;
      _exit(escrito ? 0 : 1);
    }
    // With no write end left in the parent, a child that dies unanswered gives end of file,
    // counted as a failure, instead of a read that blocks forever.
    close(tubo[1]);
    lecturas.push_back(tubo[0]);
  }
  long total = 0;
  bool fallo = false;
  for (int lectura : lecturas) {
    long cuenta = -1;
    if (read(lectura, &cuenta, sizeof cuenta) != sizeof cuenta || cuenta < 0) fallo = true;
    total += cuenta > 0 ? cuenta : 0;
    close(lectura);
  }
  while (wait(nullptr) > 0) {
  }
  return fallo ? -1 : total;
}
