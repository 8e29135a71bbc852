#include "loans/catalogo_prestamos.h"

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/sql.h"
#include "members/catalogo_socios.h"

namespace Catalogo {

std::map<int, cTipoPrestamo> TipoPrestamo;
lista<cPrestamo> PrestamosSocio;

namespace {

IndiceClave<cTipoPrestamo> tiposPorClave(TipoPrestamo, &cTipoPrestamo::getTipoPrestamoID);

[[maybe_unused]] const bool registrados = registraPasos({{4, "4      ", true, &LoadTipoPrestamo}});

}  // namespace

// Loan types are keyed by three characters, so "all" is three blanks.
void LoadTipoPrestamo() {
  cargaMapaEnTransaccion(TipoPrestamo, sqlf("SELECT * FROM spstipoprestamo('%s');", "   "),
                         "Error al cargar catalogo de tipos de prestamo.", TrazaCarga::Si, conn);
  tiposPorClave.construye();
}

void LoadPrestamosSocio(const char* claveSocio) {
  cargaLista(PrestamosSocio, sqlf("SELECT * FROM rprestamossocio('%s');", claveSocio));
}

void LoadSolicitudes() { cargaMapa(SociosCaja, "SELECT * FROM solicitudesp();", TrazaCarga::No); }

void LoadSolicitudesF(const char* filtro) {
  cargaMapa(SociosCaja, sqlf("SELECT * FROM solicitudespf('%s');", filtro), TrazaCarga::Si);
}

const cTipoPrestamo* TipoDePrestamo(const char* clave) { return tiposPorClave.busca(clave); }

}  // namespace Catalogo
