/*
 * Lists the PROCAMPO loans granted between two dates, filtered by payment status, on the page and
 * in a CSV file. The dialog collects the dates and the status, and Genera sends them to the
 * server. Unlike a report that adds up its own rows, this one relies on the last row of the result
 * for the totals, so the loan loop stops one row short and that row is written apart.
 */
#include "reports/wrptpresprocampo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptPresProcampo_Window) RptPresProcampo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptPresProcampo_Window::ID_IMPRIME,      RptPresProcampo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptPresProcampo_Window::ID_CONSULTA,     RptPresProcampo_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptPresProcampo_Window::ID_FECHAINICIAL, RptPresProcampo_Window::ID_FECHAFINAL,
             RptPresProcampo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptPresProcampo_Window::ID_ESTATUS,      RptPresProcampo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPresProcampo_Window, DialogoReporte, RptPresProcampo_WindowMap,
            ARRAYNUMBER(RptPresProcampo_WindowMap))

RptPresProcampo_Window::RptPresProcampo_Window(FXWindow* owner)
    : DialogoReporte(owner, "Saldos de Prestamos") {
  tituloFalla = "Error en Validación";
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  // The position in this list is what the query receives: 0 for all, 1 for paid, 2 for unpaid.
  // Reordering or inserting entries changes what the server is asked for.
  estatus = eleccion("Estatus:", ID_ESTATUS, {"<TODOS>", "Pagados", "NO Pagados"});
  estatus->setNumColumns(6);
  estatus->setCurrentItem(-1);
}

long RptPresProcampo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptPresProcampo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptPresProcampo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The server lists the loans and closes with its totals row (the number
// of loans under the name), which gets the dash line above it and no CSV
// line. The type's description is in the CSV alone.
void RptPresProcampo_Window::Genera() {
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from presprocampo('%s','%s',%i);", fechaInicial->valor,
                               fechaFinal->valor, estatus->getCurrentItem()));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE CREDITOS DE PROCAMPO OTORGADOS POR FECHA", "Fecha", "", "", "", "",
                  "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // No column carries kTotaliza, since the sums come ready in the server's last row. The short
  // type is read from position 6 and its description from position 5, so page order and row order
  // differ here.
  EscritorReporte escritor(
      {
          {"Referencia", -18, Formato::Texto, 0, kComillas, 18},
          {"Nombre", -30, Formato::Texto, 1, kComillas, 80},
          {"Otorgamiento", 11, Formato::Fecha, 2},
          {"Monto", 14, Formato::Dinero, 3},
          {"Saldo", 14, Formato::Dinero, 4},
          {"Tip", -4, Formato::Texto, 6},
          {"Tipo", 0, Formato::Texto, 5, kComillas | kSoloCsv, 30},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  ", hoyYMD().text(), glogin).text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // With five rows, 0 to 3 are loans and 4 is the totals. With one row or none the loop does not
  // run.
  for (int i = 0; i < n - 1; ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  // The check keeps an empty result from asking for row -1.
  if (n > 0) escritor.fila(r, n - 1, false);
  reporte.End(txt.get());
}
