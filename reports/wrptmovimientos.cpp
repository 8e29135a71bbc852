#include "reports/wrptmovimientos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "accounting/catalogo_cuentas.h"
#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(RptMovimientos_Window) RptMovimientos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptMovimientos_Window::ID_IMPRIME,            RptMovimientos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptMovimientos_Window::ID_SOLOCONMOVIMIENTOS, RptMovimientos_Window::onCmdSoloConMovimientos),
  FXMAPFUNC(SEL_COMMAND,  RptMovimientos_Window::ID_ACUMULARPORFECHA,   RptMovimientos_Window::onCmdAcumularPorFecha),
  FXMAPFUNC(SEL_SIGNAL,   RptMovimientos_Window::ID_CONSOLIDADO,        RptMovimientos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptMovimientos_Window, DialogoContable, RptMovimientos_WindowMap,
            ARRAYNUMBER(RptMovimientos_WindowMap))

RptMovimientos_Window::RptMovimientos_Window(FXWindow* owner)
    : DialogoContable(owner, "Listado de Movimientos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoCuentas();
  rangoFechas();
  soloConMovimientos = opcion("Solo con movimientos:", ID_SOLOCONMOVIMIENTOS);
  acumularPorFecha = opcion("Acumular Por Fecha:", ID_ACUMULARPORFECHA);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

long RptMovimientos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptMovimientos_Window::onCmdSoloConMovimientos(FXObject*, FXSelector, void*) {
  conMovimientos = soloConMovimientos->getCheck() ? "S" : "N";
  return 1;
}

long RptMovimientos_Window::onCmdAcumularPorFecha(FXObject*, FXSelector, void*) {
  porFecha = acumularPorFecha->getCheck() ? "S" : "N";
  return 1;
}

// The summary rows (voucher number -1) of an account come before its
// voucher lines; consecutive summary rows of one account (one per branch
// when consolidated) make one account line. The grand totals add up the
// account lines.
void RptMovimientos_Window::Genera() {
  const bool todas = consolidado->getCheck() == TRUE;
  const Resultado r = Engine::Busca(
      sqlTrazada(todas ? "select * from movimientosc('%s','%s','%.10s','%.10s','%s','%s') order by "
                         "cuentaid,fecha,serie,numero_poliza;"
                       : "select * from movimientos('%s','%s','%.10s','%.10s','%s','%s') order by "
                         "cuentaid,fecha,serie,numero_poliza;",
                 cuentaInicial->valor, cuentaFinal->valor, fechaInicial->valor, fechaFinal->valor,
                 conMovimientos, porFecha));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE MOVIMIENTOS", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text())
                   .text());
  reporte.Enc3(FXStringFormat("%-42sDe la Fecha: %s al %s", todas ? "C O N S O L I D A D O" : "",
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc4(FXStringFormat("%-24s %-44s %15s %15s %15s %15s", "Cuenta", "Nombre", "Saldo Inicial", "Debe",
                              "Haber", "Saldo Final")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs(
      "cuenta,nombre,tipopoliza,serie,numeropoliza,referencia,fecha,descripcion,saldoinicial,debe,haber,"
      "saldofinal\n",
      csv.get());

  auto resumen = [&](int fila) { return std::atoi(columna(r, fila, 2)) == -1; };
  Dinero totalDebe, totalHaber;
  for (int i = 0; i < n; ++i) {
    const Dinero debe = monto(r, i, 7);
    const Dinero haber = monto(r, i, 8);
    if (debe == Dinero() && haber == Dinero() && monto(r, i, 6) == Dinero() && monto(r, i, 9) == Dinero())
      continue;
    const char* cuenta = columna(r, i, 0);
    const FXString nombre = Catalogo::Cuenta(cuenta).getCuentaNombre();
    if (resumen(i)) {
      Dinero inicial, cargos, abonos, final;
      int j = i;
      for (; j < n && resumen(j) && std::strcmp(columna(r, j, 0), cuenta) == 0; ++j) {
        inicial += monto(r, j, 6);
        cargos += monto(r, j, 7);
        abonos += monto(r, j, 8);
        final += monto(r, j, 9);
      }
      totalDebe += cargos;
      totalHaber += abonos;
      escribeCsv(csv.get(), "\"%24s\",\"%-29.29s\",%s,,,,,,%f,%f,%f,%f\n", cuenta, nombre.text(),
                 columna(r, i, 10), inicial.aReal(), cargos.aReal(), abonos.aReal(), final.aReal());
      reporte.Imprime(txt.get(), " ");
      reporte.Imprime(txt.get(), FXStringFormat("%24s %-44.29s %15s %15s %15s %15s", cuenta, nombre.text(),
                                                inicial.texto().c_str(), cargos.texto().c_str(),
                                                abonos.texto().c_str(), final.texto().c_str())
                                     .text());
      i = j - 1;
      continue;
    }
    const long numero = std::atol(columna(r, i, 2));
    const long referencia = std::atol(columna(r, i, 3));
    const FXString fecha = fechaDMY(columna(r, i, 4));
    escribeCsv(csv.get(), "\"%24s\",\"%-29.29s\",%s,%s,%li,%li,%.10s,\"'%s\",,%f,%f,\n", cuenta,
               nombre.text(), columna(r, i, 10), columna(r, i, 1), numero, referencia, fecha.text(),
               columna(r, i, 5), debe.aReal(), haber.aReal());
    reporte.Imprime(txt.get(),
                    FXStringFormat("%1s %2s %6li %6li %.10s %-39.39s %-15.15s %15s %15s", columna(r, i, 10),
                                   columna(r, i, 1), numero, referencia, fecha.text(), columna(r, i, 5), " ",
                                   debe.texto().c_str(), haber.texto().c_str())
                        .text());
  }
  escribeCsv(csv.get(), "\"%24s\",\"%29s\",TOTAL ....,,,,,,,%f,%f,\n", "", "", totalDebe.aReal(),
             totalHaber.aReal());
  reporte.End(txt.get());
}
