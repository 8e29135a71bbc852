#include "support/traza.h"

#include <cstring>

TrazaSentencias::TrazaSentencias(PGconn* c) : conexion(c), archivo(std::tmpfile()) {
  PQtrace(conexion, archivo);
  PQsetTraceFlags(conexion, PQTRACE_SUPPRESS_TIMESTAMPS);
}

TrazaSentencias::~TrazaSentencias() {
  PQuntrace(conexion);
  std::fclose(archivo);
}

// A sent statement appears as: F <length> Query "<text>"
std::vector<std::string> TrazaSentencias::sentencias() const {
  std::fflush(archivo);
  std::rewind(archivo);
  std::vector<std::string> lista;
  char linea[8192];
  while (std::fgets(linea, sizeof linea, archivo)) {
    if (linea[0] != 'F') continue;
    const char* consulta = std::strstr(linea, "\tQuery\t \"");
    if (!consulta) continue;
    std::string texto(consulta + std::strlen("\tQuery\t \""));
    const size_t fin = texto.rfind('"');
    lista.push_back(texto.substr(0, fin));
  }
  std::fseek(archivo, 0, SEEK_END);
  return lista;
}
