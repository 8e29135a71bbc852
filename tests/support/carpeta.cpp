/*
 * Working directory and STANDIN_LOG belong to the whole process, so only one of these objects can
 * be alive at a time; the readers use the full path kept in `dir`.
 */
#include "support/carpeta.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

CarpetaDeTrabajo::CarpetaDeTrabajo() {
  char plantilla[] = "/tmp/coop-prueba-XXXXXX";
  // mkdtemp writes the final name over the X's, hence a writable array.
  if (mkdtemp(plantilla) == nullptr || chdir(plantilla) != 0)
    throw std::runtime_error("no se pudo preparar la carpeta de la prueba");
  dir = plantilla;
  setenv("STANDIN_LOG", (dir + "/bitacora").c_str(), 1);
}

CarpetaDeTrabajo::~CarpetaDeTrabajo() {
  unsetenv("STANDIN_LOG");
  if (chdir("/") == 0) std::system(("rm -rf " + dir).c_str());
}

std::string CarpetaDeTrabajo::lee(const std::string& archivo) const {
  std::ifstream entrada(dir + "/" + archivo, std::ios::binary);
  std::stringstream todo;
  todo << entrada.rdbuf();
  return todo.str();
}

std::string CarpetaDeTrabajo::bitacora(std::size_t lineas) const {
  std::string escrito;
  // Up to 100 reads 50 ms apart, about five seconds; then whatever was logged is returned, even if
  // short. Counting newlines leaves out a half-written last line.
  for (int i = 0; i < 100; ++i, usleep(50000)) {
    escrito = lee("bitacora");
    if (static_cast<std::size_t>(std::count(escrito.begin(), escrito.end(), '\n')) >= lineas) break;
  }
  return escrito;
}

std::string CarpetaDeTrabajo::bitacoraOrdenada(std::size_t lineas) const {
  std::istringstream escrito(bitacora(lineas));
  std::vector<std::string> leidas;
  for (std::string linea; std::getline(escrito, linea);) leidas.push_back(linea);
  std::sort(leidas.begin(), leidas.end());
  std::string ordenadas;
  for (const std::string& linea : leidas) ordenadas += linea + "\n";
  return ordenadas;
}
