#ifndef FOUNDATION_FUENTEFIJA_H
#define FOUNDATION_FUENTEFIJA_H

#include <fx.h>

// The fixed-pitch face in which lists of formatted columns line up; the
// caller owns it.
FXFont* fuenteFija(FXApp* app);

#endif
