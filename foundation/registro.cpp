#include "foundation/registro.h"

void ejecutaEscritura(const std::string& sentencia, PGconn* conexion, Traza traza,
                      const AlEscribir& alEscribir) {
  Engine::BeginTransaction();
  if (traza == Traza::Si) std::puts(sentencia.c_str());
  {
    const Resultado resultado = Engine::Ejecuta(sentencia, conexion);
    if (alEscribir) alEscribir(resultado.get());
  }
  Engine::CommitTransaction();
}
