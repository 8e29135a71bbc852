/*
 * Fills in the descriptor that makes cIdTexto work as the group record, and defines the shared
 * grupo object.
 */
#include "catalog/grupo.h"

// The false keeps the number out of the insert, which sends the text alone. The format pads "ab"
// to "ab ".
const cIdTexto::Tabla cGrupo::tabla = {"SELECT * FROM spsgrupo(%i);",
                                       "select spigrupo('%s');",
                                       false,
                                       "select spugrupo(%i,'%s');",
                                       Traza::No,
                                       "SELECT spdgrupo(%i);",
                                       25,
                                       "%-3s",
                                       "No se especifico la descripcion",
                                       "Grupo"};

cGrupo grupo;
