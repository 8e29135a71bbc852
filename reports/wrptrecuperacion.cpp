/*
 * Lets the user choose a member range, a date range and whether to consolidate, and lays out the
 * collections the server returns as a printed page and a spreadsheet. The handlers pass the work
 * to the base dialog, while `Genera` reads the parameters and runs one query. Its rows go in order
 * through a single `EscritorReporte`, which writes both files and keeps the sums. The subtotals
 * depend on that order: a group is closed when its type code changes, so a type's rows must arrive
 * together.
 */
#include "reports/wrptrecuperacion.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptRecuperacion_Window) RptRecuperacion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptRecuperacion_Window::ID_IMPRIME,      RptRecuperacion_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptRecuperacion_Window::ID_CONSULTA,     RptRecuperacion_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptRecuperacion_Window::ID_SOCIOINICIAL, RptRecuperacion_Window::ID_SOCIOFINAL,
             RptRecuperacion_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptRecuperacion_Window::ID_FECHAINICIAL, RptRecuperacion_Window::ID_FECHAFINAL,
             RptRecuperacion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptRecuperacion_Window::ID_OPCION,       RptRecuperacion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptRecuperacion_Window, DialogoReporte, RptRecuperacion_WindowMap,
            ARRAYNUMBER(RptRecuperacion_WindowMap))

RptRecuperacion_Window::RptRecuperacion_Window(FXWindow* owner)
    : DialogoReporte(owner, "Recuperación Por Fechas") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptRecuperacion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptRecuperacion_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptRecuperacion_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // The map sends the id range from ID_SOCIOINICIAL to ID_SOCIOFINAL here, and the id in the
  // selector picks the field. The two ids must stay adjacent in the enum, or a new one placed
  // between them would be taken for the final member.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptRecuperacion_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // Works on the same terms as the member search: the two date ids form a range, and whatever is
  // not the initial date is the final one.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The server lists the loans by type and ends with its totals row, which
// is not listed: the report groups consecutive rows of one type code (the
// whole code) and adds the subtotals and the grand total itself.
void RptRecuperacion_Window::Genera() {
  // Both statements take the same four values in the same order, so one argument list serves
  // either choice.
  const Resultado r = Engine::Busca(
      sqlTrazada(consolidado->getCheck() ? "select * from sprecuperacionc('%s','%s','%s','%s');"
                                         : "select * from sprecuperacion('%s','%s','%s','%s');",
                 fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor));
  // The count includes the totals row, hence the `n - 1` below; for an empty result the bound is
  // -1 and the loop does not run.
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE RECUPERACION POR FECHAS", "Tipo", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Referencia", -18, Formato::Texto, 0, kComillas},
          {"Socio", -15, Formato::Texto, 1, kComillas | kApostrofo},
          {"Nombre", -30, Formato::Texto, 2, kComillas},
          {"TP", 0, Formato::Texto, 4, kSoloCsv},
          {"Capital", 14, Formato::Dinero, 5, kTotaliza},
          {"Interes", 14, Formato::Dinero, 6, kTotaliza},
          {"Moratorio", 14, Formato::Dinero, 7, kTotaliza},
          {"IVA", 14, Formato::Dinero, 8, kTotaliza},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.encabezadosCsv();

  // Closes a group with a rule, its sums and a blank line. The sums come from the writer, so a row
  // counts only once it has gone through `fila`.
  auto cierra = [&](const FXString& etiqueta, bool general) {
    escritor.linea(kRaya);
    if (general)
      escritor.totalGeneral(etiqueta.text());
    else
      escritor.totales(etiqueta.text());
    escritor.linea(" ");
  };
  FXString tipoAnterior = " ";
  for (int i = 0; i < n - 1; ++i) {
    const FXString tipo = columna(r, i, 4);
    // The close comes before the new row is written and before the code is replaced; otherwise the
    // row would enter the previous type's subtotal under the wrong label. For codes A, A, B and
    // the totals row, n is 4: A closes at i = 2 and B after the loop.
    if (i > 0 && tipo != tipoAnterior) cierra(tipoAnterior, false);
    tipoAnterior = tipo;
    escritor.fila(r, i);
  }
  // No later row triggers the close of the last type, so it is done here. Without rows the label
  // is still the initial blank, and both total blocks are written all the same.
  cierra(tipoAnterior, false);
  cierra("Total General ....", true);
  reporte.End(txt.get());
}
