/*
 * Sets the stem, widths, message and title for loan states.
 */
#include "catalog/estados_credito.h"

const cClaveTexto::Tabla cEstados_Credito::tabla = {"estados_credito", 3, 30,
                                                    "No ha especificado la descripción", "Estado de Crédito"};
