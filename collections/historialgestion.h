#ifndef COLLECTIONS_HISTORIALGESTION_H
#define COLLECTIONS_HISTORIALGESTION_H

#include <string>
#include <vector>

#include "foundation/date.h"

// The history of the collection work, as the server merges it: one row per
// action, agreement, notice, legal record or note of the member.
struct FilaHistorial {
  std::string claveSocio;
  std::string nombre;
  std::string referencia;
  std::string fecha;  // yyyy-mm-dd, or empty
  std::string tipo;   // the label the collection window dispatches on
  std::string texto;  // the short text of the list
  std::string id;     // the record's id in its own table
  std::string accion;
  std::string resolucion;
};

// Of one loan, and of every loan of the member key given; in date order.
// Both follow the branch link.
std::vector<FilaHistorial> historialDePrestamo(long prestamoId);
std::vector<FilaHistorial> historialDeSocio(const char* claveSocio);

// Which dialog a row opens, by its label without trailing blanks.
enum class ClaseHistorial { Convenio, Aviso, Tablon, Gestion, CobroLegal };
ClaseHistorial claseDe(std::string etiqueta);

// Writes the history report "GESTION DE COBRANZA" to the file given: each
// row's date, label and whole action text, then its resolution, both in
// lines of 100 characters. Throws a message when the file cannot be
// written.
void escribeHistorial(const char* ruta, const std::vector<FilaHistorial>& filas, const date& hoy);

#endif
