/*
 * Loads savings' three catalog containers from the database and answers look-ups by code. The load
 * functions are registered as steps while static objects are initialised, so nothing here calls
 * them directly. Each map load is followed by building the key index on that map, and the copying
 * look-ups go through that index.
 */
#include "savings/catalogo_ahorro.h"

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/desplegables.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cTipoMovimiento> TipoMovimiento;
std::map<int, cTipoInversion> TipoInversiones;
lista<cTipoPromocion> TipoPromociones;

namespace {

// Defined after the maps on purpose: objects in one source file are constructed in order of
// definition, so each index finds its map already there.
IndiceClave<cTipoMovimiento> movimientosPorClave(TipoMovimiento, &cTipoMovimiento::getTipoMovimientoID);
IndiceClave<cTipoInversion> inversionesPorClave(TipoInversiones, &cTipoInversion::getTipoInversionID);

// The constant exists only so that its initialiser runs the registration; its value is not read.
[[maybe_unused]] const bool pasosDeAhorro = registraPasosEnAmbos({
    {5, "5      ", true, &LoadTipoMovimiento},
    {11, "11     ", true, &LoadTipoInversiones},
});
// The administration client, which keeps no notice types, loads the
// promotion types one step earlier.
[[maybe_unused]] const bool promociones = registraPasos({{20, "20     ", true, &LoadTipoPromociones}});
[[maybe_unused]] const bool promocionesAdmin =
    registraPasos(Programa::admin, {{19, "19     ", true, &LoadTipoPromociones}});

}  // namespace

// Movement types are keyed by two characters, investment types by three;
// "all" is two blanks for both.
void LoadTipoMovimiento() {
  cargaMapaEnTransaccion(TipoMovimiento, sqlf("SELECT * FROM spstipomovimiento('%s');", todas),
                         "Error al cargar catalogo de tipos de movimientos.", TrazaCarga::Si);
  // Has to follow the load, because the index is made from the rows now in the map.
  movimientosPorClave.construye();
}

void LoadTipoInversiones() {
  cargaMapaEnTransaccion(TipoInversiones, sqlf("SELECT * FROM spstipoinversion('%s');", todas),
                         "Error al cargar catalogo de tipo de inversiones.", TrazaCarga::No);
  inversionesPorClave.construye();
}

void LoadTipoPromociones() { cargaLista(TipoPromociones, sqlf("SELECT * FROM spstipopromocion(%i);", 0)); }

cTipoMovimiento TipoMovi(const char* clave) { return movimientosPorClave.copia(clave); }

cTipoInversion TipoInversion(const char* clave) { return inversionesPorClave.copia(clave); }

// The result depends on which types the map holds, so a position kept from before a reload may
// point to another type.
int PosicionTipoMovimiento(const char* clave) {
  return posicionEn(TipoMovimiento,
                    [clave](const cTipoMovimiento& t) { return mismaClave(t.getTipoMovimientoID(), clave); });
}

}  // namespace Catalogo
