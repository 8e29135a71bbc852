#ifndef ACCOUNTING_CATALOGO_CUENTAS_H
#define ACCOUNTING_CATALOGO_CUENTAS_H

#include <map>

#include "accounting/catalogo_ctas.h"
#include "accounting/polizas.h"
#include "catalog/cargacatalogo.h"
#include "foundation/date.h"
#include "foundation/lista.h"

// Accounting's part of the catalog: the cached chart of accounts (keyed by
// the row's position in the server's order), its look-ups by code, and the
// result sets of the voucher search and the trial balance.
namespace Catalogo {

void LoadCuentas();
void LoadPolizas(date fecha, const char* texto);
void LoadRptBalanza(const char* desde, const char* hasta, int ejercicio, int periodo);
void LoadRptBalanzaC(int ejercicio, int periodo);
void LoadRptBalanza2(const char* desde, const char* hasta, int ejercicio, int periodo);
void LoadRptBalanzaC2(int ejercicio, int periodo);

// Whether the account may take postings; an account the chart doesn't hold
// passes, as the callers' checks expect.
bool EsAfectable(const char* cuenta);
// A Check rule on an account: throws `falta` (when given) for an empty code
// and `noAfectable` (when given) for one that takes no postings.
void exigeCuenta(const char* cuenta, const char* falta, const char* noAfectable);
// The account so coded, or an empty account.
cCatalogo_Ctas Cuenta(const char* cuenta);

extern std::map<int, cCatalogo_Ctas> Catalogo_Ctas;
extern lista<cPolizas> Polizas;
extern lista<cCatalogo_Ctas> RptBalanza;
extern lista<cCatalogo_Ctas> RptBalanza2;

}  // namespace Catalogo

#endif
