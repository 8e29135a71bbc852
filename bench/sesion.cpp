#include "bench/sesion.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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
  std::fflush(stdout);
  const int nulo = open("/dev/null", O_WRONLY);
  dup2(nulo, STDOUT_FILENO);
  close(nulo);
}

SilencioEnSalida::~SilencioEnSalida() {
  std::fflush(stdout);
  dup2(original, STDOUT_FILENO);
  close(original);
}
