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

// Whether a member key is of the login branch: its first four characters
// are the branch's code.
bool esClaveLocal(const FXString& clave);

// Makes the records work where the member is: on the login branch for a
// key of its own, on the member's branch through the link otherwise. False
// when the link failed: it has said why, and the login branch is in use.
bool enlazaSucursalDeSocio(FXWindow* owner, const FXString& clave);

#endif
