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

// Runs the loader's statement; while the result lives it is `res`, which the
// element records' Fill read. A statement the server rejects throws its
// message, and a lost connection ConexionPerdida: a catalog is never loaded
// half empty.
Resultado consulta(const std::string& sentencia, PGconn* conexion);

// The loader's own BEGIN, on the login branch's connection, throwing the
// loader's failure text when it is refused, and its COMMIT when it leaves
// scope. Inside a caller's transaction nothing is sent: the loader must not
// end what the caller has open.
class Lectura {
public:
  explicit Lectura(const char* falla);
  Lectura(const Lectura&) = delete;
  Lectura& operator=(const Lectura&) = delete;
  ~Lectura();

private:
  bool abierta;
};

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
  const Resultado filas = cargador::consulta(sentencia, conexion);
  cargador::llenaMapa(mapa, filas.filas(), primeraClave);
}

template <class T>
void cargaMapaEnTransaccion(std::map<int, T>& mapa, const std::string& sentencia, const char* falla,
                            TrazaCarga traza, PGconn* conexion = nullptr, int primeraClave = 0) {
  mapa.clear();
  if (traza == TrazaCarga::Si) trazaTexto(sentencia);
  const cargador::Lectura lectura(falla);
  const Resultado filas = cargador::consulta(sentencia, conexion);
  cargador::llenaMapa(mapa, filas.filas(), primeraClave);
}

// `porFila`, when given, is written (without a line end) after each row.
template <class T>
void cargaLista(lista<T>& destino, const std::string& sentencia, const char* porFila = nullptr,
                TrazaCarga traza = TrazaCarga::Si) {
  destino.RemoverTodos();
  if (traza == TrazaCarga::Si) trazaTexto(sentencia);
  const Resultado leidas = cargador::consulta(sentencia, nullptr);
  const int filas = leidas.filas();
  destino.Reserva(filas);
  T registro;
  for (int i = 0; i < filas; ++i) {
    registro.Fill(i);
    destino.Insertar(registro);
    if (porFila) trazaTexto(porFila, FinDeLinea::No);
  }
  // Rows that came out of order take their places now, inside the load,
  // rather than at the first read.
  destino.Primero();
}

#endif
