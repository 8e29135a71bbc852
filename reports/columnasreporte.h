#ifndef REPORTS_COLUMNASREPORTE_H
#define REPORTS_COLUMNASREPORTE_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/reporte.h"

// How a column's value is shown.
enum class Formato {
  Texto,     // as the server gives it
  Fecha,     // a server date (yyyy-mm-dd) as dd/mm/yyyy
  Dinero,    // an amount: "1,234.56" on the page
  Cantidad,  // a whole number: a count is never shown as money
  Tasa,      // a rate with two decimals
  Folio,     // a whole number with zeros before it to the column's width
  Seis,      // an amount with six decimals and no separators, as the older listings print it
  Cuatro,    // an indicator with four decimals and no separators, a blank when there is none
};

// What a column is besides its format, combined with |.
enum OpcionColumna : unsigned {
  kSoloDatos = 0,
  kTotaliza = 1,              // summed, in cents, into the totals line
  kComillas = 2,              // written between quotes in the CSV
  kApostrofo = 4,             // the CSV text starts with ', so a spreadsheet keeps it as text
  kSoloCsv = 8,               // in the CSV, not on the page
  kSoloPagina = 16,           // on the page, not in the CSV
  kEncabezadoIzquierda = 32,  // the heading aligned left over values aligned right
  kEtiquetaTotales = 64,      // the totals lines' label goes in this column alone
  kSinRelleno = 128,          // on the page not padded, text still cut to the width (width 0: as it comes)
  kDosDecimales = 256,        // an amount bare in the CSV with two decimals, not six
};

// One column of a report: its heading, its width on the page (negative:
// aligned left, as printf takes it; text is cut to it, a number, an amount
// or a longer heading is not), its format, the result column it shows (-1: none, a blank), its
// options, the width its text is padded to in the CSV (0: not padded;
// never cut there), the blanks before it on the page and the blanks its
// CSV value starts with, inside the field.
struct ColumnaReporte {
  const char* encabezado;
  int ancho;
  Formato formato;
  int fuente;
  unsigned opciones = kSoloDatos;
  int anchoCsv = 0;
  int espacio = 1;
  int sangriaCsv = 0;
};

// A result row's values as the server gives them, for a row kept in memory
// that adds values worked out by the report after them.
std::vector<std::string> valoresDe(const Resultado& r, int fila);

// Lays out a report from its columns: the page lines (through `Reporte`,
// which pages them, into the text file the preview shows) and the CSV
// lines, each text escaped for the CSV. Totals are summed as money in
// cents. Every line is checked once written: a failed write throws, naming
// the file, and nothing is announced as done.
class EscritorReporte {
public:
  EscritorReporte(std::vector<ColumnaReporte> columnas, Reporte& reporte, FILE* texto, const char* rutaTexto,
                  FILE* csv = nullptr, const char* rutaCsv = "");
  // A report whose only file is its CSV.
  EscritorReporte(std::vector<ColumnaReporte> columnas, FILE* csv, const char* rutaCsv);

  // The column headings as one page line, for a heading line of `Reporte`,
  // with no blanks at its end.
  std::string encabezados() const;
  // The headings as the CSV's first line, each between quotes or bare.
  void encabezadosCsv(bool entreComillas = true);
  // One row of the result, on the page and (unless told not to: a totals
  // row of the server's) in the CSV, added to the totals.
  void fila(const Resultado& r, int i, bool alCsv = true);
  // The same from a row kept in memory: `crudos` holds its values as the
  // server gives them, by the result column the columns name.
  void fila(const std::vector<std::string>& crudos, bool alCsv = true);
  // The page line of a row kept in memory, as `fila` lays it out, written
  // nowhere and added to no total: for a listing also drawn on a printer.
  std::string lineaDe(const std::vector<std::string>& crudos) const;
  // A free line on the page.
  void linea(const std::string& texto);
  // A fixed line of the CSV, such as a heading line of its own shape.
  void lineaCsv(const std::string& linea);
  // What ends each CSV line from now on before its line feed, where a
  // file was always written with a blank there.
  void finCsv(const char* fin) { this->fin = fin; }
  // The totals line: the label across the columns before the first
  // totalled one (or in the column marked for it, the others blank),
  // aligned left or right, the totals under their columns.
  // In the CSV too when asked. The totals start again from zero.
  void totales(const char* etiqueta, bool izquierda = false, bool enCsv = false);
  // The same line with the totals of every row since the start (or the
  // last grand total): a grand total under group totals. Both start again.
  void totalGeneral(const char* etiqueta, bool izquierda = false, bool enCsv = false);
  // The totals line with the totals the server worked out, in its row i:
  // each totalled column's value from that row. The totals start again.
  void totalesDe(const Resultado& r, int i, const char* etiqueta, bool izquierda = false, bool enCsv = false);

private:
  void filaDe(const std::function<const char*(int)>& valor, bool alCsv);
  std::string paginaDe(const std::function<const char*(int)>& valor) const;
  std::string celdaPagina(const ColumnaReporte& c, const std::string& valor) const;
  std::string celdaCsv(const ColumnaReporte& c, const std::string& valor) const;
  std::string valorPagina(const ColumnaReporte& c, const char* crudo) const;
  void lineaTotales(const std::vector<Dinero>& montos, const char* etiqueta, bool izquierda, bool alCsv);
  void lineaTotalesEnColumna(const std::vector<Dinero>& montos, const char* etiqueta, bool izquierda,
                             bool alCsv);
  void revisa(FILE* f, const char* ruta) const;

  std::vector<ColumnaReporte> columnas;
  std::vector<Dinero> sumas;      // of the rows since the last totals line
  std::vector<Dinero> generales;  // of the rows since the start
  Reporte* reporte;
  FILE* texto;
  const char* rutaTexto;
  FILE* csv;
  const char* rutaCsv;
  const char* fin = "";
};

#endif
