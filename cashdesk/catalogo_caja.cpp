#include "cashdesk/catalogo_caja.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace Catalogo {

lista<cCorteCaja> CorteCaja;

// The account is traced but not sent: a series is one teller's drawer.
void LoadCorteCaja(const char* serie, date fecha, const char* cuenta) {
  trazaTexto(cuenta);
  cargaLista(CorteCaja, sqlf("SELECT * FROM cortecaja('%s','%.10s',0);", serie, fecha.AsChar()));
}

void LoadCorteCajaC(const char* serie, date fecha, const char* cuenta) {
  cargaLista(CorteCaja, sqlf("SELECT * FROM cortecajac('%s','%.10s','%s');", serie, fecha.AsChar(), cuenta));
}

}  // namespace Catalogo
