#ifndef COLLECTIONS_TEXTOCOBRANZA_H
#define COLLECTIONS_TEXTOCOBRANZA_H

#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// What the action and legal records write and read alike.

// A date for a plain update: the server reads "0000-00-00" (no date typed)
// as none instead of refusing it.
std::string fechaParaActualizar(const date& fecha);

// One free text of a stored record, read by the statement given: a row
// replaces it, none leaves it as it was.
template <class Registro>
void recargaTexto(const Registro& registro, const std::string& consulta, std::string& texto) {
  trazaTexto(consulta);
  const Resultado leido = Engine::BuscaUnaONinguna(consulta, conexionDe(registro));
  if (leido.filas() > 0) texto = FilaResultado(leido.get(), 0).texto(0);
}

#endif
