/*
 * Describes the classification table to its base class, which takes the statements, width, padding
 * format and messages from here.
 */
#include "catalog/clasificacioncredito.h"

// Placeholders are filled in order, so the update needs the id before the text. With %-3s, "AB"
// becomes "AB" plus one blank, and the format leaves longer text whole.
const cIdTexto::Tabla cClasificacionCredito::tabla = {"SELECT * FROM spsclasificacioncredito(%i);",
                                                      "select spiclasificacioncredito('%s');",
                                                      false,
                                                      "select spuclasificacioncredito(%i,'%s');",
                                                      Traza::No,
                                                      "SELECT spdclasificacioncredito(%i);",
                                                      29,
                                                      "%-3s",
                                                      "No se especifico la descripcion",
                                                      "ClasificacionCredito"};
