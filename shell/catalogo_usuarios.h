#ifndef SHELL_CATALOGO_USUARIOS_H
#define SHELL_CATALOGO_USUARIOS_H

#include <map>

#include "catalog/cargacatalogo.h"
#include "shell/usuario.h"

// The shell's part of the catalog: the application users.
namespace Catalogo {

void LoadUsuarios();

extern std::map<int, cUsuario> Usuarios;

}  // namespace Catalogo

#endif
