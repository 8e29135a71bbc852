#include "reports/wrptmovimientosxfecha.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"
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
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptMovimientosXFecha_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptMovimientosXFecha_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptMovimientosXFecha_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptMovimientosXFecha_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

void RptMovimientosXFecha_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsmovimientosxfecha('%s','%s','%s','%s');", socioInicial->valor,
                 socioFinal->valor, fechaInicial->valor, fechaFinal->valor),
      conn);
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE MOVIMIENTOS POR FECHAS", "Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  const char* const titulos = "%-18s %-23s %14s %14s %14s %14s %14s %14s";
  encabezado(
      reporte,
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text()),
      FXStringFormat(titulos, "Socio", "Nombre", "Dep AA", "Ret AA", "Dep DV", "Ret DV", "Dep IN", "Ret IN"));
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Begin(txt.get());
  double totales[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < r.filas(); ++i) {
    double m[6];
    for (int c = 0; c < 6; ++c) {
      m[c] = importe(r, i, 2 + c);
      totales[c] += m[c];
    }
    reporte.Imprime(txt.get(), FXStringFormat("%-18s %-23.23s %14s %14s %14s %14s %14s %14s",
                                              columna(r, i, 0), columna(r, i, 1), dinero(m[0]).text(),
                                              dinero(m[1]).text(), dinero(m[2]).text(), dinero(m[3]).text(),
                                              dinero(m[4]).text(), dinero(m[5]).text())
                                   .text());
    escribeCsv(csv.get(), "\"%18s\",\"%80s\",%f,%f,%f,%f,%f,%f\n", columna(r, i, 0), columna(r, i, 1), m[0],
               m[1], m[2], m[3], m[4], m[5]);
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(),
                  FXStringFormat(titulos, " ", " ", dinero(totales[0]).text(), dinero(totales[1]).text(),
                                 dinero(totales[2]).text(), dinero(totales[3]).text(),
                                 dinero(totales[4]).text(), dinero(totales[5]).text())
                      .text());
  reporte.Imprime(txt.get(), " ");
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
  fecha = &DialogoReporte::fecha("Fecha:", ID_FECHA);
  serie = &texto("Serie:", 2, TEXTFIELD_LIMITED);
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

void RptSabana_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsefectivocaja('%.10s','%.2s');", fecha->valor, serie->valor), conn);
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE EFECTIVO EN CAJA", "Fecha-Serie", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  encabezado(reporte, "       ", FXStringFormat("%-15s %15s %15s", "Denominación", "Cantidad", "SubTotal"));
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  Del: %.10s Serie: %.2s", hoyYMD().text(), glogin,
                              fecha->valor.text(), serie->valor.text())
                   .text());
  reporte.Begin(txt.get());
  double total = 0;
  for (int i = 0; i < r.filas(); ++i) {
    reporte.Imprime(txt.get(), FXStringFormat("%15s %15i %15s", columna(r, i, 0), std::atoi(columna(r, i, 1)),
                                              dinero(importe(r, i, 2)).text())
                                   .text());
    total += importe(r, i, 2);
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%31s %15s", "TOTAL .........", dinero(total).text()).text());
  reporte.End(txt.get());
}
