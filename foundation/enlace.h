#ifndef FOUNDATION_ENLACE_H
#define FOUNDATION_ENLACE_H

#include <fx.h>

// Links the program to another branch's database: the one that holds a
// member, or the one at a position of a branch list (with the login's host
// for a workstation that reaches the servers at it). A failure is shown in
// the error box owned by the window, and the login branch stays in use.
// True when the records now work on the branch.
bool EnlazaSucursal(FXWindow* owner, const char* claveSocio);
bool EnlazaSucursal(FXWindow* owner, int posicion);
bool EnlazaSucursal(FXWindow* owner, int posicion, const char* host);

#endif
