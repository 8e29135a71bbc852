#ifndef CATALOG_WINDICES_H
#define CATALOG_WINDICES_H

#include "catalog/wcodigos.h"

// The index value windows and the non-working days: the shared edit panel
// over a table keyed by its period (a day, or a year and a month), each a
// work window of registry flag 1.

struct Udis_Window : VentanaCodigo {
  Udis_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct Inpc_Window : VentanaCodigo {
  Inpc_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct Recargos_Window : VentanaCodigo {
  Recargos_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct Inabil_Window : VentanaCodigo {
  Inabil_Window(FXMDIClient* area, FXMDIMenu* menu);
};

#endif
