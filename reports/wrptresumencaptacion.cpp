#include "reports/wrptresumencaptacion.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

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
  ahorros = opcion("Incluir Ahorros:", ID_OPCION);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptResumenCaptacion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptResumenCaptacion_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptResumenCaptacion_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// One line per deposit as the server computes it; no totals.
void RptResumenCaptacion_Window::Genera() {
  static const char* const sentencias[2][2] = {
      {"select * from resumencaptacion('%.10s','%.4s');", "select * from captaciontotal('%.10s','%.4s');"},
      {"select * from spsresumencaptacionc('%.10s');", "select * from captaciontotalc('%.10s');"}};
  const char* sentencia = sentencias[consolidado->getCheck()][ahorros->getCheck()];
  const Resultado r =
      Engine::Busca(consolidado->getCheck() ? sqlTrazada(sentencia, campoFecha->valor)
                                            : sqlTrazada(sentencia, campoFecha->valor, gsucid));
  const int n = r.filas();

  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE CAPTACION A UNA FECHA", "Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(FXStringFormat("%-4s %-20s %-18s %-40s %15s %10s %10s %s", "Suc.", "Tipo", "Socio", "Nombre",
                              "Saldo", "Fecha", "Venc.", "Dias")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs(
      "sucursal,\"Numero de Socio\",\"Nombre de Socio\",\"Tipo de deposito\",\"Fecha del Deposito\","
      "\"Fecha de Vencimiento\",\"Plazo del deposito (dias)\",\"Forma de Pago de rendimientos (dias)\","
      "\"Tasa de interes nominal pactada (anual)\",\"Monto Original (Capital solo deposito a plazo)\","
      "\"Intereses devengados no pagados al cierre del mes (Acumulados)\",\"Saldo Total al cierre del "
      "mes (capital+intdev no pag)\",\"Intereses generados en el mes (devengados pagados y no pagados "
      "del mes)\",\"Saldo Promedio Diario del Mes saldo diario: (Cap + Int dev no pag) entre (dias del "
      "mes)\"\n",
      csv.get());

  for (int i = 0; i < n; ++i) {
    const FXString deposito = date(columna(r, i, 5)).AsChar();
    const FXString vence = date(columna(r, i, 6)).AsChar();
    reporte.Imprime(txt.get(), FXStringFormat("%-4s %-20.20s %-18.18s %-40.40s %15s %10s %10s %i",
                                              columna(r, i, 0), columna(r, i, 1), columna(r, i, 2),
                                              columna(r, i, 3), dinero(importe(r, i, 9)).text(),
                                              deposito.text(), vence.text(), std::atoi(columna(r, i, 10)))
                                   .text());
    escribeCsv(csv.get(), "%-4s,\"%-18s\",\"%-82s\",\"%-30s\",%10s,%10s,%i,%i,%f,%f,%f,%f,%f,%f\n",
               columna(r, i, 0), columna(r, i, 2), columna(r, i, 3), columna(r, i, 1), deposito.text(),
               vence.text(), std::atoi(columna(r, i, 8)), std::atoi(columna(r, i, 11)), importe(r, i, 7),
               importe(r, i, 9), importe(r, i, 13), importe(r, i, 14), importe(r, i, 12), importe(r, i, 15));
  }
}
