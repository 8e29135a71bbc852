/*
 * Turns a date into the textoafecha call an update embeds.
 */
#include "collections/textocobranza.h"

#include "foundation/sql.h"

std::string fechaParaActualizar(const date& fecha) { return sqlf("textoafecha('%.10s')", fecha.AsChar()); }
