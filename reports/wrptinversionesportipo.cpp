/*
 * Prints the investments held at a date in blocks, one per investment type, each closed by a
 * subtotal line, with grand totals at the end. Genera makes a single pass over rows sorted by
 * type, keeping two sets of sums: one restarted at each change of type and one that runs to the
 * end. A closing step shared by the loop and the code after it prints the finished block. Detail
 * rows go to both the page and the spreadsheet, while the subtotal writer is given only the page.
 */
#include "reports/wrptinversionesportipo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/filainversion.h"

// clang-format off
FXDEFMAP(RptInversionesPorTipo_Window) RptInversionesPorTipo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_IMPRIME,    RptInversionesPorTipo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_CONSULTA,   RptInversionesPorTipo_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_CALENDARIO, RptInversionesPorTipo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptInversionesPorTipo_Window::ID_OPCION,     RptInversionesPorTipo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptInversionesPorTipo_Window, DialogoReporte, RptInversionesPorTipo_WindowMap,
            ARRAYNUMBER(RptInversionesPorTipo_WindowMap))

RptInversionesPorTipo_Window::RptInversionesPorTipo_Window(FXWindow* owner)
    : DialogoReporte(owner, "Inversiones X Fecha") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptInversionesPorTipo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptInversionesPorTipo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptInversionesPorTipo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server lists the investments held at the date by type; each change
// of type closes the previous type's block with its subtotals. Without
// rows there is no type to close: the totals line alone, with count 0.
void RptInversionesPorTipo_Window::Genera() {
  // Both queries must sort by type, because the loop compares a row only with the type before it;
  // unsorted rows would split a type into several blocks. Position 11 is the type and 12 its
  // liability account.
  const Resultado r = Engine::Busca(sqlTrazada(
      consolidado->getCheck()
          ? "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes, tipoinversionid, "
            "cuentapasivo                      from inversionesxtipoc('%.10s') order by tipoinversionid;"
          : "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes, tipoinversionid, "
            "cuentapasivo                       from inversionesxtipo('%.10s') order by tipoinversionid;",
      campoFecha->valor));
  const int n = r.filas();

  Reporte reporte(gnombrecaja, "REPORTE DE INVERSIONES A UNA FECHA", "Monto", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The false here matches the one given to valores and totales, and the CSV heading below, which
  // has no "tipo" field.
  EscritorReporte escritor(FilaInversion::columnas(30, false), reporte, txt.get(), "reporte.txt", csv.get(),
                           "reporte.csv");
  // A type's closing line: its type and liability account, then its sums.
  EscritorReporte subtotal(
      {
          {"", 0, Formato::Texto, 0, kSinRelleno, 0, 0},
          {"", 0, Formato::Texto, 1, kSinRelleno},
          {"", -17, Formato::Texto, 2, kSoloDatos, 0, 44},
          {"", 12, Formato::Dinero, 3, kSoloDatos, 0, 2},
          {"", 12, Formato::Dinero, 4, kSoloDatos, 0, 18},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.lineaCsv(
      "inversionid,clavesocioint,nombresocio,fechainversion,fechavencimiento,                         "
      "tasainteresnormalinversion,plazo,deposito,dias,ultimopago,interes");
  trazaf("Total inversiones %i", n);

  // Starting from the first row's type keeps the loop from closing an empty block on its first
  // pass. The test on n avoids reading row 0 of an empty result.
  std::string tipo = n > 0 ? columna(r, 0, 11) : "";
  std::string cuenta = n > 0 ? columna(r, 0, 12) : "";
  Dinero depositosTipo, interesesTipo, depositos, intereses;
  // Captures by reference, so it prints the type, account and sums as they stand when called. It
  // has to run before the loop overwrites them with the next type's values.
  auto cierraTipo = [&] {
    escritor.linea(kRaya);
    subtotal.fila({tipo, cuenta, "SubTotal ........", depositosTipo.sql(), interesesTipo.sql()}, false);
    escritor.linea(" ");
  };
  for (int i = 0; i < n; ++i) {
    const FilaInversion f(r, i);
    // The new block's sums start from this row's amounts, not from zero, or its first investment
    // would be lost. With deposits 100 and 200 of one type and then 50 of another, the third row
    // closes the first block at 300 and restarts at 50.
    if (tipo != f.tipo) {
      cierraTipo();
      tipo = f.tipo;
      cuenta = columna(r, i, 12);
      depositosTipo = f.deposito;
      interesesTipo = f.interes;
    } else {
      depositosTipo += f.deposito;
      interesesTipo += f.interes;
    }
    // Printed after the check for a change, so the first row of a type falls below the previous
    // block's subtotal.
    escritor.fila(f.valores(false));
    depositos += f.deposito;
    intereses += f.interes;
  }
  // The last type has no following row to close it. In the example above this prints the 50, and
  // the grand total is 350.
  if (n > 0) cierraTipo();
  escritor.linea(kRaya);
  // No row is skipped in this report, so n itself is the count printed.
  FilaInversion::totales(reporte, txt.get(), csv.get(), n, depositos, intereses, false);
  trazaTexto(intereses.texto());
}
