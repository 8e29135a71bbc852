#ifndef FOUNDATION_COLUMNAS_H
#define FOUNDATION_COLUMNAS_H

#include <cstddef>
#include <string>

#include "foundation/date.h"
#include "foundation/registro.h"

// A row whose columns follow a record's fields is read in one call: each
// column into the next field, converted by the field's type the way
// FilaResultado reads it. A column read another way (a date that may be
// NULL) stays a line of its own between two calls.

inline void leeColumna(const FilaResultado& fila, int columna, int& campo) { campo = fila.entero(columna); }
inline void leeColumna(const FilaResultado& fila, int columna, long& campo) { campo = fila.largo(columna); }
inline void leeColumna(const FilaResultado& fila, int columna, double& campo) { campo = fila.real(columna); }
inline void leeColumna(const FilaResultado& fila, int columna, Dinero& campo) { campo = fila.monto(columna); }

// A money field the record keeps as a double: read as Dinero, so it holds
// the column's exact cents.
struct ComoMonto {
  double& campo;
};
inline ComoMonto comoMonto(double& campo) { return {campo}; }
inline void leeColumna(const FilaResultado& fila, int columna, ComoMonto destino) {
  destino.campo = fila.monto(columna).aReal();
}
inline void leeColumna(const FilaResultado& fila, int columna, date& campo) { campo = fila.fecha(columna); }
// A text held at its own length takes the server's value whole: the column
// bounds it.
inline void leeColumna(const FilaResultado& fila, int columna, std::string& campo) {
  campo.assign(fila.texto(columna));
}
template <size_t N>
void leeColumna(const FilaResultado& fila, int columna, CampoTexto<N>& campo) {
  fila.copia(columna, campo);
}

// Columns primera, primera + 1, ... into the fields given, in that order.
template <class... Campos>
void leeColumnas(const FilaResultado& fila, int primera, Campos&&... campos) {
  int columna = primera;
  (leeColumna(fila, columna++, campos), ...);
}

// A text the server holds wider than its field is refused, never cut: a cut
// value would be shown, and saved back, as if it were the stored one.
template <size_t N>
void leeColumnaEntera(const FilaResultado& fila, int columna, CampoTexto<N>& campo) {
  revisaCaptura(fila.texto(columna), N, "Un valor del servidor");
  fila.copia(columna, campo);
}

template <class... Campos>
void leeColumnasEnteras(const FilaResultado& fila, int primera, Campos&... campos) {
  int columna = primera;
  (leeColumnaEntera(fila, columna++, campos), ...);
}

#endif
