/*
 * Cuts or checks texts bound for a record's fields, and sends the records' writes. A write either
 * joins the engine's queue together with its alEscribir, or runs at once and hands its result to
 * alEscribir before returning.
 */
#include "foundation/registro.h"

void asignaTexto(std::string& campo, const char* valor, bool& cambio, size_t caracteres,
                 const char* formato) {
  if (!valor) valor = "";
  if (campo == valor) return;
  // Cut after formatting, so padding counts toward the width: "A" with "%-5s" and a width of 3 is
  // stored as "A" and two blanks.
  campo = primerosCaracteres(formateaTexto(formato, valor).c_str(), caracteres);
  cambio = true;
}

void revisaCaptura(std::string_view valor, size_t caracteres, const char* campo) {
  if (!textoValido(valor)) throw ErrorTexto(std::string(campo) + " contiene caracteres no válidos");
  // Characters, not bytes: "año" passes a limit of 3 though it takes four bytes.
  if (cuentaCaracteres(valor) > caracteres)
    throw ErrorTexto(std::string(campo) + " no puede pasar de " + std::to_string(caracteres) + " caracteres");
}

void ejecutaEscritura(const std::string& sentencia, PGconn* conexion, Traza traza,
                      const AlEscribir& alEscribir) {
  if (traza == Traza::Si) trazaTexto(sentencia);
  // Once queued, nothing is left to do here: the queue has the callback too.
  if (Engine::Encola(sentencia, conexion, alEscribir)) return;
  Transaccion transaccion;
  {
    const Resultado resultado = Engine::Ejecuta(sentencia, conexion);
    // Runs before Confirma, so a callback that throws leaves the write unconfirmed.
    if (alEscribir) alEscribir(resultado.get());
  }
  transaccion.Confirma();
}

namespace {

template <class Sentencia>
void escribeAlCommit(const Sentencia& sentencia, PGconn* conexion, const AlEscribir& alEscribir) {
  if (Engine::escriturasAlCommit()) {
    // Opens a batch for this one write, so that Encola has a queue to put it in.
    LoteDeEscrituras lote;
    Engine::Encola(sentencia, conexion, alEscribir);
    return;
  }
  const Resultado resultado = Engine::Ejecuta(sentencia, conexion);
  if (alEscribir) alEscribir(resultado.get());
}

}  // namespace

void escribeConElCommit(const std::string& sentencia, PGconn* conexion, const AlEscribir& alEscribir) {
  escribeAlCommit(sentencia, conexion, alEscribir);
}

void escribeConElCommit(const Preparada& sentencia, PGconn* conexion, const AlEscribir& alEscribir) {
  escribeAlCommit(sentencia, conexion, alEscribir);
}
