/*
 * Lists the debits and credits of a range of accounts between two dates, from one query that
 * answers account rows followed by a totals row. The click handler keeps the movements box as "S"
 * or "N" in conMovimientos, and Genera puts that text and the other fields into the query. Five
 * heading lines are set before Begin, then the account rows go to the page and the CSV.
 */
#include "reports/wrptdiario.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptDiario_Window) RptDiario_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptDiario_Window::ID_IMPRIME,            RptDiario_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptDiario_Window::ID_SOLOCONMOVIMIENTOS, RptDiario_Window::onCmdSoloConMovimientos),
  FXMAPFUNC(SEL_SIGNAL,   RptDiario_Window::ID_SOLOCONMOVIMIENTOS, RptDiario_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptDiario_Window, DialogoContable, RptDiario_WindowMap, ARRAYNUMBER(RptDiario_WindowMap))

RptDiario_Window::RptDiario_Window(FXWindow* owner) : DialogoContable(owner, "Poliza Concentrada") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoCuentas();
  rangoFechas();
  soloConMovimientos = opcion("Solo con movimientos:", ID_SOLOCONMOVIMIENTOS);
  serie = &texto("Serie:", 2, TEXTFIELD_LIMITED);
}

long RptDiario_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptDiario_Window::onCmdSoloConMovimientos(FXObject*, FXSelector, void*) {
  // Genera uses this text, not the box. It starts as "N", and setCheck without notification would
  // leave it unchanged, so a change made in code has to send the command as well.
  conMovimientos = soloConMovimientos->getCheck() ? "S" : "N";
  return 1;
}

// One line per account; the server's totals row (last, after the code
// order) closes the report, on the page alone.
void RptDiario_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada(
      "select * from diario('%s','%s','%s','%s','%s','%s') order by cuentaid;", cuentaInicial->valor,
      cuentaFinal->valor, fechaInicial->valor, fechaFinal->valor, conMovimientos, serie->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE DIARIO", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Cuenta", 24, Formato::Texto, 0, kComillas | kEncabezadoIzquierda, 24},
          {"Nombre", -29, Formato::Texto, 3, kComillas, -29},
          {"Debe", 15, Formato::Dinero, 11},
          {"Haber", 15, Formato::Dinero, 12},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text())
                   .text());
  // An empty text in a width of 42 gives 42 blanks, which indent the dates on the third line.
  reporte.Enc3(FXStringFormat("%42sDe la Fecha: %s al %s Serie: %s", "", fechaInicial->valor.text(),
                              fechaFinal->valor.text(), serie->valor.text())
                   .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // With 5 rows, 0 to 3 are accounts and 4 is the totals. With none, the loop does not run and the
  // test below keeps row -1 from being read.
  for (int i = 0; i < n - 1; ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  if (n > 0) escritor.fila(r, n - 1, false);
  reporte.End(txt.get());
}
