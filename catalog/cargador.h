#ifndef CATALOG_CARGADOR_H
#define CATALOG_CARGADOR_H

#include <libpq-fe.h>

#include <map>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/lista.h"
#include "foundation/traza.h"

// The three shapes every catalog loader takes. Each empties its container
// and refills it from one statement whose rows the element record copies
// with its Fill, keyed by row position (or kept sorted in a list).

enum class TrazaCarga { No, Si };

namespace cargador {

// Runs the loader's statement into `res` and returns its row count; a
// statement the server rejects reads as no rows, as the loaders never report it.
int consulta(const std::string& sentencia, PGconn* conexion);
void liberaResultado();

// The loader's own BEGIN, on the login branch's connection, throwing the
// loader's failure text when it is refused. Inside a caller's transaction
// nothing is sent: the loader must not end what the caller has open.
bool abreTransaccion(const char* falla);
void cierraTransaccion(bool abierta);

// The map is empty and the keys rise, so each row goes in at the end in
// constant time instead of a search from the root.
template <class T>
void llenaMapa(std::map<int, T>& mapa, int filas, int primeraClave) {
  T registro;
  for (int i = 0; i < filas; ++i) {
    registro.Fill(i);
    mapa.emplace_hint(mapa.end(), i + primeraClave, registro);
  }
}

}  // namespace cargador

// A connection of null follows the branch link (the connection in use).
template <class T>
void cargaMapa(std::map<int, T>& mapa, const std::string& sentencia, TrazaCarga traza,
               PGconn* conexion = nullptr, int primeraClave = 0) {
  mapa.clear();
  if (traza == TrazaCarga::Si) trazaTexto(sentencia);
  cargador::llenaMapa(mapa, cargador::consulta(sentencia, conexion), primeraClave);
  cargador::liberaResultado();
}

template <class T>
void cargaMapaEnTransaccion(std::map<int, T>& mapa, const std::string& sentencia, const char* falla,
                            TrazaCarga traza, PGconn* conexion = nullptr, int primeraClave = 0) {
  mapa.clear();
  if (traza == TrazaCarga::Si) trazaTexto(sentencia);
  const bool abierta = cargador::abreTransaccion(falla);
  cargador::llenaMapa(mapa, cargador::consulta(sentencia, conexion), primeraClave);
  cargador::liberaResultado();
  cargador::cierraTransaccion(abierta);
}

// `porFila`, when given, is written (without a line end) after each row.
template <class T>
void cargaLista(lista<T>& destino, const std::string& sentencia, const char* porFila = nullptr) {
  destino.RemoverTodos();
  trazaTexto(sentencia);
  const int filas = cargador::consulta(sentencia, nullptr);
  destino.Reserva(filas);
  T registro;
  for (int i = 0; i < filas; ++i) {
    registro.Fill(i);
    destino.Insertar(registro);
    if (porFila) trazaTexto(porFila, FinDeLinea::No);
  }
  cargador::liberaResultado();
  // Rows that came out of order take their places now, inside the load,
  // rather than at the first read.
  destino.Primero();
}

#endif
