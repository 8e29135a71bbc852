#ifndef ADMIN_WGRUPO_H
#define ADMIN_WGRUPO_H

#include "catalog/wcodigos.h"

namespace admin {

// The lending groups as a plain list of names, with the group's number and
// name to edit beside it.
struct Grupo_Window : VentanaCodigo {
  Grupo_Window(FXMDIClient* area, FXMDIMenu* menu);
};

}  // namespace admin

#endif
