/*
 * Writes one CSV line per loan at a cut-off date and nothing else, so printing and consulting both
 * name that file. `Genera` picks the branch or the consolidated function, then copies the result
 * row by row through one column table.
 */
#include "reports/wrptresumencreditos.h"

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptResumenCreditos_Window) RptResumenCreditos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptResumenCreditos_Window::ID_IMPRIME,     RptResumenCreditos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptResumenCreditos_Window::ID_CONSULTA,    RptResumenCreditos_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptResumenCreditos_Window::ID_CALENDARIO,  RptResumenCreditos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptResumenCreditos_Window::ID_CONSOLIDADO, RptResumenCreditos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptResumenCreditos_Window, DialogoReporte, RptResumenCreditos_WindowMap,
            ARRAYNUMBER(RptResumenCreditos_WindowMap))

RptResumenCreditos_Window::RptResumenCreditos_Window(FXWindow* owner)
    : DialogoReporte(owner, "Resumen de Créditos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  fechaCorte = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

// The file is the report: it goes to the printer as the other CSV-only
// report's does.
long RptResumenCreditos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // The `-l` option has lpr pass the file on without laying it out in pages.
  imprime("lpr -l reporte.csv");
  return 1;
}

long RptResumenCreditos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  // The file is named because no text page is written here, unlike in the dialogs that call
  // `consulta` without an argument.
  consulta("reporte.csv");
  return 1;
}

long RptResumenCreditos_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

void RptResumenCreditos_Window::Genera() {
  // The consolidated function takes the date alone; the other also takes the login branch, cut to
  // four characters. One column table reads either result, so both functions must return the same
  // columns in the same order.
  const Resultado r = Engine::Busca(
      consolidado->getCheck()
          ? sqlTrazada("select * from spsresumenprestamosc('%.10s');", fechaCorte->valor)
          : sqlTrazada("select * from spsresumenprestamos('%.10s','%.4s');", fechaCorte->valor, gsucid));
  Archivo csv = abreCsv();
  // The writer gets only the CSV file and no page report. The table follows the server's columns 0
  // to 18 without a gap, so a column inserted in the server's functions shifts the numbers after
  // it.
  EscritorReporte escritor(
      {
          {"sucursal", 0, Formato::Texto, 0, kSoloDatos, 4},
          {"finalidad", 0, Formato::Texto, 1, kComillas, -30},
          {"referencia", 0, Formato::Texto, 2, kComillas, -18},
          {"clavesocio", 0, Formato::Texto, 3, kComillas | kApostrofo, -15},
          {"nombre", 0, Formato::Texto, 4, kComillas, -82},
          {"fechacierre", 0, Formato::Texto, 5},
          {"cap.vigente", 0, Formato::Dinero, 6},
          {"cap.venc.", 0, Formato::Dinero, 7},
          {"interes vig.", 0, Formato::Dinero, 8},
          {"interes venc.", 0, Formato::Dinero, 9},
          {"monto", 0, Formato::Dinero, 10},
          {"tasa", 0, Formato::Tasa, 11},
          {"amortizaciones", 0, Formato::Cantidad, 12},
          {"otorgamiento", 0, Formato::Texto, 13},
          {"vencimiento", 0, Formato::Texto, 14},
          {"ult.abo.", 0, Formato::Texto, 15},
          {"reciprocidad", 0, Formato::Dinero, 16},
          {"dias mora.", 0, Formato::Cantidad, 17},
          {"dias por vencer", 0, Formato::Cantidad, 18},
      },
      csv.get(), "reporte.csv");
  escritor.encabezadosCsv(false);
  // All the rows are written, the last included: the loop expects no totals row and adds no sums.
  // An empty result leaves only the headings.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
}
