#ifndef ACCOUNTING_EXPORTAPRECORTE_H
#define ACCOUNTING_EXPORTAPRECORTE_H

#include <libpq-fe.h>

#include <cstdio>

// The pre-closing's export as comma-separated text: the header of its 46
// columns, one line per row of the result (the export's columns in order)
// and the line of the 15 totals. Amounts are written with six decimals from
// their exact text and added up exactly, whatever their size.
void escribePrecorte(std::FILE* archivo, const PGresult* filas);

#endif
