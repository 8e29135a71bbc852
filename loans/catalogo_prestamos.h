#ifndef LOANS_CATALOGO_PRESTAMOS_H
#define LOANS_CATALOGO_PRESTAMOS_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "foundation/lista.h"
#include "loans/cargoprestamo.h"
#include "loans/prestamo.h"
#include "loans/renglonprestamo.h"
#include "loans/tipoprestamo.h"

// The loans' part of the catalog: the loan types, the loan-charge rules,
// a member's loans for the loan look-up and the loans of a reference range.
namespace Catalogo {

void LoadTipoPrestamo();
// A failed look-up, an unknown key or a member without loans leaves the
// list empty.
void LoadPrestamosSocio(const char* claveSocio);
// The loans whose references lie between the two given, with the totals
// row rprestamos ends with, by reference; only those that still owe when
// asked.
void LoadPrestamos(const char* primera, const char* ultima, bool soloConSaldo = false);
// The loan applications, all or those the filter matches, into the
// members' row map SociosCaja: the id field holds the application's
// number, the key field the member's key.
void LoadSolicitudes();
void LoadSolicitudesF(const char* filtro);
// The loaded type of that key, as stored (padded to three); null when the
// catalog doesn't hold it.
const cTipoPrestamo* TipoDePrestamo(const char* clave);
// Every loan-charge rule, in description order.
void LoadCargosPrestamos();

extern std::map<int, cTipoPrestamo> TipoPrestamo;
extern lista<cPrestamo> PrestamosSocio;
extern lista<crPrestamo> Prestamos;
extern std::map<int, cCargoPrestamo> CargosPrestamos;

}  // namespace Catalogo

#endif
