#ifndef FOUNDATION_SUCURSAL_H
#define FOUNDATION_SUCURSAL_H

#include <string>

// The branch link: work on another branch's database through `connR` with
// the login's port, user and password.

// The directory look-ups: the branch that holds a member, the branch at a
// position of a branch list (0 = first), and the same for a workstation
// that reaches the servers at the login's host.
std::string consultaSucursalDeSocio(const char* claveSocio);
std::string consultaSucursalEnPosicion(int posicion);
std::string consultaSucursalEnPosicion(int posicion, const char* host);

// Opens `connR` on the branch the look-up finds, with its schema on the
// search path, and switches the records over to it (`bLocal` false). Any
// failure throws its message and leaves the login branch's connection in
// use, with no branch connection open.
void conectaSucursal(const std::string& consultaDirectorio);

#endif
