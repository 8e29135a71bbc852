/*
 * Keeps two catalogs in global maps, each with an index beside it that answers look-ups by stored
 * key, and the results of the movement search in a list without an index. The two map loaders are
 * registered as load steps, and each builds its index again once its map has been refilled.
 */
#include "banks/catalogo_bancos.h"

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cBanco> Bancos;
std::map<int, cTipoMoviBanco> TipoMoviBancos;
lista<cMoviBancos> MoviBancos;

namespace {

// Defined after the maps they refer to, because objects of one source file are initialised in the
// order of their definition.
IndiceClave<cBanco> bancosPorCuenta(Bancos, &cBanco::getNo_Cuenta);
IndiceClave<cTipoMoviBanco> tiposPorClave(TipoMoviBancos, &cTipoMoviBanco::getTipoMoviBancoID);

[[maybe_unused]] const bool pasosDeBancos = registraPasosEnAmbos({
    {6, "6      ", true, &LoadBancos},
    {10, "10 ", true, &LoadTipoMoviBancos},
});

}  // namespace

// The accounts are the login branch's, also while another branch is
// linked.
void LoadBancos() {
  cargaMapaEnTransaccion(Bancos, sqlf("SELECT * FROM spsbanco('%s');", todas),
                         "Error al cargar catalogo de bancos.", TrazaCarga::Si, conn);
  // Has to follow the load, since the index is built over the rows the map holds now.
  bancosPorCuenta.construye();
}

void LoadTipoMoviBancos() {
  cargaMapaEnTransaccion(TipoMoviBancos, sqlf("SELECT * FROM spstipomovibanco('%s');", todas),
                         "Error al cargar catalogo de tipo de movimientos bancarios.", TrazaCarga::No, conn);
  tiposPorClave.construye();
}

void LoadMoviBancos(const char* cuenta, const char* serie, date dia, int sinFecha) {
  // The date's text is cut to its first ten characters.
  cargaLista(MoviBancos,
             sqlf("SELECT * FROM rmovibancos('%s','%s','%.10s',%i);", cuenta, serie, dia.AsChar(), sinFecha));
}

const cBanco* Banco(const char* cuenta) { return bancosPorCuenta.busca(cuenta); }

const cTipoMoviBanco* TipoMoviBanco(const char* clave) { return tiposPorClave.busca(clave); }

}  // namespace Catalogo
