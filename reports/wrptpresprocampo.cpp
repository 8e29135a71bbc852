#include "reports/wrptpresprocampo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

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

// The server lists the loans and closes with its totals row, which gets
// the dash line above it and no CSV line.
void RptPresProcampo_Window::Genera() {
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from presprocampo('%s','%s',%i);", fechaInicial->valor,
                               fechaFinal->valor, estatus->getCurrentItem()));
  const int n = r.filas();

  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE CREDITOS DE PROCAMPO OTORGADOS POR FECHA", "Fecha", "",
                  "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  ", hoyYMD().text(), glogin).text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(FXStringFormat("%-18s %-30.30s %10s %14s %14s %-3.3s", "Referencia", "Nombre", "Otorgamiento",
                              "Monto", "Saldo", "Tipo")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  trazaTexto("pase el encabezado");

  auto linea = [&](int i) {
    return FXStringFormat("%-18s %-30.30s  %10s %14s %14s %-3.3s ", columna(r, i, 0), columna(r, i, 1),
                          fechaDMY(columna(r, i, 2)).text(), dinero(importe(r, i, 3)).text(),
                          dinero(importe(r, i, 4)).text(), columna(r, i, 6));
  };
  for (int i = 0; i < n - 1; ++i) {
    reporte.Imprime(txt.get(), linea(i).text());
    escribeCsv(csv.get(), "\"%18s\",\"%80s\",%10s,%f,%f,%s,\"%30s\"\n", columna(r, i, 0), columna(r, i, 1),
               fechaDMY(columna(r, i, 2)).text(), importe(r, i, 3), importe(r, i, 4), columna(r, i, 6),
               columna(r, i, 5));
  }
  trazaTexto("pase el ciclo");
  reporte.Imprime(txt.get(), kRaya);
  // The server always closes with its totals row; without it the totals
  // print as zeros rather than read a row that is not there.
  reporte.Imprime(txt.get(), n > 0 ? linea(n - 1).text()
                                   : FXStringFormat("%-18s %-30.30s  %10s %14s %14s %-3.3s ", "", "", "",
                                                    dinero(0).text(), dinero(0).text(), "")
                                         .text());
  reporte.End(txt.get());
}
