#ifndef TESTS_SUPPORT_CARPETA_H
#define TESTS_SUPPORT_CARPETA_H

#include <cstddef>
#include <string>

// A folder of the test's own, made the working directory while it lives:
// the programs write their report files there, and the stand-in spooler and
// browser (tests/support/bin) log what they are handed into its "bitacora".
// Removed, and the working directory left, on destruction.
class CarpetaDeTrabajo {
public:
  CarpetaDeTrabajo();
  ~CarpetaDeTrabajo();
  CarpetaDeTrabajo(const CarpetaDeTrabajo&) = delete;
  CarpetaDeTrabajo& operator=(const CarpetaDeTrabajo&) = delete;

  const std::string& ruta() const { return dir; }
  // A file of the folder, whole; empty when there is none.
  std::string lee(const std::string& archivo) const;
  // The stand-ins' log once it holds `lineas` lines: they run in the
  // background, so it waits a little for them.
  std::string bitacora(std::size_t lineas = 1) const;
  // The same lines sorted: stand-ins launched one after another still log in
  // whichever order they happen to run.
  std::string bitacoraOrdenada(std::size_t lineas) const;

private:
  std::string dir;
};

#endif
