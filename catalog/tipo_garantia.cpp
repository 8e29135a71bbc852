/*
 * Supplies the table data that makes the shared code-and-text record a guarantee type.
 */
#include "catalog/tipo_garantia.h"

const cClaveTexto::Tabla cTipo_Garantia::tabla = {"tipo_garantia", 3, 30, "No ha especificado la descripción",
                                                  "Tipo de Garantía"};
