#include "members/catalogo_socios.h"

#include <cstdlib>

#include "catalog/cargador.h"
#include "catalog/catalogo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace Catalogo {

long ActualizacionSocios = 0;
std::map<int, cSujeto> Sujetos;
std::map<int, cSocioCaja> SociosCaja;
std::map<int, cTelefonosadicional> Telefonosadicional;
std::map<int, cDireccionesadicional> Direccionesadicional;

namespace {

[[maybe_unused]] const bool pasosDeSocios =
    registraPasos({{40, "40       ", false, &VaciaDireccionesadicional}});

}  // namespace

void LoadSociosCaja() {
  long ultimaAlta = 0;
  {
    const Resultado alta =
        cargador::consulta("select trunc(extract(epoch from max(fechaalta))) from socio;", nullptr);
    if (alta.filas() > 0) ultimaAlta = std::atol(PQgetvalue(alta.get(), 0, 0));
  }
  if (ultimaAlta <= ActualizacionSocios) return;
  trazaf("Ultima actualizacion socios --> %s", TimeStampToStr(ultimaAlta));
  cargaMapaEnTransaccion(SociosCaja, "SELECT * FROM spssociocaja();", "Error al cargar socios de la caja.",
                         TrazaCarga::No);
  // Only a load that went through is remembered: a failed one runs again.
  ActualizacionSocios = ultimaAlta;
}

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
