#ifndef TESTS_HISTORIA_RELOJ_H
#define TESTS_HISTORIA_RELOJ_H

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

// The test cluster's clock (tests/historia/conreloj): noon of the day given
// (yyyy-mm-dd), running on from there, or the machine's with an empty day.
// The offset is written in place, eight bytes at once, where the running
// server has the file mapped, as pg_reloj_en writes it: a transaction begun
// after it reads the new day.
inline void relojEn(const std::string& dia) {
  const char* archivo = std::getenv("COOP_RELOJ");
  if (!archivo) throw std::runtime_error("COOP_RELOJ no indica el reloj del servidor de pruebas");
  int64_t desfase = 0;
  if (!dia.empty()) {
    std::tm mediodia{};
    mediodia.tm_year = std::stoi(dia.substr(0, 4)) - 1900;
    mediodia.tm_mon = std::stoi(dia.substr(5, 2)) - 1;
    mediodia.tm_mday = std::stoi(dia.substr(8, 2));
    mediodia.tm_hour = 12;
    mediodia.tm_isdst = -1;
    desfase = static_cast<int64_t>(std::mktime(&mediodia)) - static_cast<int64_t>(std::time(nullptr));
  }
  const int f = open(archivo, O_WRONLY);
  const bool escrito = f >= 0 && pwrite(f, &desfase, sizeof desfase, 0) == sizeof desfase;
  if (f >= 0) close(f);
  if (!escrito) throw std::runtime_error(std::string("no se pudo mover el reloj en ") + archivo);
}

#endif
