#ifndef CATALOG_WGEOGRAFIA_H
#define CATALOG_WGEOGRAFIA_H

#include "catalog/wcodigos.h"

// The Mexican states and cities, modal code-table dialogs numbered by the
// server. The city dialog picks its state from the states' catalog and can
// open the state dialog over itself to add one.

struct EstadoMex_Window : DialogoCodigo {
  explicit EstadoMex_Window(FXWindow* duenio);
};
struct CiudadMex_Window : DialogoCodigo {
  explicit CiudadMex_Window(FXWindow* duenio);
};

#endif
