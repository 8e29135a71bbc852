#ifndef FOUNDATION_REGISTRO_H
#define FOUNDATION_REGISTRO_H

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/date.h"

// What every record class repeats: fixed-width text fields, setters that mark
// the record changed only on a real change, and reading a result row.

// Copies a text into a fixed-width field, cut to fit and always terminated.
template <size_t N>
void copiaCampo(char (&destino)[N], const char* origen) {
  const size_t largo = origen ? strnlen(origen, N - 1) : 0;
  std::memcpy(destino, origen ? origen : "", largo);
  destino[largo] = '\0';
}

// When the value given differs from what is stored, stores it formatted as
// the record keeps it ("%s" unchanged, "%-3s" padded with blanks, "%.30s"
// cut) and marks the record changed. The comparison is with the value as
// given, so a padded key set again unpadded counts as a change.
template <size_t N>
void asignaTexto(char (&campo)[N], const char* valor, bool& cambio, const char* formato = "%s") {
  if (!valor) valor = "";
  if (std::strcmp(campo, valor) == 0) return;
  const int largo = std::snprintf(nullptr, 0, formato, valor);
  std::string formateado(largo > 0 ? static_cast<size_t>(largo) : 0, '\0');
  std::snprintf(formateado.data(), formateado.size() + 1, formato, valor);
  copiaCampo(campo, formateado.c_str());
  cambio = true;
}

template <class T, class V>
void asignaValor(T& campo, V valor, bool& cambio) {
  if (campo == static_cast<T>(valor)) return;
  campo = static_cast<T>(valor);
  cambio = true;
}

// Reads the columns of one row of a result by position, as texts converted
// the way the records always have (atoi, atol, atof; a date from its text).
class FilaResultado {
public:
  FilaResultado(const PGresult* resultado, int fila) : r(resultado), f(fila) {}

  const char* texto(int columna) const { return PQgetvalue(r, f, columna); }
  int entero(int columna) const { return std::atoi(texto(columna)); }
  long largo(int columna) const { return std::atol(texto(columna)); }
  double real(int columna) const { return std::atof(texto(columna)); }
  date fecha(int columna) const { return date(texto(columna)); }
  bool nulo(int columna) const { return PQgetisnull(r, f, columna); }
  template <size_t N>
  void copia(int columna, char (&campo)[N]) const {
    copiaCampo(campo, texto(columna));
  }

private:
  const PGresult* r;
  int f;
};

#endif
