#ifndef SAVINGS_CATALOGO_AHORRO_H
#define SAVINGS_CATALOGO_AHORRO_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "foundation/lista.h"
#include "savings/tipoinversion.h"
#include "savings/tipomovimiento.h"
#include "savings/tipopromocion.h"

// Savings' part of the catalog: the movement and investment types, with
// their look-ups by code, and the promotion types.
namespace Catalogo {

void LoadTipoMovimiento();
void LoadTipoInversiones();
void LoadTipoPromociones();

// The type so coded (as stored, padding included), or an empty type.
cTipoMovimiento TipoMovi(const char* clave);
cTipoInversion TipoInversion(const char* clave);
// Position in the catalog's map of the first movement type so coded,
// padding aside; -1 when none is.
int PosicionTipoMovimiento(const char* clave);

extern std::map<int, cTipoMovimiento> TipoMovimiento;
extern std::map<int, cTipoInversion> TipoInversiones;
// Every promotion type, by id.
extern lista<cTipoPromocion> TipoPromociones;

}  // namespace Catalogo

#endif
