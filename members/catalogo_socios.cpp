#include "members/catalogo_socios.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cSujeto> Sujetos;
std::map<int, cSocioCaja> SociosCaja;
std::map<int, cTelefonosadicional> Telefonosadicional;
std::map<int, cDireccionesadicional> Direccionesadicional;

namespace {

[[maybe_unused]] const bool registrados =
    registraPasos({{40, "40       ", false, &VaciaDireccionesadicional}});

}  // namespace

void LoadSociosCajaF(const char* filtro) {
  cargaMapaEnTransaccion(SociosCaja, sqlf("SELECT * FROM spssociocajaf('%s');", filtro),
                         "Error al cargar socios de la caja.", TrazaCarga::Si);
}

void LoadSujetos(const char* filtro) {
  cargaMapa(Sujetos, sqlf("SELECT * FROM spssujetos('%s');", filtro), TrazaCarga::Si);
}

void LoadTelefonosadicional(const std::string& sentencia) {
  cargaMapaEnTransaccion(Telefonosadicional, sentencia, "Error al cargar catalogo de telefonos detalle.",
                         TrazaCarga::No);
}

void LoadDireccionesadicional(const std::string& sentencia) {
  cargaMapaEnTransaccion(Direccionesadicional, sentencia,
                         "Error al cargar catalogo de direcciones adicionales.", TrazaCarga::Si);
}

// At login no member is open: the extra addresses are emptied with a
// statement that finds none, instead of one the server rejects (which would
// abort a transaction the caller has open).
void VaciaDireccionesadicional() {
  LoadDireccionesadicional(sqlf("SELECT * FROM domicilioadicional where socioid =%li", 0L));
}

}  // namespace Catalogo
