#include "shell/catalogo_usuarios.h"

#include "catalog/cargador.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cUsuario> Usuarios;

namespace {

[[maybe_unused]] const bool registrados = registraPasosEnAmbos({{17, "17     ", true, &LoadUsuarios}});

}  // namespace

void LoadUsuarios() {
  cargaMapaEnTransaccion(Usuarios, sqlf("SELECT * FROM spsusuario('%s');", todas),
                         "Error al cargar catalogo de usuarios.", TrazaCarga::No);
}

}  // namespace Catalogo
