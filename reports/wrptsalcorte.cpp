/*
 * Shows the loans of a member range at a cut-off date as a text page and a fuller CSV file.
 * `Genera` passes the dialog's parameters to one server function and sends each row through a
 * single writer, whose table decides which columns go to the page and which only to the
 * spreadsheet. No sums are made here: a marked row from the server carries the totals, and the
 * loop gives it a layout of its own.
 */
#include "reports/wrptsalcorte.h"

#include <cstdio>
#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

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
  // Both boxes answer to the same id; their states are read separately through these pointers when
  // the report is made.
  soloVencidos = opcion("Solo Vencidos:", ID_OPCION);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptSalCorte_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // With `-l`, lpr passes on the finished page as it stands instead of laying it out again.
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptSalCorte_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSalCorte_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // The selector's id tells which of the two fields asked. The map covers both as a range, so
  // their ids must remain next to each other.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptSalCorte_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

namespace {

// The server's column that marks its totals row.
constexpr int kTotal = 19;

}  // namespace

// The server gives each loan's balance and dues at the cut-off, its total
// due, and the sums of amount and balance in its last row; the report only
// lays them out. The number of instalments due is a count, never an amount.
void RptSalCorte_Window::Genera() {
  // Read once, so the flag sent to the server and the title of the page agree.
  const bool todas = consolidado->getCheck();
  // The last two values go without quotes: a number, 1 or 0, and the SQL words true or false. The
  // branch itself is not among the arguments; the function gets only the consolidated flag.
  const Resultado r = Engine::Busca(sqlTrazada(
      "select * from reportesaldofechacorte('%s','%s','%.10s',%i,%s);", socioInicial->valor,
      socioFinal->valor, fechaCorte->valor, soloVencidos->getCheck() ? 1 : 0, todas ? "true" : "false"));
  Reporte reporte(gnombrecaja,
                  todas ? "REPORTE DE CARTERA DE PRESTAMOS A LA FECHA CONSOLIDADO"
                        : "REPORTE DE CARTERA DE PRESTAMOS A LA FECHA DE SUCURSAL",
                  "Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The number after the format is the server's column, and the order here is the files' own:
  // column 14 comes before 9, and 18 before 15. Two columns are titled "Venc.": the one from
  // column 5 is a date, the one from 14 a count for the spreadsheet alone. Column 19, the totals
  // mark, is left out and so is not printed.
  EscritorReporte escritor(
      {
          {"Socio", -15, Formato::Texto, 1, kComillas | kApostrofo},
          {"Prestamo", -18, Formato::Texto, 2, kComillas | kApostrofo},
          {"Nombre", -30, Formato::Texto, 3, kComillas},
          {"Fecha", -10, Formato::Fecha, 4, kComillas},
          {"Venc.", 10, Formato::Fecha, 5, kComillas},
          {"Monto", 15, Formato::Dinero, 6, kComillas | kTotaliza},
          {"Saldo", 15, Formato::Dinero, 7, kComillas | kTotaliza},
          {"Atraso", 6, Formato::Cantidad, 8},
          {"Venc.", 0, Formato::Cantidad, 14, kComillas | kSoloCsv},
          {"Imp amort", 0, Formato::Dinero, 9, kComillas | kSoloCsv},
          {"Capital Venc.", 0, Formato::Dinero, 10, kComillas | kSoloCsv},
          {"Interes", 0, Formato::Dinero, 11, kComillas | kSoloCsv},
          {"Moratorio", 0, Formato::Dinero, 12, kComillas | kSoloCsv},
          {"I.V.A.", 0, Formato::Dinero, 13, kComillas | kSoloCsv},
          {"Total Pago", 0, Formato::Dinero, 18, kComillas | kSoloCsv},
          {"Ultimo Abono", 0, Formato::Fecha, 15, kComillas | kSoloCsv},
          {"Dirección", 0, Formato::Texto, 16, kComillas | kApostrofo | kSoloCsv},
          {"Telefono", 0, Formato::Texto, 17, kComillas | kApostrofo | kSoloCsv},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s a l %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  // The cut-off date gets a heading line of its own, as the line above is taken up by the member
  // range.
  reporte.Enc3(FXStringFormat("Fecha de Corte: %s", fechaCorte->valor.text()).text());
  // One printed line, so the writer's count of 60 per page holds.
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.encabezadosCsv();
  // Runs over all rows, because the totals row is known by its mark and not by its place. If no
  // row carries the mark, no totals are printed.
  for (int i = 0; i < r.filas(); ++i) {
    // PostgreSQL gives a true boolean as the text "t"; a row with anything else in that column is
    // laid out as a loan.
    if (std::strcmp(columna(r, i, kTotal), "t") != 0) {
      escritor.fila(r, i);
      continue;
    }
    escritor.linea(kRaya);
    // The figures are taken from this row, not from what the writer has added up, so the page
    // shows the server's own totals.
    escritor.totalesDe(r, i, "Totales ........");
  }
  // Closes the page report after the last row, while the text file is still held by `txt`.
  reporte.End(txt.get());
}
