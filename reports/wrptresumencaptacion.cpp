/*
 * Lists the deposits at a date twice from a single query: a short page for reading and printing,
 * and a wider CSV sheet. Two check boxes choose among four server functions, and `Genera` runs the
 * chosen one. Each row is copied once, its dates are normalised, and the copy goes to two separate
 * writers, `pagina` and `hoja`. Both tables name fields by the server's column number, so the copy
 * must keep the server's column order.
 */
#include "reports/wrptresumencaptacion.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptResumenCaptacion_Window) RptResumenCaptacion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptResumenCaptacion_Window::ID_IMPRIME,    RptResumenCaptacion_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptResumenCaptacion_Window::ID_CONSULTA,   RptResumenCaptacion_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptResumenCaptacion_Window::ID_CALENDARIO, RptResumenCaptacion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptResumenCaptacion_Window::ID_OPCION,     RptResumenCaptacion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptResumenCaptacion_Window, DialogoReporte, RptResumenCaptacion_WindowMap,
            ARRAYNUMBER(RptResumenCaptacion_WindowMap))

RptResumenCaptacion_Window::RptResumenCaptacion_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte de Captación X Fecha") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  // The two check boxes share one id, so a message does not tell them apart; `Genera` asks each
  // through its own pointer.
  ahorros = opcion("Incluir Ahorros:", ID_OPCION);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptResumenCaptacion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // Only the page is sent to the printer; the sheet stays on disk. The name is the one `Genera`
  // gives to `pagina`.
  imprime("lpr reporte.txt");
  return 1;
}

long RptResumenCaptacion_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptResumenCaptacion_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  // A single date field, so the selector need not be examined.
  eligeFecha(*campoFecha);
  return 1;
}

// One line per deposit as the server computes it; no totals.
void RptResumenCaptacion_Window::Genera() {
  // The first index is the consolidated box, the second the savings box. With only savings
  // checked, [0][1] picks `captaciontotal`; with both, [1][1] picks `captaciontotalc`.
  static const char* const sentencias[2][2] = {
      {"select * from resumencaptacion('%.10s','%.4s');", "select * from captaciontotal('%.10s','%.4s');"},
      {"select * from spsresumencaptacionc('%.10s');", "select * from captaciontotalc('%.10s');"}};
  // The states serve directly as indices, so each must be 0 or 1.
  const char* sentencia = sentencias[consolidado->getCheck()][ahorros->getCheck()];
  // The number of arguments follows the same flag as the table's first index: the branch
  // statements have a second placeholder for `gsucid`, the consolidated ones do not. A statement
  // moved to the other row would no longer match its arguments.
  const Resultado r =
      Engine::Busca(consolidado->getCheck() ? sqlTrazada(sentencia, campoFecha->valor)
                                            : sqlTrazada(sentencia, campoFecha->valor, gsucid));
  // All rows are deposits, so the loop below runs to n with none held back for totals.
  const int n = r.filas();

  Reporte reporte(gnombrecaja, "REPORTE DE CAPTACION A UNA FECHA", "Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The page and the spreadsheet show the row in orders of their own.
  EscritorReporte pagina(
      {
          {"Suc.", -4, Formato::Texto, 0},
          {"Tipo", -20, Formato::Texto, 1},
          {"Socio", -18, Formato::Texto, 2, kApostrofo},
          {"Nombre", -40, Formato::Texto, 3},
          {"Saldo", 15, Formato::Dinero, 9},
          {"Fecha", 10, Formato::Texto, 5},
          {"Venc.", 10, Formato::Texto, 6},
          {"Dias", 0, Formato::Cantidad, 10, kSinRelleno},
      },
      reporte, txt.get(), "reporte.txt");
  // Similar columns of the two tables are not interchangeable: the page's days come from column 10
  // and the sheet's term from column 8, while the page's balance and the sheet's original amount
  // both read column 9. The highest number used is 15, so the server must return at least 16
  // columns.
  EscritorReporte hoja(
      {
          {"sucursal", 0, Formato::Texto, 0, kSoloDatos, -4},
          {"Numero de Socio", 0, Formato::Texto, 2, kComillas | kApostrofo, -18},
          {"Nombre de Socio", 0, Formato::Texto, 3, kComillas, -82},
          {"Tipo de deposito", 0, Formato::Texto, 1, kComillas, -30},
          {"Fecha del Deposito", 0, Formato::Texto, 5, kSoloDatos, 10},
          {"Fecha de Vencimiento", 0, Formato::Texto, 6, kSoloDatos, 10},
          {"Plazo del deposito (dias)", 0, Formato::Cantidad, 8},
          {"Forma de Pago de rendimientos (dias)", 0, Formato::Cantidad, 11},
          {"Tasa de interes nominal pactada (anual)", 0, Formato::Tasa, 7},
          {"Monto Original (Capital solo deposito a plazo)", 0, Formato::Dinero, 9},
          {"Intereses devengados no pagados al cierre del mes (Acumulados)", 0, Formato::Dinero, 13},
          {"Saldo Total al cierre del mes (capital+intdev no pag)", 0, Formato::Dinero, 14},
          {"Intereses generados en el mes (devengados pagados y no pagados del mes)", 0, Formato::Dinero, 12},
          {"Saldo Promedio Diario del Mes saldo diario: (Cap + Int dev no pag) entre (dias del mes)", 0,
           Formato::Dinero, 15},
      },
      csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(pagina.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // The sheet's headings are written out by hand, not taken from the table above. The 14 names
  // follow the order of `hoja`, so a column added, moved or renamed there has to be changed here
  // as well. The compiler joins the pieces, so a break inside a name does not show in the file.
  hoja.lineaCsv(
      "sucursal,\"Numero de Socio\",\"Nombre de Socio\",\"Tipo de deposito\",\"Fecha del Deposito\","
      "\"Fecha de Vencimiento\",\"Plazo del deposito (dias)\",\"Forma de Pago de rendimientos (dias)\","
      "\"Tasa de interes nominal pactada (anual)\",\"Monto Original (Capital solo deposito a plazo)\","
      "\"Intereses devengados no pagados al cierre del mes (Acumulados)\",\"Saldo Total al cierre del "
      "mes (capital+intdev no pag)\",\"Intereses generados en el mes (devengados pagados y no pagados "
      "del mes)\",\"Saldo Promedio Diario del Mes saldo diario: (Cap + Int dev no pag) entre (dias del "
      "mes)\"");

  // Without rows both files are left with their headings alone.
  for (int i = 0; i < n; ++i) {
    // A copy is needed because the dates are replaced before writing. It takes all the columns the
    // result has, so position `col` in the copy is column `col` of the server, as both tables
    // expect.
    std::vector<std::string> valores;
    for (int col = 0; col < PQnfields(r.get()); ++col) valores.emplace_back(columna(r, i, col));
    // Dates as the server's, "0000-00-00" for none.
    for (int col : {5, 6}) valores[col] = date(columna(r, i, col)).AsChar();
    pagina.fila(valores, false);
    hoja.fila(valores);
  }
}
