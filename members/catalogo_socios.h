#ifndef MEMBERS_CATALOGO_SOCIOS_H
#define MEMBERS_CATALOGO_SOCIOS_H

#include <map>
#include <string>

#include "catalog/cargacatalogo.h"
#include "members/direccionesdetalle.h"
#include "members/sociocaja.h"
#include "members/sujeto.h"
#include "members/telefonosdetalle.h"

// The members' part of the catalog: the rows of the member and person
// searches and a member's extra phones and addresses.
namespace Catalogo {

// Reloads every member, but only when a member was admitted after the last
// reload (`ActualizacionSocios`, seconds since the epoch).
void LoadSociosCaja();
void LoadSociosCajaF(const char* filtro);
void LoadSujetos(const char* filtro);
// The phone and address loaders run the statement their caller composed.
void LoadTelefonosadicional(const std::string& sentencia);
void LoadDireccionesadicional(const std::string& sentencia);
// The login's step for the extra addresses: no member is open yet.
void VaciaDireccionesadicional();

extern long ActualizacionSocios;
extern std::map<int, cSujeto> Sujetos;
extern std::map<int, cSocioCaja> SociosCaja;
extern std::map<int, cTelefonosadicional> Telefonosadicional;
extern std::map<int, cDireccionesadicional> Direccionesadicional;

}  // namespace Catalogo

#endif
