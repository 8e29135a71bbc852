#include "reports/wrptdiario.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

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
  conMovimientos = soloConMovimientos->getCheck() ? "S" : "N";
  return 1;
}

// One line per account; the server's totals row (last, after the code
// order) closes the report.
void RptDiario_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada(
      "select * from diario('%s','%s','%s','%s','%s','%s') order by cuentaid;", cuentaInicial->valor,
      cuentaFinal->valor, fechaInicial->valor, fechaFinal->valor, conMovimientos, serie->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE DIARIO", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text())
                   .text());
  reporte.Enc3(FXStringFormat("%42sDe la Fecha: %s al %s Serie: %s", "", fechaInicial->valor.text(),
                              fechaFinal->valor.text(), serie->valor.text())
                   .text());
  reporte.Enc4(FXStringFormat("%-24s %-29s %15s %15s", "Cuenta", "Nombre", "Debe", "Haber").text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  for (int i = 0; i < n - 1; ++i) {
    reporte.Imprime(txt.get(),
                    FXStringFormat("%24s %-29.29s %15s %15s", columna(r, i, 0), columna(r, i, 3),
                                   dinero(importe(r, i, 11)).text(), dinero(importe(r, i, 12)).text())
                        .text());
    escribeCsv(csv.get(), "\"%24s\",\"%-29.29s\",%f,%f\n", columna(r, i, 0), columna(r, i, 3),
               importe(r, i, 11), importe(r, i, 12));
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%24s %-29.29s %15s %15s", " ", n > 0 ? columna(r, n - 1, 3) : "",
                                            dinero(n > 0 ? importe(r, n - 1, 11) : 0).text(),
                                            dinero(n > 0 ? importe(r, n - 1, 12) : 0).text())
                                 .text());
  reporte.End(txt.get());
}
