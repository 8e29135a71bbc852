#ifndef COLLECTIONS_CATALOGO_COBRANZA_H
#define COLLECTIONS_CATALOGO_COBRANZA_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "collections/abogado.h"
#include "collections/tipoaviso.h"
#include "collections/tipoprocesolegal.h"
#include "foundation/lista.h"

// The collections' part of the catalog: the notice types, in id order; the
// lawyers and the kinds of legal process, keyed by their position in id
// order (a legal record stores the position of its kind).
namespace Catalogo {

void LoadTipoAvisos();
void LoadAbogado();
void LoadTipoProcesoLegal();

extern lista<cTipoAviso> TipoAvisos;
extern std::map<int, cAbogado> Abogado;
extern std::map<int, cTipoProcesoLegal> TipoProcesoLegal;

// Copies the notice type of that id into `encontrado`; false when the list
// has none.
bool BuscaTipoAviso(int tipoAvisoId, cTipoAviso& encontrado);

}  // namespace Catalogo

#endif
