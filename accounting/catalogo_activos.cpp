/*
 * Loads the depreciation types and the assets into two maps, calling each server function with id
 * 0 to get the whole list rather than one row.
 */
#include "accounting/catalogo_activos.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cTipoDepreciacion> TipoDepreciacion;
std::map<int, cActivo> Activos;

namespace {

// The constant exists for its initializer, which registers both loaders during static
// initialization, with no explicit call needed.
[[maybe_unused]] const bool pasosDeActivos = registraPasosEnAmbos({
    {2, "2      ", true, &LoadTipoDepreciacion},
    {3, "3      ", true, &LoadActivos},
});

}  // namespace

void LoadTipoDepreciacion() {
  cargaMapaEnTransaccion(TipoDepreciacion, sqlf("SELECT * FROM spsdepreciacion(%li);", 0L),
                         "Error al cargar catalogo de tipo de depreciaciones.", TrazaCarga::No);
}

void LoadActivos() {
  cargaMapaEnTransaccion(Activos, sqlf("SELECT * FROM spsactivo(%li);", 0L),
                         "Error al cargar catalogo de activos.", TrazaCarga::No, conn);
}

}  // namespace Catalogo
