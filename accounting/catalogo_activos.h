#ifndef ACCOUNTING_CATALOGO_ACTIVOS_H
#define ACCOUNTING_CATALOGO_ACTIVOS_H

#include <map>

#include "accounting/activos.h"
#include "accounting/tipodepreciaciones.h"
#include "catalog/cargacatalogo.h"

// The fixed assets' part of the catalog: the depreciation types and the
// assets, keyed by the row's position in the server's order.
namespace Catalogo {

void LoadTipoDepreciacion();
void LoadActivos();

extern std::map<int, cTipoDepreciacion> TipoDepreciacion;
extern std::map<int, cActivo> Activos;

}  // namespace Catalogo

#endif
