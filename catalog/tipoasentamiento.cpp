/*
 * Supplies the statements and texts with which the shared id-and-text record serves settlement
 * types.
 */
#include "catalog/tipoasentamiento.h"

// Each statement has to stay in its slot, since only its position tells it apart. The writes
// expect the id before the text, the others just the id.
const cIdTexto::Tabla cTipoAsentamiento::tabla = {"SELECT * FROM spsasentamiento(%i);",
                                                  "select spitipoasentamiento(%i,'%s');",
                                                  true,
                                                  "select sputipoasentamiento(%i,'%s');",
                                                  Traza::Si,
                                                  "SELECT spdtipoasentamiento(%i);",
                                                  50,
                                                  "%-50s",
                                                  "No describio el Asentamiento",
                                                  "Tipo de Asentamiento"};
