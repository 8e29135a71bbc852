#ifndef ACCOUNTING_CATALOGO_RANGOS_H
#define ACCOUNTING_CATALOGO_RANGOS_H

#include <map>

#include "accounting/consolida.h"
#include "accounting/rango.h"
#include "accounting/valor.h"
#include "catalog/cargacatalogo.h"
#include "foundation/lista.h"

// The account ranges' and consolidation connections' part of the catalog.
namespace Catalogo {

// Every range, keyed by the row's position; without their sub-ranges.
void LoadRangos();
extern std::map<int, cRango> Rangos;

// The values of every range for a year and period, in range order.
void LoadRangos1(int ejercicio, int periodo);
void LoadRangos2(int ejercicio, int periodo);
extern lista<cValor> Rangos1;
extern lista<cValor> Rangos2;

// Every connection row, in database-name order.
void LoadConsolidas();
extern lista<cConsolida> Consolidas;

}  // namespace Catalogo

#endif
