#ifndef TESTS_CONCILIA_ORACULO_GRUPAL_H
#define TESTS_CONCILIA_ORACULO_GRUPAL_H

#include "mundo.h"

// A row of the group sheet asked for the whole dues (the server's
// spspagogrupal columns: member, reference, capital, interest, arrears,
// savings, collection, insurance, VAT...) held against the oracle's dues
// of its loan on the date: capital overdue, interest, arrears, the
// insurance the instalments due owe, and the VAT of all of them. A
// difference ends the run (Falla), so what a folio posts is the oracle's
// figure, never the sheet's word.
void exigeRenglonGrupal(Sesion& s, const Fila& renglon, const Fecha& fecha);

#endif
