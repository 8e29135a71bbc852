/*
 * Builds the overdue-notices report in two shapes from one query: a laid-out page in reporte.txt
 * and a wider spreadsheet in reporte.csv. The constructor creates the member and date fields, the
 * look-up and calendar handlers receive them, and Genera reads them as the query's arguments. Each
 * server row then goes to the page writer as it is and to the spreadsheet writer as a list of
 * strings with one computed value added. Both writers pick values by column number, so a change in
 * the order of the server's columns affects both tables.
 */
#include "reports/wrptavisos.h"

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// The spreadsheet's own shape: every field quoted, amounts as the page
// shows them, the days overdue bare in five places and the total to pay
// worked out by the report, after the server's columns.
const int kTotalPago = 22;

// The fourth value of an entry is the index it reads from the row, which need not follow the
// sheet's order: "Vencidas" stands fifth but reads 14, and index 9 is not used.
const std::vector<ColumnaReporte> kHoja = {
    {"Socio", 0, Formato::Texto, 0, kComillas | kApostrofo},
    {"Nombre", 0, Formato::Texto, 1, kComillas},
    {"Telefono", 0, Formato::Texto, 2, kComillas},
    {"Tipo", 0, Formato::Texto, 3, kComillas},
    {"Vencidas", 0, Formato::Cantidad, 14, kComillas},
    {"Monto prestamo", 0, Formato::Dinero, 4, kComillas},
    {"Saldo Prestamo", 0, Formato::Dinero, 5, kComillas},
    {"Imp amort", 0, Formato::Dinero, 6, kComillas},
    {"Dias atraso", 0, Formato::Cantidad, 7, kSoloDatos, 5},
    {"Fecha Aviso", 0, Formato::Fecha, 8, kComillas},
    {"Capital Venc.", 0, Formato::Dinero, 10, kComillas},
    {"Interes", 0, Formato::Dinero, 11, kComillas},
    {"Moratorio", 0, Formato::Dinero, 12, kComillas},
    {"I.V.A", 0, Formato::Dinero, 13, kComillas},
    {"Total Pago", 0, Formato::Dinero, kTotalPago, kComillas},
    {"Ultimo Pago", 0, Formato::Fecha, 15, kComillas},
    {"domicilio", 0, Formato::Texto, 16, kComillas},
    {"Aval1", 0, Formato::Texto, 17, kComillas},
    {"DomAval1", 0, Formato::Texto, 18, kComillas},
    {"Aval2", 0, Formato::Texto, 19, kComillas},
    {"DomAval2", 0, Formato::Texto, 20, kComillas},
    {"TipoCredito", 0, Formato::Texto, 21, kComillas},
};

}  // namespace

// clang-format off
FXDEFMAP(RptAvisos_Window) RptAvisos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptAvisos_Window::ID_IMPRIME,      RptAvisos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptAvisos_Window::ID_CONSULTA,     RptAvisos_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptAvisos_Window::ID_SOCIOINICIAL, RptAvisos_Window::ID_SOCIOFINAL,
             RptAvisos_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptAvisos_Window::ID_FECHAINICIAL, RptAvisos_Window::ID_FECHAFINAL,
             RptAvisos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptAvisos_Window::ID_SENAL,        RptAvisos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAvisos_Window, DialogoReporte, RptAvisos_WindowMap, ARRAYNUMBER(RptAvisos_WindowMap))

RptAvisos_Window::RptAvisos_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Avisos") {
  // The addresses kept here are dereferenced by the handlers and Genera without a null check.
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

// The command names the file Genera writes, so both must change together; -l asks lpr to pass the
// file on without filtering.
long RptAvisos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptAvisos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

// One handler serves both look-up buttons through the mapped ID range. The two IDs must stay
// adjacent in the enum, since an ID placed between them would land here and be taken for the final
// member.
long RptAvisos_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

// Works like the member look-up: whatever is not ID_FECHAINICIAL in the mapped range fills the
// final date.
long RptAvisos_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// One line per notice; the amounts due are the server's, the total to pay
// their sum, the instalments due a count. The page is laid out from its
// columns; the spreadsheet keeps its own shape (amounts quoted as the page
// shows them, the total worked out here, a blank before each line end).
// The text file takes no printer prefix.
void RptAvisos_Window::Genera() {
  // The dates go first and the members second, the reverse of the order on screen; all four are
  // strings, so a swap would still compile.
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from rptavisos('%s','%s','%s','%s') order by amortvencidas,diasatraso;",
                 fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE AVISOS", "Tipo de Aviso y Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  // An empty string in a 42-wide field gives 42 blanks, which indent the date range.
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  // Of the four amounts in the total to pay, the page shows just capital (10) and interest (11).
  EscritorReporte pagina(
      {
          {"Socio", -18, Formato::Texto, 0, kApostrofo},
          {"Nombre", -40, Formato::Texto, 1},
          {"Vencidas", 8, Formato::Cantidad, 14, kEncabezadoIzquierda},
          {"D.Atraso", 9, Formato::Cantidad, 7, kEncabezadoIzquierda},
          {"Saldo", 12, Formato::Dinero, 5},
          {"Capital", 12, Formato::Dinero, 10},
          {"Interes", 12, Formato::Dinero, 11},
          {"Envio", 10, Formato::Fecha, 8},
      },
      reporte, txt.get(), "reporte.txt");
  // The page writer supplies its own headings, so it has to exist before this line, and the
  // heading lines are set before Begin.
  reporte.Enc4(pagina.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  EscritorReporte hoja(kHoja, csv.get(), "reporte.csv");
  hoja.finCsv(" ");
  hoja.encabezadosCsv();
  for (int i = 0; i < n; ++i) {
    pagina.fila(r, i);
    std::vector<std::string> valores = valoresDe(r, i);
    // Resizing to 22 leaves indexes 0 to 21, so the value pushed next lands at 22, where "Total
    // Pago" reads it, even if the server returns more or fewer columns.
    valores.resize(kTotalPago);
    // Capital, interest, late interest and tax: 100.00 + 12.50 + 3.00 + 1.92 gives 117.42.
    valores.push_back((monto(r, i, 10) + monto(r, i, 11) + monto(r, i, 12) + monto(r, i, 13)).sql());
    hoja.fila(valores);
  }
  // With no rows the loop is skipped, and the page still gets its closing rule.
  pagina.linea(kRaya);
  reporte.End(txt.get());
}
