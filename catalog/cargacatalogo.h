#ifndef CATALOG_CARGACATALOGO_H
#define CATALOG_CARGACATALOGO_H

#include <initializer_list>

#include "foundation/programa.h"

// The in-memory catalog is one namespace that each area extends from its own
// header with its containers, loaders and look-ups (`accounting/` the chart,
// `loans/` the loan types, ...). The login's full load is a table of steps
// per program that each area fills from its own file, so a new area adds a
// file and its rows, never an edit here.
namespace Catalogo {

// One step of the login's load: its number (steps run in rising number,
// whatever the order their areas registered them in), its progress text,
// whether a line end follows that text, and its loader (none for a text
// alone).
struct Paso {
  int numero;
  const char* progreso;
  bool finDeLinea;
  void (*carga)();
};

// Adds an area's rows to a program's step table (the tellers' program's when
// none is named). Each area calls it once per program, from the file that
// defines its containers, while the program starts:
//   [[maybe_unused]] const bool pasosDe<Area> = Catalogo::registraPasos({...});
// The two programs number and word their steps apart, and the
// administration client loads fewer tables.
bool registraPasos(Programa programa, std::initializer_list<Paso> pasos);
inline bool registraPasos(std::initializer_list<Paso> pasos) {
  return registraPasos(Programa::cordala, pasos);
}
// The same rows in both programs' tables.
bool registraPasosEnAmbos(std::initializer_list<Paso> pasos);

// The "all rows" argument of the select functions keyed by two characters.
inline constexpr char todas[] = "  ";

// Set once the full load ran; false makes the next Load run it again.
extern bool bLoad;
void setLoad(bool valor);

// Runs every step of the running program's table in order, each after its
// progress text, unless the catalog is loaded already.
void Load();

}  // namespace Catalogo

#endif
