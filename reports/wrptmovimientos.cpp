/*
 * Lists account movements over a range of accounts and dates, on a page and in a spreadsheet. The
 * server returns two kinds of row in one result: summary rows with an account's balances and sums,
 * and voucher rows with single movements. Genera walks them once, folding each run of summary rows
 * into one account line and printing each voucher row by itself, through two writers that share
 * the same pair of files. The column tables give both kinds of line the same fields in the CSV.
 * The two option handlers keep their choice as "S" or "N" for the query.
 */
#include "reports/wrptmovimientos.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "reports/columnasreporte.h"

namespace {

// The account lines: code and name, the type in the CSV and the four
// amounts. On the page the name, cut to 29, takes 44 places.
enum { kCuenta, kNombre, kTipo, kInicial, kCargos, kAbonos, kFinal };

// In the CSV an account line must fill the same twelve fields as the heading. The five empty
// columns after kTipo stand for series, number, reference, date and description, which only
// vouchers have, and so bring the opening balance to the ninth field.
const std::vector<ColumnaReporte> kCuentas = {
    {"Cuenta", 24, Formato::Texto, kCuenta, kEncabezadoIzquierda | kComillas, 24},
    {"Nombre", -29, Formato::Texto, kNombre, kComillas, -29},
    {"", 14, Formato::Texto, -1, kSoloPagina},
    {"", 0, Formato::Texto, kTipo, kSoloCsv},
    {"", 0, Formato::Texto, -1, kSoloCsv},
    {"", 0, Formato::Texto, -1, kSoloCsv},
    {"", 0, Formato::Texto, -1, kSoloCsv},
    {"", 0, Formato::Texto, -1, kSoloCsv},
    {"", 0, Formato::Texto, -1, kSoloCsv},
    {"Saldo Inicial", 15, Formato::Dinero, kInicial},
    {"Debe", 15, Formato::Dinero, kCargos},
    {"Haber", 15, Formato::Dinero, kAbonos},
    {"Saldo Final", 15, Formato::Dinero, kFinal},
};

// A voucher line under its account: the server's row, then the account's
// code and name.
enum { kCuentaPoliza = 11, kNombrePoliza };

// Also twelve fields in the CSV, with the two balances left empty, so debits and credits fall
// under the account line's own. Positions 0 to 10 are the server's; Genera appends 11 and 12.
const std::vector<ColumnaReporte> kPolizas = {
    {"", 0, Formato::Texto, kCuentaPoliza, kSoloCsv | kComillas, 24},
    {"", 0, Formato::Texto, kNombrePoliza, kSoloCsv | kComillas, -29},
    {"", 1, Formato::Texto, 10},
    {"", 2, Formato::Texto, 1},
    {"", 6, Formato::Cantidad, 2},
    {"", 6, Formato::Cantidad, 3},
    {"", -10, Formato::Fecha, 4, kSinRelleno},
    {"", -39, Formato::Texto, 5, kComillas | kApostrofo},
    {"", -15, Formato::Texto, -1},
    {"", 15, Formato::Dinero, 7},
    {"", 15, Formato::Dinero, 8},
    {"", 0, Formato::Texto, -1, kSoloCsv},
};

// The spreadsheet's totals line, debits and credits under their fields.
const std::vector<ColumnaReporte> kTotalesCsv = {
    {"", 0, Formato::Texto, -1, kComillas, 24},
    {"", 0, Formato::Texto, -1, kComillas, 29},
    {"", 0, Formato::Texto, 0},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Texto, -1},
    {"", 0, Formato::Dinero, 1},
    {"", 0, Formato::Dinero, 2},
    {"", 0, Formato::Texto, -1},
};

}  // namespace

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
  // The query takes this string and not the check button, so the handler has to refresh it at each
  // click.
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
  // The sort by account keeps the rows of one account together, which the grouping of summary rows
  // below depends on. The arguments follow the server function's order: accounts, dates, then the
  // two "S" or "N" options.
  const Resultado r = Engine::Busca(
      sqlTrazada(todas ? "select * from movimientosc('%s','%s','%.10s','%.10s','%s','%s') order by "
                         "cuentaid,fecha,serie,numero_poliza;"
                       : "select * from movimientos('%s','%s','%.10s','%.10s','%s','%s') order by "
                         "cuentaid,fecha,serie,numero_poliza;",
                 cuentaInicial->valor, cuentaFinal->valor, fechaInicial->valor, fechaFinal->valor,
                 conMovimientos, porFecha));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE MOVIMIENTOS", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte cuentas(kCuentas, reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  EscritorReporte polizas(kPolizas, reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text())
                   .text());
  // The title is padded to 42 places even when empty, so the dates start at the same column in
  // both variants.
  reporte.Enc3(FXStringFormat("%-42sDe la Fecha: %s al %s", todas ? "C O N S O L I D A D O" : "",
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc4(cuentas.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  cuentas.lineaCsv(
      "cuenta,nombre,tipopoliza,serie,numeropoliza,referencia,fecha,descripcion,saldoinicial,debe,haber,"
      "saldofinal");

  // atoi gives 0 for text that holds no number, so such a row is taken for a voucher and not for a
  // summary.
  auto resumen = [&](int fila) { return std::atoi(columna(r, fila, 2)) == -1; };
  Dinero totalDebe, totalHaber;
  for (int i = 0; i < n; ++i) {
    const Dinero debe = monto(r, i, 7);
    const Dinero haber = monto(r, i, 8);
    // A row is left out only when both balances and both movements are zero. An account with no
    // movement but a balance of 500.00 still prints.
    if (debe == Dinero() && haber == Dinero() && monto(r, i, 6) == Dinero() && monto(r, i, 9) == Dinero())
      continue;
    const char* cuenta = columna(r, i, 0);
    // The spreadsheet holds the name cut as the page shows it.
    const std::string nombre = formateaTexto("%.29s", Catalogo::Cuenta(cuenta).getCuentaNombre());
    if (resumen(i)) {
      Dinero inicial, cargos, abonos, final;
      int j = i;
      // Row i has already passed both tests, so the loop takes at least one row. It stops at a
      // voucher or another account: two branches opening with 100.00 and 250.00 make one line with
      // 350.00.
      for (; j < n && resumen(j) && std::strcmp(columna(r, j, 0), cuenta) == 0; ++j) {
        inicial += monto(r, j, 6);
        cargos += monto(r, j, 7);
        abonos += monto(r, j, 8);
        final += monto(r, j, 9);
      }
      // Added here and not for voucher rows, whose movements the account's summary already holds;
      // adding both would count them twice.
      totalDebe += cargos;
      totalHaber += abonos;
      cuentas.linea(" ");
      cuentas.fila(
          {cuenta, nombre, columna(r, i, 10), inicial.sql(), cargos.sql(), abonos.sql(), final.sql()});
      // Steps back one because the for loop adds one. If rows 4 to 6 were folded, j is 7, i
      // becomes 6 and the next pass starts at row 7.
      i = j - 1;
      continue;
    }
    std::vector<std::string> poliza = valoresDe(r, i);
    // Fixes the server's part at eleven values, so the account and name pushed next land at
    // kCuentaPoliza and kNombrePoliza however many columns came back.
    poliza.resize(kCuentaPoliza);
    poliza.push_back(cuenta);
    poliza.push_back(nombre);
    polizas.fila(poliza);
  }
  // This writer is given only the CSV, so the page gets no totals line. The nine fields ahead of
  // the debits place the two sums under "debe" and "haber".
  EscritorReporte(kTotalesCsv, csv.get(), "reporte.csv")
      .fila({"TOTAL ....", totalDebe.sql(), totalHaber.sql()});
  reporte.End(txt.get());
}
