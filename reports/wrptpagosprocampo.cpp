/*
 * Lists the PROCAMPO payments between two dates, on the page and in a CSV file, and closes with
 * their total. The handlers only forward to the base dialog; Genera does the work when a report is
 * produced. It queries with the two date fields, sets five heading lines, and then writes the rows
 * between Begin and End, while the writer adds up the amounts for the closing line.
 */
#include "reports/wrptpagosprocampo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptPagosProcampo_Window) RptPagosProcampo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptPagosProcampo_Window::ID_IMPRIME,      RptPagosProcampo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptPagosProcampo_Window::ID_CONSULTA,     RptPagosProcampo_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptPagosProcampo_Window::ID_FECHAINICIAL, RptPagosProcampo_Window::ID_FECHAFINAL,
             RptPagosProcampo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptPagosProcampo_Window::ID_LAST,         RptPagosProcampo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPagosProcampo_Window, DialogoReporte, RptPagosProcampo_WindowMap,
            ARRAYNUMBER(RptPagosProcampo_WindowMap))

RptPagosProcampo_Window::RptPagosProcampo_Window(FXWindow* owner)
    : DialogoReporte(owner, "Pagos Realizados de Procampo") {
  tituloFalla = "Error en Validación";
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptPagosProcampo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptPagosProcampo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptPagosProcampo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // Both calendar buttons share this handler through a range in the message map, so
  // ID_FECHAINICIAL and ID_FECHAFINAL must stay next to each other in the enum.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// One line per pay-off; the total is summed here, under "Monto". The
// date stands two blanks after the amount.
void RptPagosProcampo_Window::Genera() {
  // The %10.10s format makes each date exactly ten characters: longer text is cut and shorter text
  // is padded with blanks on the left.
  const Resultado r = Engine::Busca(sqlTrazada("select * from rptpagosprocampo('%10.10s','%10.10s');",
                                               fechaInicial->valor, fechaFinal->valor));
  Reporte reporte(gnombrecaja, "REPORTE DE PAGOS DE PROCAMPO EN UN RANGO DE FECHAS", "Referencia", "", "", "",
                  "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The date column is 11 wide for a date of ten characters, which gives one of the two blanks
  // after the amount; the other is the gap between columns.
  EscritorReporte escritor(
      {
          {"Referencia", -18, Formato::Texto, 0, kComillas, 18},
          {"Nombre", -80, Formato::Texto, 1, kComillas, 80},
          {"Monto", 15, Formato::Dinero, 2, kTotaliza},
          {"Fecha de Pago", 11, Formato::Fecha, 3},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(
      FXStringFormat("De la Fecha: %s al %s", fechaInicial->valor.text(), fechaFinal->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  // The empty label leaves the sum alone on its line. A period without payments still gets the
  // dashes and this line.
  escritor.totales("");
  reporte.End(txt.get());
}
