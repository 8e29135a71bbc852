/*
 * Reports how many members hold each movement type and its balance at a chosen date, closing each
 * order group with its totals. The constructor lays out the date and the consolidated option, and
 * Genera reads both to choose and fill the query. The rows then pass through one writer into
 * reporte.txt, the file the print command names. Groups are found only by comparing neighbouring
 * rows, so both queries must keep their ordering by order code.
 */
#include "reports/wrptestadisticoctas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"

// clang-format off
FXDEFMAP(RptEstadisticoCtas_Window) RptEstadisticoCtas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptEstadisticoCtas_Window::ID_IMPRIME,     RptEstadisticoCtas_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptEstadisticoCtas_Window::ID_CONSULTA,    RptEstadisticoCtas_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptEstadisticoCtas_Window::ID_FECHA,       RptEstadisticoCtas_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptEstadisticoCtas_Window::ID_CONSOLIDADO, RptEstadisticoCtas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptEstadisticoCtas_Window, DialogoReporte, RptEstadisticoCtas_WindowMap,
            ARRAYNUMBER(RptEstadisticoCtas_WindowMap))

RptEstadisticoCtas_Window::RptEstadisticoCtas_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte estadistico de Cuentas") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The field fecha hides the inherited method of the same name, so the call has to be qualified.
  fecha = &DialogoReporte::fecha("A la Fecha:", ID_FECHA);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

long RptEstadisticoCtas_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptEstadisticoCtas_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptEstadisticoCtas_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

// Groups follow the order code, held whole; the members are a count, the
// balances money. A type no member holds is left out of the groups as well
// as the lines.
void RptEstadisticoCtas_Window::Genera() {
  // Both queries must deliver type, description, members, balance and order code in positions 0 to
  // 4, since the code below reads them by number. The consolidated one adds up the rows that share
  // a type, description and order code.
  const Resultado r =
      Engine::Busca(sqlTrazada(consolidado->getCheck()
                                   ? "select tipo,descripcion,sum(nosocios),sum(saldo),ordenmov from "
                                     "spsestadisticoctasc('%10.10s') "
                                     "group by tipo,descripcion,ordenmov order by ordenmov,tipo;"
                                   : "select * from spsestadisticoctas('%10.10s') order by ordenmov,tipo;",
                               fecha->valor),
                    conn);
  const int n = r.filas();
  trazaf("%i", n);
  Reporte reporte(gnombrecaja, "REPORTE ESTADISTICO DE CUENTAS", "Clave de Tipo de Movimiento", "", "", "",
                  "", "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte escritor(
      {
          {"TM", -2, Formato::Texto, 0},
          {"Descripción", -30, Formato::Texto, 1},
          {"Socios", 15, Formato::Cantidad, 2, kTotaliza},
          {"Saldo", 15, Formato::Dinero, 3, kTotaliza},
      },
      reporte, txt.get(), "reporte.txt");
  encabezado(reporte, FXStringFormat("A la Fecha: %s", fecha->valor.text()), escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  FXString grupo = "A";
  auto totales = [&] {
    escritor.linea(kRaya);
    escritor.totales("   Totales", true);
    escritor.linea(" ");
  };
  for (int i = 0; i < n; ++i) {
    if (std::atol(columna(r, i, 2)) == 0) continue;
    // With order codes A, A, B the third row compares greater than the held A, so the totals of A
    // come out before its line.
    if (std::strcmp(columna(r, i, 4), grupo.text()) > 0) totales();
    escritor.fila(r, i);
    grupo = columna(r, i, 4);
  }
  // The loop closes a group only when a later code turns up, so the last one is closed here.
  if (n > 0) {
    totales();
    reporte.End(txt.get());
  }
}
