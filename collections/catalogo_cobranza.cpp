#include "collections/catalogo_cobranza.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

lista<cTipoAviso> TipoAvisos;
std::map<int, cAbogado> Abogado;
std::map<int, cTipoProcesoLegal> TipoProcesoLegal;

namespace {

[[maybe_unused]] const bool pasosDeCobranza = registraPasos({{19, "19     ", true, &LoadTipoAvisos},
                                                             {41, "41       ", true, &LoadAbogado},
                                                             {42, "42       ", true, &LoadTipoProcesoLegal}});

}  // namespace

void LoadTipoAvisos() { cargaLista(TipoAvisos, sqlf("SELECT * FROM spstipoaviso(%i);", 0)); }

// Both on the login branch: lawyers and kinds of process are not read from
// a linked branch. In id order, so a kind keeps its position while no kind
// before it is removed.
void LoadAbogado() {
  cargaMapa(Abogado,
            "SELECT abogadoid,nombre,direccion,telefono,correoelectronico FROM abogados order by abogadoid;",
            TrazaCarga::No, conn);
}

void LoadTipoProcesoLegal() {
  cargaMapa(TipoProcesoLegal,
            "SELECT tipoprocesolegalid,descripcion FROM tipoprocesolegal order by tipoprocesolegalid;",
            TrazaCarga::No, conn);
}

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
