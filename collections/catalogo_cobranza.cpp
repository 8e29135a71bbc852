#include "collections/catalogo_cobranza.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

lista<cTipoAviso> TipoAvisos;

namespace {

[[maybe_unused]] const bool registrados = registraPasos({{19, "19     ", true, &LoadTipoAvisos}});

}  // namespace

void LoadTipoAvisos() { cargaLista(TipoAvisos, sqlf("SELECT * FROM spstipoaviso(%i);", 0)); }

// The list is in id order: a binary search over its positions.
bool BuscaTipoAviso(int tipoAvisoId, cTipoAviso& encontrado) {
  int desde = 0;
  int hasta = TipoAvisos.count;
  while (desde < hasta) {
    const int medio = desde + (hasta - desde) / 2;
    encontrado = TipoAvisos.Item(medio);
    if (encontrado.getTipoAvisoID() == tipoAvisoId) return true;
    if (encontrado.getTipoAvisoID() < tipoAvisoId)
      desde = medio + 1;
    else
      hasta = medio;
  }
  return false;
}

}  // namespace Catalogo
