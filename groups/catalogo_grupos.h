#ifndef GROUPS_CATALOGO_GRUPOS_H
#define GROUPS_CATALOGO_GRUPOS_H

#include "catalog/cargacatalogo.h"
#include "foundation/lista.h"
#include "groups/grupo.h"

// The groups' part of the catalog: the lending groups, in name order.
namespace Catalogo {

void LoadGrupos();

extern lista<cGrupo> Grupos;

}  // namespace Catalogo

#endif
