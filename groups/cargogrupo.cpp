/*
 * Defines the fixed table of statement, format and messages that ccargogrupo hands to cIdTexto.
 */
#include "groups/cargogrupo.h"

const cIdTexto::Tabla ccargogrupo::tabla = {
    "SELECT * FROM spscargogrupo(%li);", nullptr,      false, nullptr, Traza::No, nullptr, 23, "%-3s",
    "No se especifico la descripcion",   "Cargo grupo"};
