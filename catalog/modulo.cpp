/*
 * Supplies the descriptor through which the generic key-and-text record serves cModulo.
 */
#include "catalog/modulo.h"

const cClaveTexto::Tabla cModulo::tabla = {"modulo", 10, 80, "No ha especificado el descripcion", "Modulo"};
