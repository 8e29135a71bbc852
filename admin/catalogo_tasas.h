#ifndef ADMIN_CATALOGO_TASAS_H
#define ADMIN_CATALOGO_TASAS_H

#include <map>
#include <string>

#include "admin/tasainteres.h"
#include "admin/tipotasainteres.h"
#include "catalog/cargacatalogo.h"

// The administration client's part of the catalog: the variable interest
// rates, filled by the rate windows with their own statements.
namespace Catalogo {

void LoadTipoTasa(const std::string& sentencia);
void LoadTasas(const std::string& sentencia);

extern std::map<int, cTipoTasaInteres> TipoTasaInteres;
extern std::map<int, cTasaInteres> TasaInteres;

}  // namespace Catalogo

#endif
