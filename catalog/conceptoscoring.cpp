/*
 * Describes the scoring concept table to its base class, which does the reading and writing.
 */
#include "catalog/conceptoscoring.h"

// The update sends the id in quotes, so 7 goes out as '7', while the read and delete send it bare.
// The "%s" format adds no padding.
const cIdTexto::Tabla cConceptoScoring::tabla = {"SELECT * FROM spsconceptoscoring(%i);",
                                                 "select spiconceptoscoring('%s');",
                                                 false,
                                                 "select spuconceptoscoring('%i','%s');",
                                                 Traza::No,
                                                 "SELECT spdconceptoscoring(%i);",
                                                 20,
                                                 "%s",
                                                 "No ha especificado el concepto",
                                                 "Concepto Scoring"};
