/*
 * Sets the function stem, widths, message and title for finalidades.
 */
#include "catalog/finalidades.h"

const cClaveTexto::Tabla cFinalidades::tabla = {"finalidades", 3, 30, "No ha especificado la descripción",
                                                "Finalidad"};
