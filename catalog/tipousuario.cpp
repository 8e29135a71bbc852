/*
 * Supplies the table data that makes the shared code-and-text record a user type.
 */
#include "catalog/tipousuario.h"

const cClaveTexto::Tabla cTipoUsuario::tabla = {"tipousuario", 3, 20, "No ha especificado el descripcion",
                                                "Tipo de Usuario"};
