#include "foundation/registro.h"

void ejecutaEscritura(const std::string& sentencia, PGconn* conexion, Traza traza,
                      const AlEscribir& alEscribir) {
  Engine::BeginTransaction();
  if (traza == Traza::Si) trazaTexto(sentencia);
  PGresult* resultado = Engine::Ejecuta(sentencia, conexion);
  try {
    if (alEscribir) alEscribir(resultado);
  } catch (...) {
    PQclear(resultado);
    res = nullptr;
    throw;
  }
  PQclear(resultado);
  res = nullptr;
  Engine::CommitTransaction();
}
