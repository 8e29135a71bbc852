#ifndef CASHDESK_CATALOGO_CAJA_H
#define CASHDESK_CATALOGO_CAJA_H

#include "cashdesk/cortecaja.h"
#include "catalog/cargacatalogo.h"
#include "foundation/date.h"
#include "foundation/lista.h"

// The cash desk's part of the catalog: the last cash cut taken, of this
// branch (or the linked one) or of every branch, in movement-type order.
// A statement the server refuses throws; the list is then empty.
namespace Catalogo {

void LoadCorteCaja(const char* serie, date fecha, const char* cuenta);
void LoadCorteCajaC(const char* serie, date fecha, const char* cuenta);

extern lista<cCorteCaja> CorteCaja;

}  // namespace Catalogo

#endif
