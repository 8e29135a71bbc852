#ifndef COLLECTIONS_CATALOGO_COBRANZA_H
#define COLLECTIONS_CATALOGO_COBRANZA_H

#include "catalog/cargacatalogo.h"
#include "collections/tipoaviso.h"
#include "foundation/lista.h"

// The collections' part of the catalog: the notice types, in id order.
namespace Catalogo {

void LoadTipoAvisos();

extern lista<cTipoAviso> TipoAvisos;

// Copies the notice type of that id into `encontrado`; false when the list
// has none.
bool BuscaTipoAviso(int tipoAvisoId, cTipoAviso& encontrado);

}  // namespace Catalogo

#endif
