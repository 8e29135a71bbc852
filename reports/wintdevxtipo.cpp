/*
 * Lists the interest accrued on loans at a date, overdue and current, with one line per loan type
 * and the server's two summary rows at the end. The buttons go through the base dialog's imprime
 * and consulta, and Genera writes the page to reporte.txt. It lays out the figures the server has
 * worked out and adds up nothing itself.
 */
#include "reports/wintdevxtipo.h"

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(IntDevXTipo_Window) IntDevXTipo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, IntDevXTipo_Window::ID_IMPRIME,    IntDevXTipo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, IntDevXTipo_Window::ID_CONSULTA,   IntDevXTipo_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, IntDevXTipo_Window::ID_CALENDARIO, IntDevXTipo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  IntDevXTipo_Window::ID_OPCION,     IntDevXTipo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(IntDevXTipo_Window, DialogoReporte, IntDevXTipo_WindowMap, ARRAYNUMBER(IntDevXTipo_WindowMap))

IntDevXTipo_Window::IntDevXTipo_Window(FXWindow* owner)
    : DialogoReporte(owner, "Interes Devengado por Tipo de Prestamo") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long IntDevXTipo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long IntDevXTipo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long IntDevXTipo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server ends its rows with two summary rows (totals and each
// column's share), printed apart and without their type code. The file
// takes no laser prefix and no closing form feed.
void IntDevXTipo_Window::Genera() {
  // The option picks one of two server functions instead of passing a flag. Both must return the
  // same four columns, code, description, overdue and current, and both must end with the summary
  // rows.
  const Resultado r =
      Engine::Busca(sqlTrazada(consolidado->getCheck() ? "select * from srptintdevxtipoc('%s');"
                                                       : "select * from srptintdevxtipo('%s');",
                               campoFecha->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE INTERES DEVENGADO POR TIPO DE PRESTAMO", "Tipo de Prestamo", "",
                  "", "", "", "", 0, 0);
  Archivo txt = abreCsv("reporte.txt");
  EscritorReporte escritor(
      {
          {"TP", -3, Formato::Texto, 0},
          {"Descrición", -30, Formato::Texto, 1},
          {"Vencido", 15, Formato::Dinero, 2},
          {"Vigente", 15, Formato::Dinero, 3},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // With n = 7, rows 0 to 4 are loan types and 5 and 6 the summary. With n = 1 the limit is -1 and
  // the loop below starts at 1, so neither prints a row.
  for (int i = 0; i < n - 2; ++i) escritor.fila(r, i);
  // The server always ends with both rows; a shorter answer has none to show.
  for (int i = n >= 2 ? n - 2 : n; i < n; ++i) {
    escritor.linea(kRaya);
    // The summary goes through the same writer, so its figures stand under the same columns; the
    // shares are therefore printed in the format of the amounts.
    escritor.fila(r, i);
  }
}
