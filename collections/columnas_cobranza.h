#ifndef COLLECTIONS_COLUMNAS_COBRANZA_H
#define COLLECTIONS_COLUMNAS_COBRANZA_H

#include <cstddef>

#include "foundation/columnas.h"
#include "foundation/registro.h"

// A column for a field whose width is fixed: a longer value from the server
// is refused with a message naming the field ("El usuario del convenio"),
// never cut.
template <size_t N>
void leeColumnaAcotada(const FilaResultado& fila, int columna, CampoTexto<N>& campo, const char* nombre) {
  revisaCaptura(fila.texto(columna), N, nombre);
  fila.copia(columna, campo);
}

#endif
