/*
 * Holds one listed member in text fields of fixed size: the constructor and the setters copy text
 * in through copiaCampo, and Fill loads the same fields from a row of the current result.
 */
#include "members/sociocaja.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"

cSocioCaja::cSocioCaja(long socioId, const char* claveSocioInt, const char* paterno, const char* materno,
                       const char* nombre, const char* estatus)
    : SocioID(socioId) {
  copiaCampo(ClaveSocioInt, claveSocioInt);
  copiaCampo(Paterno, paterno);
  copiaCampo(Materno, materno);
  copiaCampo(Nombre, nombre);
  copiaCampo(Estatus, estatus);
}

void cSocioCaja::setClaveSocioInt(const char* valor) { copiaCampo(ClaveSocioInt, valor); }
void cSocioCaja::setPaterno(const char* valor) { copiaCampo(Paterno, valor); }
void cSocioCaja::setMaterno(const char* valor) { copiaCampo(Materno, valor); }
void cSocioCaja::setNombre(const char* valor) { copiaCampo(Nombre, valor); }
void cSocioCaja::setEstatus(const char* valor) { copiaCampo(Estatus, valor); }

// Columns are taken by position from 0: id, key, names, status. The key comes before the names
// here although it is declared after them.
void cSocioCaja::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, SocioID, ClaveSocioInt, Paterno, Materno, Nombre, Estatus);
}
