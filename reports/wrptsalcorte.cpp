#include "reports/wrptsalcorte.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

// clang-format off
FXDEFMAP(RptSalCorte_Window) RptSalCorte_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptSalCorte_Window::ID_IMPRIME,      RptSalCorte_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptSalCorte_Window::ID_CONSULTA,     RptSalCorte_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptSalCorte_Window::ID_SOCIOINICIAL, RptSalCorte_Window::ID_SOCIOFINAL,
             RptSalCorte_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,  RptSalCorte_Window::ID_CALENDARIO,   RptSalCorte_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptSalCorte_Window::ID_OPCION,       RptSalCorte_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSalCorte_Window, DialogoReporte, RptSalCorte_WindowMap, ARRAYNUMBER(RptSalCorte_WindowMap))

RptSalCorte_Window::RptSalCorte_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte de Saldos de Prestamos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaCorte = &fecha("Fecha Corte:", ID_CALENDARIO);
  soloVencidos = opcion("Solo Vencidos:", ID_OPCION);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptSalCorte_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptSalCorte_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSalCorte_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptSalCorte_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

// The server gives each loan's balance and dues at the cut-off; the report
// adds the total due and sums amount and balance. Column 14 is the number
// of instalments due, column 9 their capital and interest.
void RptSalCorte_Window::Genera() {
  const bool todas = consolidado->getCheck();
  const Resultado r = Engine::Busca(sqlTrazada(
      todas ? "select * from spssaldofechacortec('%s','%s','%.10s',%i);"
            : "select * from spssaldofechacorte('%s','%s','%.10s',%i);",
      socioInicial->valor, socioFinal->valor, fechaCorte->valor, soloVencidos->getCheck() ? 1 : 0));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR",
                  todas ? "REPORTE DE CARTERA DE PRESTAMOS A LA FECHA CONSOLIDADO"
                        : "REPORTE DE CARTERA DE PRESTAMOS A LA FECHA DE SUCURSAL",
                  "Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s a l %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(FXStringFormat("Fecha de Corte: %s", fechaCorte->valor.text()).text());
  // One printed line, so the writer's count of 60 per page holds.
  reporte.Enc4(FXStringFormat("%-15s %-18s %-30s %-10s %10s %15s %15s %6s ", "Socio", "Prestamo", "Nombre",
                              "Fecha", "Venc.", "Monto", "Saldo", "Atraso")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escribeCsv(csv.get(),
             "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\","
             "\"%s\",\"%s\","
             "\"%s\",\"%s\",\"%s\" \n",
             "Socio", "Prestamo", "Nombre", "Fecha", "Venc.", "Monto", "Saldo", "Atraso", "Venc.",
             "Imp amort", "Capital Venc.", "Interes", "Moratorio", "I.V.A.", "Total Pago", "Ultimo Abono",
             "Dirección", "Telefono");

  double montos = 0, saldos = 0;
  for (int i = 0; i < n; ++i) {
    const FXString otorga = fechaDMY(columna(r, i, 4));
    const FXString vence = fechaDMY(columna(r, i, 5));
    const long atraso = std::atol(columna(r, i, 8));
    reporte.Imprime(txt.get(),
                    FXStringFormat("%-15s %-18s %-30.30s %-10s %10s %15s %15s %6li ", columna(r, i, 1),
                                   columna(r, i, 2), columna(r, i, 3), otorga.text(), vence.text(),
                                   dinero(importe(r, i, 6)).text(), dinero(importe(r, i, 7)).text(), atraso)
                        .text());
    const double totalPago = importe(r, i, 10) + importe(r, i, 11) + importe(r, i, 12) + importe(r, i, 13);
    escribeCsv(csv.get(),
               "\"%s\",\"'%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",%5li,\"%s\",\"%s\",\"%s\",\"%s\",\"%s\","
               "\"%s\",\"%s\","
               "\"%s\",\"'%s\",\"'%s\" \n",
               columna(r, i, 1), columna(r, i, 2), columna(r, i, 3), otorga.text(), vence.text(),
               dinero(importe(r, i, 6)).text(), dinero(importe(r, i, 7)).text(), atraso,
               dinero(importe(r, i, 14)).text(), dinero(importe(r, i, 9)).text(),
               dinero(importe(r, i, 10)).text(), dinero(importe(r, i, 11)).text(),
               dinero(importe(r, i, 12)).text(), dinero(importe(r, i, 13)).text(), dinero(totalPago).text(),
               fechaDMY(columna(r, i, 15)).text(), columna(r, i, 16), columna(r, i, 17));
    montos += importe(r, i, 6);
    saldos += importe(r, i, 7);
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%87.87s %15s %15s", "Totales ........", dinero(montos).text(),
                                            dinero(saldos).text())
                                 .text());
  reporte.End(txt.get());
}
