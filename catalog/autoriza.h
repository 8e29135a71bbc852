#ifndef CATALOG_AUTORIZA_H
#define CATALOG_AUTORIZA_H

#include <fx.h>

// Asks the gate whether the logged-in user may use a module; when not,
// shows the denial box owned by the window. True when the action may go on.
bool autoriza(FXWindow* owner, const char* claveModulo);

#endif
