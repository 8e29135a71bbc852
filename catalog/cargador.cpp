#include "catalog/cargador.h"

#include <malloc.h>

namespace cargador {

namespace {

// A large result is freed in thousands of small blocks. With glibc's default
// trim threshold, each block freed at the top of the heap hands one page back
// to the kernel with its own system call, and on a busy machine those calls
// cost more than the whole fetch. The process keeps freed memory (up to 64 MB)
// for the next result instead.
void conservaMemoriaLiberada() {
  static const bool hecho = mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024) == 1;
  static_cast<void>(hecho);
}

}  // namespace

Resultado consulta(const std::string& sentencia, PGconn* conexion) {
  conservaMemoriaLiberada();
  return Engine::Busca(sentencia, conexion);
}

Lectura::Lectura(const char* falla) : abierta(Engine::nivel() == 0) {
  if (!abierta) return;
  const Resultado inicio = ejecutaFuera(conn, "BEGIN;");
  if (!inicio.get() || PQresultStatus(inicio.get()) != PGRES_COMMAND_OK) throw ErrorTexto(falla);
}

Lectura::~Lectura() {
  if (abierta) static_cast<void>(ejecutaFuera(conn, "COMMIT;"));
}

}  // namespace cargador
