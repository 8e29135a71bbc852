/*
 * Supplies the statements and texts with which cIdTexto reads, stores and deletes advisers.
 */
#include "catalog/asesor.h"

// The insert sends 0 as the id because the server assigns it; the update sends the existing id
// with the name.
const cIdTexto::Tabla cAsesor::tabla = {"SELECT * FROM spsasesor(%i);",
                                        "select spiasesor(0,'%s');",
                                        false,
                                        "select spuasesor(%i,'%s');",
                                        Traza::Si,
                                        "SELECT spdasesor(%i);",
                                        50,
                                        "%s",
                                        "No ha especificado el nombre del asesor",
                                        "Asesor"};
