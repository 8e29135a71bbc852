/*
 * Fills in the descriptor that makes cIdTexto work as the occupation record; the inherited methods
 * take their statements and limits from it.
 */
#include "catalog/ocupacion.h"

// The plain "%s" adds no blanks, so a one-letter text stays one letter.
const cIdTexto::Tabla cOcupacion::tabla = {"SELECT * FROM spsocupacion(%i);",
                                           "select spiocupacion('%s');",
                                           false,
                                           "select spuocupacion(%i,'%s');",
                                           Traza::No,
                                           "SELECT spdocupacion(%i);",
                                           40,
                                           "%s",
                                           "No se especifico la descripcion",
                                           "Ocupacion"};
