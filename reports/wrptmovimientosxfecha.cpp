/*
 * Runs two query dialogs: one lists the deposits and withdrawals of a range of members over a
 * period, the other the cash of one series on one day by denomination. The constructors lay out
 * the entry fields and keep pointers to them, and the message maps send the buttons to short
 * handlers that leave the work to the base dialog. Genera, in both classes, reads the fields as
 * they stand, runs the query and passes the rows to an EscritorReporte, which also adds up the
 * totals. Headings are set before Begin; rows and totals go between Begin and End.
 */
#include "reports/wrptmovimientosxfecha.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"

// clang-format off
FXDEFMAP(RptMovimientosXFecha_Window) RptMovimientosXFecha_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptMovimientosXFecha_Window::ID_IMPRIME,      RptMovimientosXFecha_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptMovimientosXFecha_Window::ID_CONSULTA,     RptMovimientosXFecha_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptMovimientosXFecha_Window::ID_SOCIOINICIAL, RptMovimientosXFecha_Window::ID_SOCIOFINAL,
             RptMovimientosXFecha_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptMovimientosXFecha_Window::ID_FECHAINICIAL, RptMovimientosXFecha_Window::ID_FECHAFINAL,
             RptMovimientosXFecha_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptMovimientosXFecha_Window::ID_LAST,         RptMovimientosXFecha_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptMovimientosXFecha_Window, DialogoReporte, RptMovimientosXFecha_WindowMap,
            ARRAYNUMBER(RptMovimientosXFecha_WindowMap))

RptMovimientosXFecha_Window::RptMovimientosXFecha_Window(FXWindow* owner)
    : DialogoReporte(owner, "Movimientos Por Fechas") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The helpers return references to the fields, and the addresses are kept so that Genera reads
  // what the user has typed by then, not a copy taken here.
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptMovimientosXFecha_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // The name in the command must stay the one given to the writer in Genera, or another file goes
  // to the printer.
  imprime("lpr reporte.txt");
  // A nonzero result tells FOX that the message was handled.
  return 1;
}

long RptMovimientosXFecha_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptMovimientosXFecha_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // The map sends the whole span from ID_SOCIOINICIAL to ID_SOCIOFINAL here, so whatever is not
  // the first id is taken as the final one. An id added between the two in the enum would also
  // land on socioFinal.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptMovimientosXFecha_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// Per member, the deposits and withdrawals of each class over the period,
// and their totals.
void RptMovimientosXFecha_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsmovimientosxfecha('%s','%s','%s','%s');", socioInicial->valor,
                 socioFinal->valor, fechaInicial->valor, fechaFinal->valor),
      conn);
  Reporte reporte(gnombrecaja, "REPORTE DE MOVIMIENTOS POR FECHAS", "Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The fourth value of a column is its position in the query's row: 0 and 1 are the member, 2 to
  // 7 the amounts in deposit and withdrawal pairs. A change in the order of the server's columns
  // must be matched here.
  EscritorReporte escritor(
      {
          {"Socio", -18, Formato::Texto, 0, kComillas | kApostrofo, 18},
          {"Nombre", -23, Formato::Texto, 1, kComillas, 80},
          {"Dep AA", 14, Formato::Dinero, 2, kTotaliza},
          {"Ret AA", 14, Formato::Dinero, 3, kTotaliza},
          {"Dep DV", 14, Formato::Dinero, 4, kTotaliza},
          {"Ret DV", 14, Formato::Dinero, 5, kTotaliza},
          {"Dep IN", 14, Formato::Dinero, 6, kTotaliza},
          {"Ret IN", 14, Formato::Dinero, 7, kTotaliza},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  // An empty string printed with %42s gives 42 blanks, which push the period towards the middle of
  // the page.
  encabezado(
      reporte,
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text()),
      escritor.encabezados().c_str());
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Begin(txt.get());
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  // Comes after the last row because the writer gathers the kTotaliza columns as rows pass through
  // it. With no rows the loop is skipped, and the dashes and this line are still written.
  escritor.totales("");
  escritor.linea(" ");
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptSabana_Window) RptSabana_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptSabana_Window::ID_IMPRIME,  RptSabana_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptSabana_Window::ID_CONSULTA, RptSabana_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptSabana_Window::ID_FECHA,    RptSabana_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptSabana_Window::ID_LAST,     RptSabana_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSabana_Window, DialogoReporte, RptSabana_WindowMap, ARRAYNUMBER(RptSabana_WindowMap))

RptSabana_Window::RptSabana_Window(FXWindow* owner) : DialogoReporte(owner, "Efectivo en Caja") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The field named fecha hides the base method of the same name inside this class, so the call
  // has to be qualified.
  fecha = &DialogoReporte::fecha("Fecha:", ID_FECHA);
  serie = &texto("Serie:", 2, TEXTFIELD_LIMITED);
  // Only starting values: the user can change both before the query, which takes at most two
  // characters of the series and ten of the date.
  serie->valor = serie_user;
  fecha->valor = today().AsDMY();
}

long RptSabana_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptSabana_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSabana_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

// The pieces of each denomination are a count, its subtotal money.
void RptSabana_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsefectivocaja('%.10s','%.2s');", fecha->valor, serie->valor), conn);
  Reporte reporte(gnombrecaja, "REPORTE DE EFECTIVO EN CAJA", "Fecha-Serie", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  // Only SubTotal is totalled, since adding counts of different denominations would mean nothing.
  // Rows of 3 pieces for 300.00 and 2 for 100.00 end in a total of 400.00, with no total under
  // Cantidad. No CSV file is handed over, so this report is page only.
  EscritorReporte escritor(
      {
          {"Denominación", 15, Formato::Texto, 0, kEncabezadoIzquierda},
          {"Cantidad", 15, Formato::Cantidad, 1},
          {"SubTotal", 15, Formato::Dinero, 2, kTotaliza},
      },
      reporte, txt.get(), "reporte.txt");
  encabezado(reporte, "       ", escritor.encabezados().c_str());
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  Del: %.10s Serie: %.2s", hoyYMD().text(), glogin,
                              fecha->valor.text(), serie->valor.text())
                   .text());
  reporte.Begin(txt.get());
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  escritor.totales("TOTAL .........");
  reporte.End(txt.get());
}
