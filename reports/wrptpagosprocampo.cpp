#include "reports/wrptpagosprocampo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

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
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// One line per pay-off; the total is summed here, under "Monto".
void RptPagosProcampo_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada("select * from rptpagosprocampo('%10.10s','%10.10s');",
                                               fechaInicial->valor, fechaFinal->valor));
  const int n = r.filas();

  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE PAGOS DE PROCAMPO EN UN RANGO DE FECHAS", "Referencia",
                  "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(
      FXStringFormat("De la Fecha: %s al %s", fechaInicial->valor.text(), fechaFinal->valor.text()).text());
  reporte.Enc4(
      FXStringFormat("%-18s %-80s %15s %-s", "Referencia", "Nombre", "Monto", "Fecha de Pago").text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  double total = 0;
  for (int i = 0; i < n; ++i) {
    const double monto = importe(r, i, 2);
    total += monto;
    const FXString pago = fechaDMY(columna(r, i, 3));
    reporte.Imprime(txt.get(), FXStringFormat("%-18s %-80s %15s  %10s", columna(r, i, 0), columna(r, i, 1),
                                              dinero(monto).text(), pago.text())
                                   .text());
    escribeCsv(csv.get(), "\"%18s\",\"%80s\",%f,%10s\n", columna(r, i, 0), columna(r, i, 1), monto,
               pago.text());
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%-18.18s %-80.80s %15s", " ", " ", dinero(total).text()).text());
  reporte.End(txt.get());
}
