#ifndef IMPORT_LECTURA_H
#define IMPORT_LECTURA_H

#include <string>
#include <vector>

#include "foundation/dinero.h"

// The five kinds of file the import window takes, by their place in its
// format list.
enum class Formato {
  Ninguno = -1,
  CreditoPalabra,
  MovimientosCaja,
  SolicitudesGrupales,
  PagosReferenciados,
  ListasNegras
};

// Formats the program reads itself, line by line; the other two go to the
// server whole, by COPY.
bool seLeePorLineas(Formato formato);

// One line of a file the program reads, split into the format's fields
// (as many as the format has: a field the line does not reach is empty).
struct LineaLeida {
  int numero;
  std::vector<std::string> campos;
  // The empty line a final line feed leaves: shown, never posted.
  bool final;
};

// A file read on the workstation. Nothing of it may be staged or posted
// while `errores` holds a line.
struct ArchivoLeido {
  std::vector<LineaLeida> lineas;
  // For the formats the server reads: the text as it goes to COPY.
  std::string contenido;
  // "Línea N: reason", in file order.
  std::vector<std::string> errores;
};

// Reads the file of that format: texts not in UTF-8 are taken as
// ISO-8859-1. Throws when it cannot be opened.
ArchivoLeido leeArchivoImportado(const std::string& ruta, Formato formato);
// The same for a text already in memory.
ArchivoLeido leeTextoImportado(const std::string& texto, Formato formato);

// The fields of a line: comma-separated, no quoting, no trimming; the last
// field of a credit-on-your-word line takes the rest of the line, commas
// included. A line with more fields than its format is refused by the
// reading, so what follows the last field is never posted.
std::vector<std::string> separaCampos(const std::string& linea, Formato formato);

// An amount of a file (surrounding blanks allowed, at most two decimals);
// false when the text is not one. Fields are split at commas, so a comma
// inside an amount can never reach here.
bool leeImporte(const std::string& texto, Dinero& importe);
// A date of a file, dd/mm/yyyy or yyyy-mm-dd, as yyyy-mm-dd; false when the
// text is not a date of the calendar.
bool leeFecha(const std::string& texto, std::string& iso);

// How a format lays out its fields; -1 where it has no such field.
struct Disposicion {
  int campos;
  char separador;
  // The last field takes the rest of the line, commas included.
  bool restoEnUltimo;
  // The amount every line must carry, and one that may be left empty.
  int importe;
  int importeOpcional;
  int fecha;
  // A whole number the line must carry.
  int entero;
  // The posting stops at the first row whose first field is empty, so a
  // line without one would silently end the file there.
  bool exigePrimero;
  // The bank's own reference: one payment, so no two lines may share it.
  int referenciaUnica;
};
const Disposicion& disposicionDe(Formato formato);
// A cash movement line as the server's posting of a file takes it:
// "line number,key,type,concept,yyyy-mm-dd,amount", the amount exact.
std::string movimientoParaServidor(const LineaLeida& linea);
// A referenced payment line the same way: "line number,loan reference,key,
// amount,yyyy-mm-dd,bank reference,charges,operation".
std::string pagoParaServidor(const LineaLeida& linea);
// Faults listed one a line for a message box, at most twenty of them.
std::string listaRenglones(const std::vector<std::string>& errores);

#endif
