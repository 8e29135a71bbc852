/*
 * Lists the loans granted in a date range to a range of members, by date or by type, as a page and
 * a CSV file. The chosen order decides the whole path through `Genera`: by date it prints the
 * server's totals row, by type it forms groups and adds the sums itself. Both paths share the
 * `prestamo` step for a loan's line and one main writer, and use smaller writers for the lines of
 * totals. By type, the rows must arrive sorted, since a group ends where the type changes.
 */
#include "reports/wrptsaldosprestamos.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptSaldosPrestamos_Window) RptSaldosPrestamos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptSaldosPrestamos_Window::ID_IMPRIME,      RptSaldosPrestamos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptSaldosPrestamos_Window::ID_CONSULTA,     RptSaldosPrestamos_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptSaldosPrestamos_Window::ID_SOCIOINICIAL, RptSaldosPrestamos_Window::ID_SOCIOFINAL,
             RptSaldosPrestamos_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptSaldosPrestamos_Window::ID_FECHAINICIAL, RptSaldosPrestamos_Window::ID_FECHAFINAL,
             RptSaldosPrestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptSaldosPrestamos_Window::ID_ORDEN,        RptSaldosPrestamos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSaldosPrestamos_Window, DialogoReporte, RptSaldosPrestamos_WindowMap,
            ARRAYNUMBER(RptSaldosPrestamos_WindowMap))

RptSaldosPrestamos_Window::RptSaldosPrestamos_Window(FXWindow* owner)
    : DialogoReporte(owner, "Prestamos Otorgados") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 15, 0, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, 0, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  usuario = &texto("Usuario:", 20);
  // The value and the visible field are set separately: `Genera` reads `valor`, and setting a FOX
  // field's text does not by itself notify anyone of the change.
  usuario->valor = glogin;
  usuario->campo->setText(usuario->valor);
  usuario->campo->setCursorPos(5);
  // The position in this list matters: `Genera` takes item 1 to mean by type.
  orden = eleccion("Ordenado Por:", ID_ORDEN, {"Fecha", "Tipo"});
}

long RptSaldosPrestamos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptSaldosPrestamos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSaldosPrestamos_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // One handler for both ends of the range, told apart by the id; this needs the two ids adjacent
  // in the enum, as the map registers them as a range.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptSaldosPrestamos_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The same holds for the two date ids: anything but the initial one is handled as the final
  // date.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The server lists the loans and gives the totals as its last row; by type
// the report adds each type's subtotal and the grand total itself.
void RptSaldosPrestamos_Window::Genera() {
  const bool porTipo = orden->getCurrentItem() == 1;
  // Both statements take the same five values. The ordering by type brings equal types together,
  // which the grouping below needs because it compares a row only with the one before.
  const Resultado r = Engine::Busca(sqlTrazada(
      porTipo ? "select * from saldosprestamos('%s','%s','%s','%s','%s') order by "
                "tipor,tipoprestamoid,fecha_otorga;"
              : "select * from saldosprestamos('%s','%s','%s','%s','%s');",
      fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor, usuario->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE CREDITOS POR DIA", "Fecha", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // A loan's line ends in a rule for the officer's initials.
  EscritorReporte escritor(
      {
          {"Referencia", -18, Formato::Texto, 1, kComillas, 18},
          {"Socio", -15, Formato::Texto, 2, kComillas | kApostrofo, 15},
          {"Nombre", -30, Formato::Texto, 3, kComillas, 80},
          {"Otorgamiento", 10, Formato::Fecha, 4, kSoloDatos, 10, 2},
          {"Monto", 14, Formato::Dinero, 5},
          {"Saldo", 14, Formato::Dinero, 6},
          {"Tipo", -3, Formato::Texto, 8},
          {"Usuario", -10, Formato::Texto, 9, kSoloPagina},
          {"", 0, Formato::Texto, 10, kSoloPagina | kSinRelleno, 0, 0},
          {"Tipo", 0, Formato::Texto, 7, kComillas | kSoloCsv, 30},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  // Copies the server's first ten columns and appends the rule as value 10. Another server column
  // in the copy would move the rule and break that number in the table.
  auto prestamo = [&](int i) {
    std::vector<std::string> valores;
    for (int col = 0; col < 10; ++col) valores.emplace_back(columna(r, i, col));
    valores.emplace_back("___________");
    escritor.fila(valores);
  };
  // A writer for lines of sums, on the page only. The label's 77 places cover the four columns
  // before the amount (18 + 15 + 30 + 10 = 73) and the gaps between them, so the sums stand under
  // amount and balance.
  EscritorReporte sumas(
      {
          {"", 77, Formato::Texto, 0},
          {"", 14, Formato::Dinero, 1},
          {"", 14, Formato::Dinero, 2},
      },
      reporte, txt.get(), "reporte.txt");
  // Writes one line of sums under a rule. The writer takes text, so the amounts are handed over in
  // their SQL form. It resets nothing; the caller does that.
  auto subtotal = [&](const char* etiqueta, Dinero otorgado, Dinero saldo) {
    escritor.linea(kRaya);
    sumas.fila({etiqueta, otorgado.sql(), saldo.sql()}, false);
  };

  if (!porTipo) {
    // Stops before the last row, which holds the totals. For an empty result the bound is -1 and
    // no loan is written.
    for (int i = 0; i < n - 1; ++i) {
      const int tipo = std::atoi(columna(r, i, 0));
      // Rows with 1 or 3 in column 0 are set apart by a blank line on each side. Empty or
      // non-numeric text gives 0 in `atoi` and so no blank lines.
      if (tipo == 1 || tipo == 3) escritor.linea(" ");
      prestamo(i);
      if (tipo == 1 || tipo == 3) escritor.linea(" ");
    }
    escritor.linea(kRaya);
    // The server's totals row under the loans' columns; without rows, zeros.
    EscritorReporte totales(
        {
            {"", -18, Formato::Texto, 1},
            {"", -15, Formato::Texto, 2},
            {"", -30, Formato::Texto, 3},
            {"", 10, Formato::Fecha, 4, kSoloDatos, 0, 2},
            {"", 14, Formato::Dinero, 5},
            {"", 14, Formato::Dinero, 6},
            {"", -25, Formato::Texto, 7},
        },
        reporte, txt.get(), "reporte.txt");
    // The check keeps `n - 1` from becoming -1. The list used instead has eight values because the
    // table reads up to position 7, with the zeros at 5 and 6.
    if (n > 0)
      totales.fila(r, n - 1, false);
    else
      totales.fila({"", "", "", "", "", "0", "0", ""}, false);
  } else {
    FXString tipoActual = " ";
    FXString descripcion;
    Dinero montoTipo, saldoTipo, montoTotal, saldoTotal;
    // Ends at the first row whose column 0 is not 0, and in any case before the last row, so that
    // neither kind enters the sums.
    for (int i = 0; i < n - 1 && std::atoi(columna(r, i, 0)) == 0; ++i) {
      // Padded and cut to three characters, so the key differs from the initial single blank. The
      // first row therefore always looks like a change, and `i > 0` keeps it from printing a
      // subtotal of nothing.
      const FXString clave = FXStringFormat("%3.3s", columna(r, i, 8));
      if (clave != tipoActual && i > 0) {
        // The finished type is closed before this row is added and before its description is
        // replaced. With amounts 100 and 50 of one type and 200 of the next, the third row prints
        // 150 and starts again from zero; 200 is printed after the loop, and the grand total is
        // 350.
        subtotal(descripcion.text(), montoTipo, saldoTipo);
        escritor.linea(" ");
        montoTipo = saldoTipo = Dinero();
      }
      tipoActual = clave;
      descripcion = FXStringFormat("%30.30s", columna(r, i, 7));
      montoTipo += monto(r, i, 5);
      saldoTipo += monto(r, i, 6);
      // The grand totals are added up from the same rows but are not reset when the type changes.
      montoTotal += monto(r, i, 5);
      saldoTotal += monto(r, i, 6);
      prestamo(i);
    }
    // The last type has no following row to close it. With no loans at all this prints an empty
    // label with zeros, and the grand total is zero too.
    subtotal(descripcion.text(), montoTipo, saldoTipo);
    escritor.linea(" ");
    subtotal("Total General .....", montoTotal, saldoTotal);
  }
  // Both orders end here, so the page report is closed once whichever path was taken.
  reporte.End(txt.get());
}
