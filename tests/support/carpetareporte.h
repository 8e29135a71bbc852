#ifndef TESTS_SUPPORT_CARPETAREPORTE_H
#define TESTS_SUPPORT_CARPETAREPORTE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// A folder of the test's own, the working directory while it lives: the
// windows write their report files there, and the stand-in outside programs
// log what they are handed into its "bitacora". Removed at the end.
class CarpetaDeReporte {
public:
  CarpetaDeReporte() {
    char plantilla[] = "/tmp/coop-reporte-XXXXXX";
    if (!mkdtemp(plantilla)) {
      ADD_FAILURE() << "no se pudo crear la carpeta del reporte";
      return;
    }
    dir = plantilla;
    EXPECT_EQ(chdir(dir.c_str()), 0);
    setenv("STANDIN_LOG", (dir + "/bitacora").c_str(), 1);
  }
  ~CarpetaDeReporte() {
    unsetenv("STANDIN_LOG");
    if (dir.empty()) return;
    EXPECT_EQ(chdir("/"), 0);
    std::system(("rm -rf " + dir).c_str());
  }
  CarpetaDeReporte(const CarpetaDeReporte&) = delete;
  CarpetaDeReporte& operator=(const CarpetaDeReporte&) = delete;

  static std::string lee(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    std::stringstream todo;
    todo << archivo.rdbuf();
    return todo.str();
  }
  // What the stand-ins were handed, waiting for them to start.
  std::string bitacora() const {
    std::string leido;
    for (int i = 0; i < 100 && leido.empty(); ++i, usleep(50000)) leido = lee(dir + "/bitacora");
    return leido;
  }

  std::string dir;
};

#endif
