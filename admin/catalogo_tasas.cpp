#include "admin/catalogo_tasas.h"

#include "catalog/cargador.h"

namespace Catalogo {

std::map<int, cTipoTasaInteres> TipoTasaInteres;
std::map<int, cTasaInteres> TasaInteres;

namespace {

// At login no rate window is open: both maps start empty, and the windows
// fill them when they open.
void vaciaTiposTasa() { TipoTasaInteres.clear(); }
void vaciaTasas() { TasaInteres.clear(); }

// clang-format off
[[maybe_unused]] const bool pasosDeTasas = registraPasos(Programa::admin, {
    {36, "36       ", false, &vaciaTiposTasa},
    {37, "37      ", false, &vaciaTasas},
    {38, "38      ", false, nullptr},
});
// clang-format on

}  // namespace

void LoadTipoTasa(const std::string& sentencia) {
  cargaMapaEnTransaccion(TipoTasaInteres, sentencia, "Error al cargar catalogo de tipo tasas.",
                         TrazaCarga::No, conn);
}

void LoadTasas(const std::string& sentencia) {
  cargaMapaEnTransaccion(TasaInteres, sentencia, "Error al cargar catalogo de tasas.", TrazaCarga::Si, conn);
}

}  // namespace Catalogo
