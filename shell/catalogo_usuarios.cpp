/*
 * Loads the application users from the database into a shared map and, during static
 * initialization, registers both that loader and a function that lists the users' login names.
 */
#include "shell/catalogo_usuarios.h"

#include "catalog/cargador.h"
#include "catalog/logins.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cUsuario> Usuarios;

namespace {

// Loads before reading, so callers need no earlier LoadUsuarios; names follow map key order.
std::vector<std::string> logins() {
  LoadUsuarios();
  std::vector<std::string> todos;
  todos.reserve(Usuarios.size());
  for (const auto& [clave, usuario] : Usuarios) todos.emplace_back(usuario.getUsuarioID());
  return todos;
}

[[maybe_unused]] const bool pasosDeUsuarios = registraPasosEnAmbos({{17, "17     ", true, &LoadUsuarios}});
[[maybe_unused]] const bool loginsRegistrados = registraLogins(&logins);

}  // namespace

void LoadUsuarios() {
  cargaMapaEnTransaccion(Usuarios, sqlf("SELECT * FROM spsusuario('%s');", todas),
                         "Error al cargar catalogo de usuarios.", TrazaCarga::No);
}

}  // namespace Catalogo
