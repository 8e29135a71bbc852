/*
 * Fills in the descriptor that makes cIdTexto work as the withdrawal reason record; the inherited
 * methods take their statements and limits from it.
 */
#include "catalog/motivobaja.h"

// Server numbering is chosen by the false, so 0 or less is not looked up.
const cIdTexto::Tabla cMotivoBaja::tabla = {"SELECT * FROM spsmotivobaja(%i);",
                                            "select spimotivobaja('%s');",
                                            false,
                                            "select spumotivobaja(%i,'%s');",
                                            Traza::No,
                                            "SELECT spdmotivobaja(%i);",
                                            29,
                                            "%-3s",
                                            "No se especifico la descripcion",
                                            "MotivoBaja"};
