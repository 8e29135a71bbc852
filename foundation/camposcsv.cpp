#include "foundation/camposcsv.h"

#include <cstdarg>
#include <cstring>
#include <string>

FXString csvEntreComillas(const char* valor) {
  FXString campo;
  for (const char* c = valor; *c; ++c) campo += *c == '"' ? FXString("\"\"") : FXString(c, 1);
  return campo;
}

FXString csvLibre(const char* valor) {
  if (!std::strpbrk(valor, "\",\r\n")) return valor;
  return "\"" + csvEntreComillas(valor) + "\"";
}

namespace {

// One conversion of the format, from its '%' to its conversion letter,
// applied to the next argument.
std::string convierte(const std::string& especificacion, va_list& argumentos) {
  const char letra = especificacion.back();
  const bool largo = especificacion.find('l') != std::string::npos;
  const bool muyLargo = especificacion.find("ll") != std::string::npos;
  char pieza[512];
  switch (letra) {
    case 's':
      std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, const char*));
      break;
    case 'f':
    case 'g':
    case 'e':
      std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, double));
      break;
    case 'c':
      std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, int));
      break;
    default:
      if (muyLargo)
        std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, long long));
      else if (largo)
        std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, long));
      else
        std::snprintf(pieza, sizeof pieza, especificacion.c_str(), va_arg(argumentos, int));
  }
  return pieza;
}

}  // namespace

void escribeCsv(FILE* archivo, const char* formato, ...) {
  va_list argumentos;
  va_start(argumentos, formato);
  std::string linea;
  bool entreComillas = false;
  for (const char* c = formato; *c; ++c) {
    if (*c != '%') {
      if (*c == '"') entreComillas = !entreComillas;
      linea += *c;
      continue;
    }
    if (c[1] == '%') {
      linea += '%';
      ++c;
      continue;
    }
    const char* fin = std::strpbrk(c + 1, "diuxfgecs");
    if (!fin) break;
    const std::string especificacion(c, static_cast<std::size_t>(fin - c + 1));
    const std::string pieza = convierte(especificacion, argumentos);
    if (*fin != 's')
      linea += pieza;
    else
      linea += (entreComillas ? csvEntreComillas(pieza.c_str()) : csvLibre(pieza.c_str())).text();
    c = fin;
  }
  va_end(argumentos);
  std::fputs(linea.c_str(), archivo);
}
