#ifndef GROUPS_CATALOGO_GRUPOS_H
#define GROUPS_CATALOGO_GRUPOS_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "catalog/grupos.h"
#include "groups/cargogrupo.h"
#include "groups/grupocaja.h"

// The groups' part of the catalog: the roles a member can hold, and the
// group contracts the last group search found, keyed by row position.
namespace Catalogo {

void LoadCargogrupo();
void LoadGrupoCajaF(const char* filtro);

extern std::map<int, ccargogrupo> Cargogrupo;
extern std::map<int, cGrupocaja> GruposCaja;

}  // namespace Catalogo

#endif
