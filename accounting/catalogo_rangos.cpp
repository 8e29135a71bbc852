/*
 * Loads the account ranges, their values for a year and period, and the consolidation connections.
 * Rangos1 and Rangos2 come from the same query but are separate lists, so two periods can be held
 * at once.
 */
#include "accounting/catalogo_rangos.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cRango> Rangos;
lista<cValor> Rangos1;
lista<cValor> Rangos2;
lista<cConsolida> Consolidas;

namespace {

// Only the loaders without arguments are registered as steps; the value lists need a year and
// period from their caller.
[[maybe_unused]] const bool pasosDeRangos = registraPasos({
    {22, "22     ", false, &LoadRangos},
    {34, "34       ", false, &LoadConsolidas},
});

}  // namespace

void LoadRangos() { cargaMapa(Rangos, sqlf("SELECT * FROM spsrango(%i);", 0), TrazaCarga::No); }

void LoadRangos1(int ejercicio, int periodo) {
  cargaLista(Rangos1, sqlf("SELECT * FROM spsvalorrangos(%i,%i);", ejercicio, periodo));
}

void LoadRangos2(int ejercicio, int periodo) {
  cargaLista(Rangos2, sqlf("SELECT * FROM spsvalorrangos(%i,%i);", ejercicio, periodo));
}

void LoadConsolidas() {
  cargaLista(Consolidas, sqlf("SELECT * FROM spsconsolida(%i);", 0), nullptr, TrazaCarga::No);
}

}  // namespace Catalogo
