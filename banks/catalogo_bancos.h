#ifndef BANKS_CATALOGO_BANCOS_H
#define BANKS_CATALOGO_BANCOS_H

#include <map>

#include "banks/banco.h"
#include "banks/movibancos.h"
#include "banks/tipomovibanco.h"
#include "catalog/cargacatalogo.h"
#include "foundation/date.h"
#include "foundation/lista.h"

// The banks' part of the catalog: the bank accounts and the kinds of bank
// movement (keyed by the row's position in the server's order), their
// look-ups by key, and the result set of the movement search.
namespace Catalogo {

void LoadBancos();
void LoadTipoMoviBancos();
void LoadMoviBancos(const char* cuenta, const char* serie, date dia, int sinFecha);

// The account or kind so keyed (as stored, padding included), or null.
const cBanco* Banco(const char* cuenta);
const cTipoMoviBanco* TipoMoviBanco(const char* clave);

extern std::map<int, cBanco> Bancos;
extern std::map<int, cTipoMoviBanco> TipoMoviBancos;
extern lista<cMoviBancos> MoviBancos;

}  // namespace Catalogo

#endif
