/*
 * Supplies the statements and texts with which the shared id-and-text record serves borrower
 * types.
 */
#include "catalog/tipoacreditador.h"

// The entries are matched by position. Look-up and delete take the id alone; insert and update
// take the id first and the description second.
const cIdTexto::Tabla cTipoAcreditadoR::tabla = {"SELECT * FROM spstipoacreditador(%i);",
                                                 "select spitipiacreditador(%i,'%s');",
                                                 true,
                                                 "select sputipoacreditador(%i,'%s');",
                                                 Traza::Si,
                                                 "SELECT spdtipoacreditador(%i);",
                                                 30,
                                                 "%-30s",
                                                 "No describio  el Tipo Acreditado",
                                                 "Tipo Acreditado"};
