#ifndef SAVINGS_CATALOGO_AHORRO_H
#define SAVINGS_CATALOGO_AHORRO_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "savings/tipoinversion.h"
#include "savings/tipomovimiento.h"

// Savings' part of the catalog: the movement and investment types, with
// their look-ups by code.
namespace Catalogo {

void LoadTipoMovimiento();
void LoadTipoInversiones();

// The type so coded (as stored, padding included), or an empty type.
cTipoMovimiento TipoMovi(const char* clave);
cTipoInversion TipoInversion(const char* clave);

extern std::map<int, cTipoMovimiento> TipoMovimiento;
extern std::map<int, cTipoInversion> TipoInversiones;

}  // namespace Catalogo

#endif
