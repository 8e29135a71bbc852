/*
 * Carries pictures between local files and the server as hexadecimal text inside SQL statements.
 * Saving ends by reading the picture back through muestraImagen, so the file shown comes from what
 * the server holds and not from the file supplied.
 */
#include "members/imagen.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/hexadecimal.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

// Into a new file beside the destination, then renamed over it: a link
// planted at the fixed name is replaced, never followed.
void escribeArchivo(const char* destino, const std::string& bytes) {
  // The temporary name is in the destination's folder because rename cannot cross file systems;
  // mkstemp overwrites the six X characters in place.
  std::string plantilla = std::string(destino) + ".XXXXXX";
  const int fd = mkstemp(plantilla.data());
  if (fd < 0) throw ErrorTexto(std::string("No se puede escribir archivo: ") + destino);
  // A short write counts as a failure, so a truncated picture never replaces the old file.
  const bool escrito = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  if (!escrito || std::rename(plantilla.c_str(), destino) != 0) {
    std::remove(plantilla.c_str());
    throw ErrorTexto(std::string("No se puede escribir archivo: ") + destino);
  }
}

}  // namespace

std::string rutaImagen(const char* tabla) {
  const char* carpeta = std::getenv("TMPDIR");
  return std::string(carpeta && *carpeta ? carpeta : "/tmp") + "/" + tabla + ".jpg";
}

void guardaImagen(const char* tabla, long solicitudIngresoId, const char* archivo) {
  std::ifstream entrada(archivo ? archivo : "", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  // An empty file is refused before anything is sent, so it cannot replace a stored picture.
  if (!entrada.is_open() || bytes.empty())
    throw ErrorTexto(std::string("No se puede abrir archivo: ") + (archivo ? archivo : ""));
  ejecutaEscritura(
      sqlf("select guardaimagen('%s',%li,'%s');", tabla, solicitudIngresoId, aHexadecimal(bytes)));
  muestraImagen(tabla, solicitudIngresoId);
}

void muestraImagen(const char* tabla, long solicitudIngresoId) {
  const Resultado fila = Engine::Busca(sqlf("select leeimagen('%s',%li);", tabla, solicitudIngresoId));
  if (fila.filas() == 0) return;
  const bool hay = !PQgetisnull(res, 0, 0);
  const std::string bytes = hay ? deHexadecimal(PQgetvalue(res, 0, 0)) : std::string();
  if (hay) {
    trazaf("exportando %s", tabla);
    escribeArchivo(rutaImagen(tabla).c_str(), bytes);
  }
}
