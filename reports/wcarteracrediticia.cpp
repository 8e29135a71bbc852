/*
 * Writes the credit portfolio to reporte.csv as one line per loan and a totals line. The
 * constructor lays out the date and the branch option, the buttons hand over to the base dialog's
 * imprime and consulta, and Genera does the writing. Genera checks the date, queries the server,
 * opens the file and then passes each row to one of two writers. Both writers share the open file
 * and take their layout from kCampos, the totals through camposTotales, so a change to that table
 * moves both kinds of line.
 */
#include "reports/wcarteracrediticia.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/date.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// The file's fields in their order, each with its heading and the column
// of the server's row (carteracrediticia) it writes: the row's columns
// in the same order, then the two the file fills with constants.
enum { kRegimen = 33, kBlanco = 34 };
// The fourth value is an index into the row's values, not the position in this table. Positions 0
// to 22 read columns 1 to 23, position 23 reads the added value at kRegimen, and positions 24 to
// 32 read the columns of the same number. The last four fields share the one blank at kBlanco.
// Column 0, the row's mark, has no field.
const std::vector<ColumnaReporte> kCampos = {
    {"Nombre del Acreditado", 0, Formato::Texto, 1, kComillas},
    {"Numero de Socio", 0, Formato::Texto, 2, kComillas | kApostrofo, 15},
    {"No. de Contrato", 0, Formato::Texto, 3, kComillas | kApostrofo, 18},
    {"Tipo de Credito", 0, Formato::Texto, 4, kComillas},
    {"Condiciones de pago", 0, Formato::Texto, 5, kComillas},
    {"Fecha de Otorgamiento", 0, Formato::Fecha, 6},
    {"Monto Original", 0, Formato::Dinero, 7},
    {"Fecha de Vencimiento", 0, Formato::Fecha, 8},
    {"Tasa ordinaria nominal anual", 0, Formato::Tasa, 9},
    {"Tasa Moratoria nominal anual", 0, Formato::Tasa, 10},
    {"No de Pagos Programados", 0, Formato::Cantidad, 11, kSoloDatos, 4},
    {"Frecuencia", 0, Formato::Cantidad, 12, kSoloDatos, 4},
    {"Dias de mora", 0, Formato::Cantidad, 13, kSoloDatos, 4},
    {"Capital vigente", 0, Formato::Dinero, 14},
    {"Capital vencido", 0, Formato::Dinero, 15},
    {"Intereses devengados no cobrados vigente", 0, Formato::Dinero, 16},
    {"Intereses devengados no cobrados vencido", 0, Formato::Dinero, 17},
    {"Intereses devengados no cobrados Cuentas_orden", 0, Formato::Dinero, 18},
    {"Saldo Promedio", 0, Formato::Dinero, 19},
    {"Interes del Mes", 0, Formato::Dinero, 20},
    {"Rva. Preventiva asociada al prestamo", 0, Formato::Dinero, 21},
    {"Rva. 100 o/o intereses trasp. vencidos", 0, Formato::Dinero, 22},
    {"CREDITO REDESCONTADO? RD ó NO", 0, Formato::Texto, 23, kComillas},
    {"CREDITO REGIMEN TRANSITORIO? T ó N", 0, Formato::Texto, kRegimen, kComillas},
    {"Fecha UltimoPago de Capital", 0, Formato::Fecha, 24},
    {"Fecha Ultimo Pago de Interes", 0, Formato::Fecha, 25},
    {"Monto Ultimo Pago Capital", 0, Formato::Dinero, 26},
    {"Monto ult. pago Interes", 0, Formato::Dinero, 27},
    {"Vigente o vencido", 0, Formato::Texto, 28, kComillas},
    {"Renovado reestructurado o normal", 0, Formato::Texto, 29, kComillas},
    {"Num. de reestructuras", 0, Formato::Cantidad, 30, kSoloDatos, 4},
    {"Garantias tipo", 0, Formato::Texto, 31, kComillas},
    {"Valor Garantias", 0, Formato::Dinero, 32},
    {"Formalizado (S/N)", 0, Formato::Texto, kBlanco, kComillas},
    {"Libre de Gravamenes", 0, Formato::Texto, kBlanco, kComillas},
    {"Asegurada ", 0, Formato::Texto, kBlanco, kComillas},
    {"Avaluo Bancario o sofol actualizado", 0, Formato::Texto, kBlanco, kComillas},
};

// The totals line: the server's sums under their fields (the amounts and
// the two rates), the others empty, up to the guarantees' value.
std::vector<ColumnaReporte> camposTotales() {
  // Starts with 33 empty fields, where a source of -1 stands for no column, so each sum placed
  // below falls under the heading of the same position. The four blank fields after the
  // guarantees' value are left off.
  std::vector<ColumnaReporte> campos(33, {"", 0, Formato::Texto, -1});
  // These are positions in kCampos, not server columns: 6 is the original amount, read from column
  // 7, while 26 reads column 26 because the kRegimen field stands between them. A field inserted
  // in kCampos shifts these numbers, and the 8 and 9 below if it comes before them.
  for (int campo : {6, 13, 14, 15, 16, 17, 19, 20, 21, 26, 27, 32}) {
    campos[campo] = kCampos[campo];
    campos[campo].encabezado = "";
  }
  for (int campo : {8, 9}) campos[campo] = {"", 0, Formato::Tasa, kCampos[campo].fuente};
  return campos;
}

}  // namespace

// clang-format off
FXDEFMAP(CarteraCrediticia_Window) CarteraCrediticia_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_IMPRIME,    CarteraCrediticia_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_CONSULTA,   CarteraCrediticia_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_CALENDARIO, CarteraCrediticia_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  CarteraCrediticia_Window::ID_OPCION,     CarteraCrediticia_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CarteraCrediticia_Window, DialogoReporte, CarteraCrediticia_WindowMap,
            ARRAYNUMBER(CarteraCrediticia_WindowMap))

CarteraCrediticia_Window::CarteraCrediticia_Window(FXWindow* owner)
    : DialogoReporte(owner, "Cartera Crediticia") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long CarteraCrediticia_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  imprime("lpr -l reporte.csv");
  getApp()->endWaitCursor();
  return 1;
}

long CarteraCrediticia_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta("reporte.csv");
  return 1;
}

long CarteraCrediticia_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server gives each loan's row, its reserves scaled to the reserve
// account, and the totals row last (carteracrediticia); the file only lays
// them out. The date is checked first, so a wrong one asks nothing.
void CarteraCrediticia_Window::Genera() {
  const FXString& texto = campoFecha->valor;
  const int dia = FXIntVal(texto.section('/', 0)), mes = FXIntVal(texto.section('/', 1)),
            anio = FXIntVal(texto.section('/', 2));
  // A missing part reads as 0: "05/2024" gives day 5, month 2024 and year 0, so it is refused
  // here, before the query and before the file is opened.
  if (anio < 1 || !date(dia, mes, anio).valid())
    throw ErrorTexto("Debe capturar una fecha válida (dd/mm/aaaa) para la cartera crediticia.");
  const Resultado r = Engine::Busca(sqlTrazada("select * from carteracrediticia('%s', %s);", texto.text(),
                                               consolidado->getCheck() ? "true" : "false"));
  // Opened once the query has answered, so a query that throws does not touch the file.
  Archivo csv = abreCsv();
  EscritorReporte hoja(kCampos, csv.get(), "reporte.csv");
  hoja.encabezadosCsv();
  // A second writer on the same file, so the totals land where their row comes in the answer. It
  // writes no headings, as hoja has already put them.
  EscritorReporte totales(camposTotales(), csv.get(), "reporte.csv");
  for (int i = 0; i < r.filas(); ++i) {
    // Column 0 tells the kind of row: "t" is the totals row, written straight from the result. A
    // row with another mark is laid out as a loan.
    if (std::strcmp(columna(r, i, 0), "t") == 0) {
      totales.fila(r, i);
      continue;
    }
    std::vector<std::string> campos = valoresDe(r, i);
    // Makes room for indexes 33 and 34, which are set below and read through kCampos. A row of 33
    // columns ends at index 32, so without this the two assignments would write past the end.
    campos.resize(kBlanco + 1);
    campos[kRegimen] = "N";
    campos[kBlanco] = " ";
    hoja.fila(campos);
  }
  std::puts("Termina generacion correctamente");
}
