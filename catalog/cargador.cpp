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

int consulta(const std::string& sentencia, PGconn* conexion) {
  conservaMemoriaLiberada();
  if (!conexion) conexion = connEnUso();
  res = conexion ? PQexec(conexion, sentencia.c_str()) : nullptr;
  return res && PQresultStatus(res) == PGRES_TUPLES_OK ? PQntuples(res) : 0;
}

void liberaResultado() {
  PQclear(res);
  res = nullptr;
}

bool abreTransaccion(const char* falla) {
  if (Engine::miTransactionCount > 0) return false;
  PGresult* r = conn ? PQexec(conn, "BEGIN;") : nullptr;
  const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
  PQclear(r);
  if (!ok) throw ErrorTexto(falla);
  return true;
}

void cierraTransaccion(bool abierta) {
  if (abierta) PQclear(PQexec(conn, "COMMIT;"));
}

}  // namespace cargador
