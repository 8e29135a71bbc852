#include "catalog/cargador.h"

namespace cargador {

int consulta(const std::string& sentencia, PGconn* conexion) {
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
