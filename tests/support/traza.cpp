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

bool esPuntoDeGuardado(const std::string& texto) {
  return empiezaCon(texto, "SAVEPOINT ") || empiezaCon(texto, "RELEASE SAVEPOINT ");
}

void quitaPuntosDeGuardado(std::string& texto) {
  while (esPuntoDeGuardado(texto) && texto.find("; ") != std::string::npos)
    texto.erase(0, texto.find("; ") + 2);
}

// The quoted text that follows `marca` on a trace line, up to its last quote.
bool textoTras(const char* linea, const char* marca, std::string& texto) {
  const char* inicio = std::strstr(linea, marca);
  if (!inicio) return false;
  texto = inicio + std::strlen(marca);
  texto.erase(texto.rfind('"'));
  return true;
}

// The name of the prepared statement a Bind line runs: F <length> Bind ""
// "<name>" ..., empty for an unnamed one.
std::string preparadaQueCorre(const char* linea) {
  const char* marca = "\tBind\t \"\" \"";
  const char* inicio = std::strstr(linea, marca);
  if (!inicio) return {};
  inicio += std::strlen(marca);
  return std::string(inicio, std::strcspn(inicio, "\""));
}

}  // namespace

// A statement sent alone appears as: F <length> Query "<text>", where a
// transaction's BEGIN and the savepoints travel in front of the text; one
// sent in a pipeline as: F <length> Parse "" "<text>" 0, the BEGIN and each
// savepoint a message of their own. Either way a BEGIN is listed on its own
// and the savepoints in front of the statement they precede. A prepared
// statement is listed as EXECUTE <name> each time it runs; its preparation
// (a Parse with its name) is not a statement run.
std::vector<std::string> TrazaSentencias::sentencias(PuntosDeGuardado puntos) const {
  std::fflush(archivo);
  std::rewind(archivo);
  std::vector<std::string> lista;
  std::string puntosPendientes;
  char linea[8192];
  while (std::fgets(linea, sizeof linea, archivo)) {
    if (linea[0] != 'F') continue;
    std::string texto;
    const std::string preparada = preparadaQueCorre(linea);
    if (!preparada.empty()) {
      lista.push_back(puntosPendientes + "EXECUTE " + preparada);
      puntosPendientes.clear();
      if (puntos == PuntosDeGuardado::Omitidos) quitaPuntosDeGuardado(lista.back());
      continue;
    }
    if (textoTras(linea, "\tParse\t \"\" \"", texto)) {
      if (esPuntoDeGuardado(texto)) {
        puntosPendientes += texto + " ";
        continue;
      }
      texto = puntosPendientes + texto;
      puntosPendientes.clear();
    } else if (!textoTras(linea, "\tQuery\t \"", texto)) {
      continue;
    }
    if (empiezaCon(texto, "BEGIN; ")) {
      lista.emplace_back("BEGIN;");
      texto.erase(0, std::strlen("BEGIN; "));
    }
    if (puntos == PuntosDeGuardado::Omitidos) quitaPuntosDeGuardado(texto);
    lista.push_back(texto);
  }
  std::fseek(archivo, 0, SEEK_END);
  return lista;
}

// A pipeline ends with its Sync: F <length> Sync.
int TrazaSentencias::viajes() const {
  std::fflush(archivo);
  std::rewind(archivo);
  int cuantos = 0;
  char linea[8192];
  while (std::fgets(linea, sizeof linea, archivo))
    if (linea[0] == 'F' && (std::strstr(linea, "\tQuery\t") || std::strstr(linea, "\tSync"))) ++cuantos;
  std::fseek(archivo, 0, SEEK_END);
  return cuantos;
}
