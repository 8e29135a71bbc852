/*
 * Exports the server's list of loans, with the data of the member, the spouse and three further
 * persons, to reporte.csv; there is no page layout. Three things go by the same position from 0 to
 * 69: the heading names, the format chosen for each column and the values of a row. Genera makes
 * the headings, builds the columns over them, writes the heading line and then copies the rows one
 * by one.
 */
#include "reports/wrptavales.h"

#include <string>
#include <vector>

#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// Must equal the number of names below. One name too many does not compile, but a missing one
// leaves a null pointer at the end of the table, which encabezados would then add to a string.
constexpr int kCampos = 70;

// The order is that of the server's columns, since values are taken by position and not by name.
// From position 40 on come three blocks of ten with the same layout, so a field of the first block
// is found again 10 and 20 places later.
const char* const kNombres[kCampos] = {"nombrecaja",
                                       "sucid",
                                       "clavesocioint",
                                       "tiposocioid",
                                       "personajuridicaid",
                                       "rfc",
                                       "curp",
                                       "paterno",
                                       "materno",
                                       "nombre",
                                       "fecha_nacimiento",
                                       "sexo",
                                       "ocupacion",
                                       "teldomicilio",
                                       "calle",
                                       "numero_ext",
                                       "numero_int",
                                       "nombrecolonia",
                                       "codpostal",
                                       "comunidad",
                                       "nombreciudadmex",
                                       "nombreestadomex",
                                       "referenciaprestamo",
                                       "fecha_otorga",
                                       "montoprestamo",
                                       "desctipoprestamo",
                                       "descripcionedocredito",
                                       "fechaultimopago",
                                       "saldoprestamo",
                                       "abonosvencidos",
                                       "solicitudingresoid",
                                       "prestamoid",
                                       "nombreconyuge",
                                       "paternoconyugue",
                                       "maternoconyugue",
                                       "rfcconyugue",
                                       "curpconyuge",
                                       "edadconyugue",
                                       "fechanaciconyugue",
                                       "razonsocialconyugue",
                                       "nombre1",
                                       "paterno1",
                                       "materno1",
                                       "calle1",
                                       "numero_ext1",
                                       "numero_int1",
                                       "nombrecolonia1",
                                       "codpostal1",
                                       "curp1",
                                       "rfc1",
                                       "nombre2",
                                       "paterno2",
                                       "materno2",
                                       "calle2",
                                       "numero_ext2",
                                       "numero_int2",
                                       "nombrecolonia2",
                                       "codpostal2",
                                       "curp2",
                                       "rfc2",
                                       "nombre3",
                                       "paterno3",
                                       "materno3",
                                       "calle3",
                                       "numero_ext3",
                                       "numero_int3",
                                       "nombrecolonia3",
                                       "codpostal3",
                                       "curp3",
                                       "rfc3"};

// How each column is written: text as the server gives it, a date in ten
// characters, a whole number, an amount with six decimals; the member's key
// kept as text, so a spreadsheet keeps its leading zeros.
ColumnaReporte columnaDe(int col, const char* encabezado) {
  // The cases are positions in kNombres, counted from 0: 2 is clavesocioint, 10 is
  // fecha_nacimiento, 24 is montoprestamo. A name put in or taken out shifts those behind it, and
  // the cases must shift along. The postal codes of the three last blocks show the pattern: 47, 57
  // and 67.
  switch (col) {
    case 2:
      return {encabezado, 0, Formato::Texto, col, kApostrofo};
    case 10:
    case 23:
    case 27:
    case 38:
      return {encabezado, 0, Formato::Fecha, col, kSoloDatos, 10};
    case 18:
    case 29:
    case 30:
    case 31:
    case 47:
    case 57:
    case 67:
      return {encabezado, 0, Formato::Cantidad, col};
    case 24:
    case 28:
    case 37:
      return {encabezado, 0, Formato::Seis, col};
    // What has no case goes out as plain text, so a new column needs one only if it is a date, a
    // number or a key.
    default:
      return {encabezado, 0, Formato::Texto, col};
  }
}

// Every tenth field starts with a run of blanks, inside the field, so a
// text holding a comma still reads back whole.
constexpr int kSangriaEncabezado = 16;
// Differs from the indent of the headings, so in these fields the names and the values do not
// start at the same place.
constexpr int kSangriaDatos = 19;

// Each column gets a pointer into the caller's strings, so the vector passed in should outlive the
// columns and the writer made from them.
std::vector<ColumnaReporte> columnas(const std::vector<std::string>& encabezados) {
  std::vector<ColumnaReporte> todas;
  for (int col = 0; col < kCampos; ++col) {
    todas.push_back(columnaDe(col, encabezados[static_cast<size_t>(col)].c_str()));
    // The indent falls on positions 10, 20, 30, 40, 50 and 60; position 0 also divides by ten and
    // is left out by the first test. The same test stands in encabezados, and the two must agree.
    if (col > 0 && col % 10 == 0) todas.back().sangriaCsv = kSangriaDatos;
  }
  return todas;
}

// The blanks become part of the heading text itself, while the rows get theirs through sangriaCsv.
// Heading 10, for one, is 16 blanks followed by fecha_nacimiento, and heading 11 is plain sexo.
std::vector<std::string> encabezados() {
  std::vector<std::string> todos;
  for (int col = 0; col < kCampos; ++col)
    todos.push_back((col > 0 && col % 10 == 0 ? std::string(kSangriaEncabezado, ' ') : "") + kNombres[col]);
  return todos;
}

}  // namespace

// clang-format off
FXDEFMAP(RptAvales_Window) RptAvales_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_IMPRIME,    RptAvales_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_CONSULTA,   RptAvales_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_CALENDARIO, RptAvales_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptAvales_Window::ID_SENAL,      RptAvales_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAvales_Window, DialogoReporte, RptAvales_WindowMap, ARRAYNUMBER(RptAvales_WindowMap))

RptAvales_Window::RptAvales_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte Avales") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
}

long RptAvales_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  // The CSV itself goes to the printer, as this report writes no reporte.txt. With -l, lpr lets
  // control characters through instead of filtering them.
  imprime("lpr -l reporte.csv");
  getApp()->endWaitCursor();
  return 1;
}

long RptAvales_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  // The file is named because the result to show is the CSV; the name must match the one Genera
  // gives its writer.
  consulta("reporte.csv");
  return 1;
}

long RptAvales_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The export always covers what the server lists; the date is not read.
void RptAvales_Window::Genera() {
  // Kept in a local declared before the writer, so the heading pointers in the columns stay valid
  // until the last row is written. Passing the result of encabezados straight into columnas would
  // leave them pointing at strings already destroyed.
  const std::vector<std::string> nombres = encabezados();
  Archivo csv = abreCsv();
  EscritorReporte escritor(columnas(nombres), csv.get(), "reporte.csv");
  // Written before the query, so a list without rows still gives a file with its headings.
  escritor.encabezadosCsv(false);
  const Resultado r = Engine::Busca(sqlTrazada("SELECT * FROM scentralriesgo();"));
  // The columns read positions up to 69, so the server's function has to return at least 70
  // columns in the order of kNombres.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
}
