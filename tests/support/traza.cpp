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

namespace {

bool empiezaCon(const std::string& texto, const char* prefijo) { return texto.rfind(prefijo, 0) == 0; }

void quitaPuntosDeGuardado(std::string& texto) {
  while ((empiezaCon(texto, "SAVEPOINT ") || empiezaCon(texto, "RELEASE SAVEPOINT ")) &&
         texto.find("; ") != std::string::npos)
    texto.erase(0, texto.find("; ") + 2);
}

}  // namespace

// A sent statement appears as: F <length> Query "<text>"
std::vector<std::string> TrazaSentencias::sentencias(PuntosDeGuardado puntos) const {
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
    texto.erase(fin);
    if (puntos == PuntosDeGuardado::Omitidos) quitaPuntosDeGuardado(texto);
    lista.push_back(texto);
  }
  std::fseek(archivo, 0, SEEK_END);
  return lista;
}
