#include "foundation/camposcsv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reports/lineacsv.h"
#include "support/carpeta.h"

namespace {

const char* const kNombre = "O\"Brien, Juan";

// What escribeCsv wrote for one line.
template <class... Valores>
std::string escrito(const char* formato, Valores... valores) {
  const CarpetaDeTrabajo carpeta;
  const std::string ruta = carpeta.ruta() + "/linea.csv";
  FILE* archivo = std::fopen(ruta.c_str(), "w");
  escribeCsv(archivo, formato, valores...);
  std::fclose(archivo);
  return carpeta.lee("linea.csv");
}

// The name with a quote and a comma reads back whole from every shape the
// reports give a text field (quoted, quoted and padded, quoted after a
// leading apostrophe, bare), and the numbers beside it keep their place.
TEST(EscribeCsvTest, UnNombreConComillaYComaSobreviveCadaForma) {
  struct Caso {
    std::string linea;
    std::vector<std::string> campos;
  };
  const Caso casos[] = {
      {escrito("\"%s\",%f,%li\n", kNombre, 1.5, 7L), {kNombre, "1.500000", "7"}},
      {escrito("\"%18s\",\"%-16s\",%5i\n", "0001", kNombre, 42),
       {"              0001", std::string(kNombre) + "   ", "   42"}},
      {escrito("\"'%s\",%.10s\n", kNombre, "2025-06-30xyz"), {std::string("'") + kNombre, "2025-06-30"}},
      {escrito("%s,%s,%.2f\n", kNombre, "AH", 3.0), {kNombre, "AH", "3.00"}},
      {escrito("%i,\"%s\",100%%\n", 1, ""), {"1", "", "100%"}},
  };
  for (const Caso& caso : casos) {
    ASSERT_EQ(caso.linea.back(), '\n');
    EXPECT_EQ(camposCsv(caso.linea.substr(0, caso.linea.size() - 1)), caso.campos) << caso.linea;
  }
}

}  // namespace
