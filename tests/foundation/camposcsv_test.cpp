#include "foundation/camposcsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/lineacsv.h"

namespace {

const char* const kNombre = "O\"Brien, Juan";

// The name with a quote and a comma reads back whole from every shape the
// reports give a text field (quoted, quoted and padded, quoted after a
// leading apostrophe, bare), and the fields beside it keep their place.
TEST(CamposCsvTest, UnNombreConComillaYComaSobreviveCadaForma) {
  const std::string nombre = kNombre;
  const auto entre = [](const std::string& valor) {
    return "\"" + std::string(csvEntreComillas(valor.c_str()).text()) + "\"";
  };
  const auto libre = [](const std::string& valor) { return std::string(csvLibre(valor.c_str()).text()); };
  struct Caso {
    std::string linea;
    std::vector<std::string> campos;
  };
  const Caso casos[] = {
      {entre(nombre) + ",1.500000,7", {nombre, "1.500000", "7"}},
      {entre("    0001") + "," + entre(nombre + "   "), {"    0001", nombre + "   "}},
      {entre("'" + nombre) + ",2025-06-30", {"'" + nombre, "2025-06-30"}},
      {libre(nombre) + "," + libre("AH") + ",3.00", {nombre, "AH", "3.00"}},
      {libre("dijo \"sí\"") + "," + libre("") + "," + libre("línea\notra"),
       {"dijo \"sí\"", "", "línea\notra"}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(camposCsv(caso.linea), caso.campos) << caso.linea;
}

}  // namespace
