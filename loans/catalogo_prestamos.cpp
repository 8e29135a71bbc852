/*
 * Fills the loan catalogs kept in memory: each load runs one server function and puts its rows
 * into a global container that callers then read directly. Loan types also get an index by key,
 * which TipoDePrestamo searches, so its answers are those of the last LoadTipoPrestamo.
 */
#include "loans/catalogo_prestamos.h"

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/sql.h"
#include "members/catalogo_socios.h"

namespace Catalogo {

std::map<int, cTipoPrestamo> TipoPrestamo;
lista<cPrestamo> PrestamosSocio;
lista<crPrestamo> Prestamos;
std::map<int, cCargoPrestamo> CargosPrestamos;

namespace {

// Bound to TipoPrestamo by reference, so it must stay below the map: objects of one source file
// are constructed in the order they are defined.
IndiceClave<cTipoPrestamo> tiposPorClave(TipoPrestamo, &cTipoPrestamo::getTipoPrestamoID);

// Only the initialiser matters: it registers the step during static initialisation, and nothing
// reads the value.
[[maybe_unused]] const bool pasosDePrestamos =
    registraPasosEnAmbos({{4, "4      ", true, &LoadTipoPrestamo}});
// The tellers' program writes "36" and "38" before the charge rules.
[[maybe_unused]] const bool cargos =
    registraPasos({{36, "36       ", false, nullptr}, {38, "38       ", false, &LoadCargosPrestamos}});

}  // namespace

// Loan types are keyed by three characters, so "all" is three blanks.
void LoadTipoPrestamo() {
  cargaMapaEnTransaccion(TipoPrestamo, sqlf("SELECT * FROM spstipoprestamo('%s');", "   "),
                         "Error al cargar catalogo de tipos de prestamo.", TrazaCarga::Si, conn);
  // Must follow the load, as the index is built from what the map holds at that moment.
  tiposPorClave.construye();
}

void LoadPrestamosSocio(const char* claveSocio) {
  cargaLista(PrestamosSocio, sqlf("SELECT * FROM rprestamossocio('%s');", claveSocio));
}

void LoadPrestamos(const char* primera, const char* ultima, bool soloConSaldo) {
  // Without soloConSaldo the third argument is left out altogether, so the two-argument call
  // decides, not an explicit false.
  cargaLista(Prestamos, soloConSaldo ? sqlf("SELECT * FROM rprestamos('%s','%s',true);", primera, ultima)
                                     : sqlf("SELECT * FROM rprestamos('%s','%s');", primera, ultima));
  trazaTexto("Lee correcto");
  trazaTexto("Sale loadprestamos");
}

void LoadSolicitudes() { cargaMapa(SociosCaja, "SELECT * FROM solicitudesp();", TrazaCarga::No); }

void LoadSolicitudesF(const char* filtro) {
  cargaMapa(SociosCaja, sqlf("SELECT * FROM solicitudespf('%s');", filtro), TrazaCarga::Si);
}

const cTipoPrestamo* TipoDePrestamo(const char* clave) { return tiposPorClave.busca(clave); }

void LoadCargosPrestamos() {
  // The argument 0 asks for all the rules instead of a single one.
  cargaMapa(CargosPrestamos, sqlf("SELECT * FROM spscargoprestamo(%i) order by descripcioncargo;", 0),
            TrazaCarga::Si, conn);
}

}  // namespace Catalogo
