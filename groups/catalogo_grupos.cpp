/*
 * Holds the maps Cargogrupo and GruposCaja, each filled from a server query by its own loader.
 * Only the first loader is registered as a loading step; the other takes a filter from its caller.
 */
#include "groups/catalogo_grupos.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, ccargogrupo> Cargogrupo;
std::map<int, cGrupocaja> GruposCaja;

namespace {

// Exists for its initializer, which registers the step during static initialization; the value
// itself is not read.
[[maybe_unused]] const bool pasosDeCargosDeGrupo =
    registraPasos({{39, "39 Cargo grupo       ", false, &LoadCargogrupo}});

}  // namespace

void LoadCargogrupo() {
  cargaMapaEnTransaccion(Cargogrupo, sqlf("SELECT * FROM spscargogrupo(%li);", 0L),
                         "Error al cargar catalogo de cargos de grupo.", TrazaCarga::Si);
}

void LoadGrupoCajaF(const char* filtro) {
  cargaMapaEnTransaccion(GruposCaja, sqlf("SELECT * FROM spsgruposcajaf('%s');", filtro),
                         "Error al cargar catalogo de grupos de la caja.", TrazaCarga::Si);
}

}  // namespace Catalogo
