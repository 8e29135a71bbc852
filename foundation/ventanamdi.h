#ifndef FOUNDATION_VENTANAMDI_H
#define FOUNDATION_VENTANAMDI_H

#include <fx.h>

// Grows a work window that asks for less room than its contents need, so
// every control shows whole when it opens; a larger size is kept.
void creceAlContenido(FXMDIChild& ventana);

#endif
