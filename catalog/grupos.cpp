/*
 * Fills the Grupos list from one query and registers that load as a catalog step during program
 * start.
 */
#include "catalog/grupos.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

lista<cGrupo> Grupos;

namespace {

// Initialising this constant is what performs the registration; its value is not read here.
[[maybe_unused]] const bool pasosDeGrupos = registraPasosEnAmbos({{32, "32       ", false, &LoadGrupos}});

}  // namespace

void LoadGrupos() { cargaLista(Grupos, sqlf("SELECT * FROM spsgrupo(%i);", 0)); }

}  // namespace Catalogo
