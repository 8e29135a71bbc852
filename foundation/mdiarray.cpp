/*
 * Holds the window flags, zero at program start, and clears them together.
 */
#include "foundation/mdiarray.h"

#include <cstring>

unsigned char mdiArray[100];

void limpiaRegistroVentanas() { std::memset(mdiArray, 0, sizeof mdiArray); }
