#ifndef ADMIN_COMANDOS_H
#define ADMIN_COMANDOS_H

#include <vector>

#include "shell/comandos.h"

namespace admin {

// Every command of the administration client's main window, in the order of
// its menus and then the commands without a menu entry.
const std::vector<Comando>& tablaComandos();

}  // namespace admin

#endif
