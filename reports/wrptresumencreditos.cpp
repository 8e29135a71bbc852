#include "reports/wrptresumencreditos.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"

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
  imprime("lpr -l reporte.csv");
  return 1;
}

long RptResumenCreditos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta("reporte.csv");
  return 1;
}

long RptResumenCreditos_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

void RptResumenCreditos_Window::Genera() {
  const Resultado r = Engine::Busca(
      consolidado->getCheck()
          ? sqlTrazada("select * from spsresumenprestamosc('%.10s');", fechaCorte->valor)
          : sqlTrazada("select * from spsresumenprestamos('%.10s','%.4s');", fechaCorte->valor, gsucid));
  Archivo csv = abreCsv();
  std::fputs(
      "sucursal,finalidad,referencia,clavesocio,nombre,fechacierre,cap.vigente,cap.venc.,interes vig.,"
      "interes venc.,monto,tasa,amortizaciones,otorgamiento,vencimiento,ult.abo.,reciprocidad,dias mora.,"
      "dias por vencer\n",
      csv.get());
  for (int i = 0; i < r.filas(); ++i)
    escribeCsv(
        csv.get(),
        "%4s,\"%-30s\",\"%-18s\",\"%-15s\",\"%-82s\",%.10s,%f,%f,%f,%f,%f,%f,%i,%.10s,%.10s,%.10s,%f,%i,"
        "%i\n",
        columna(r, i, 0), columna(r, i, 1), columna(r, i, 2), columna(r, i, 3), columna(r, i, 4),
        columna(r, i, 5), importe(r, i, 6), importe(r, i, 7), importe(r, i, 8), importe(r, i, 9),
        importe(r, i, 10), importe(r, i, 11), std::atoi(columna(r, i, 12)), columna(r, i, 13),
        columna(r, i, 14), columna(r, i, 15), importe(r, i, 16), std::atoi(columna(r, i, 17)),
        std::atoi(columna(r, i, 18)));
}
