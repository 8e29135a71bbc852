#ifndef CATALOG_GRUPOS_H
#define CATALOG_GRUPOS_H

#include "catalog/cargacatalogo.h"
#include "catalog/grupo.h"
#include "foundation/lista.h"

// The lending groups in identifier order. They sit with the code tables
// because the membership application offers them, and the group windows
// build on the members' own.
namespace Catalogo {

void LoadGrupos();

extern lista<cGrupo> Grupos;

}  // namespace Catalogo

#endif
