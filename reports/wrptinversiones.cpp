/*
 * Lists investments for a range of members and a range of dates, either those opened or those
 * maturing, on a text page without a spreadsheet. Genera reads the parameters, lets the server
 * select the rows, filters them by classification and works out one value the server does not
 * send, the net amount, which is appended to each row before printing. The column tables tie each
 * printed column to a position in that extended row, so the query, the tables and the loop must
 * change together. A second writer with its own table prints the totals.
 */
#include "reports/wrptinversiones.h"

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/clasificacioninversion.h"
#include "reports/columnasreporte.h"

namespace {

// An investment: the server's columns, then its net amount worked here.
enum { kNeto = 10 };

// The fourth value of each entry is a position in the row handed to the writer. Positions 0 to 8
// are the server's, kNeto is the one Genera appends, and 9, the classification, is used for
// filtering but not printed.
const std::vector<ColumnaReporte> kInversiones = {
    {"Socio", -15, Formato::Texto, 0, kApostrofo},
    {"No.", 7, Formato::Cantidad, 1},
    {"Nombre", -30, Formato::Texto, 2},
    {"Fecha", 10, Formato::Fecha, 3},
    {"Venc.", 10, Formato::Fecha, 4},
    {"Monto", 12, Formato::Dinero, 5},
    {"Tasa", 5, Formato::Tasa, 6},
    {"Interes", 12, Formato::Dinero, 7},
    {"I.S.R.", 9, Formato::Dinero, 8},
    {"Monto Neto", 14, Formato::Dinero, kNeto},
};

// The totals under the amounts, after the count of investments printed.
const std::vector<ColumnaReporte> kTotales = {
    {"", 20, Formato::Texto, 0},  {"", 5, Formato::Cantidad, 1}, {"", 46, Formato::Texto, 2},
    {"", 15, Formato::Dinero, 3}, {"", 5, Formato::Texto, -1},   {"", 12, Formato::Dinero, 4},
    {"", 9, Formato::Dinero, 5},  {"", 14, Formato::Dinero, 6},  {"", 0, Formato::Texto, -1, kSinRelleno},
};

}  // namespace

// clang-format off
FXDEFMAP(RptInversiones_Window) RptInversiones_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptInversiones_Window::ID_IMPRIME,      RptInversiones_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptInversiones_Window::ID_CONSULTA,     RptInversiones_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptInversiones_Window::ID_SOCIOINICIAL, RptInversiones_Window::ID_SOCIOFINAL,
             RptInversiones_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptInversiones_Window::ID_FECHAINICIAL, RptInversiones_Window::ID_FECHAFINAL,
             RptInversiones_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,  RptInversiones_Window::ID_TIPO,         RptInversiones_Window::onCmdTipo),
  FXMAPFUNC(SEL_SIGNAL,   RptInversiones_Window::ID_CLASIFICACION, RptInversiones_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptInversiones_Window, DialogoReporte, RptInversiones_WindowMap,
            ARRAYNUMBER(RptInversiones_WindowMap))

RptInversiones_Window::RptInversiones_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte de Inversiones") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  tipo = eleccion("Tipo:", ID_TIPO, {"Realizadas", "Vencidas  "});
  // Leaves the list with nothing selected, so getCurrentItem gives -1 until the user chooses, and
  // Genera sends that -1 to the server as it is.
  tipo->setCurrentItem(-1);
  clasificacion =
      eleccion("Clasificación:", ID_CLASIFICACION, {"Inversión Normal", "Certificado Aportacion", "<TODAS>"});
  clasificacion->setCurrentItem(kTodasLasClasificaciones);
}

long RptInversiones_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptInversiones_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptInversiones_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // The message map sends a whole range of identifiers here, from ID_SOCIOINICIAL to
  // ID_SOCIOFINAL, and the selector tells which field asked. The two must stay next to each other
  // in the enum, since an identifier put between them would be taken for the final member.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptInversiones_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // Works as the member search does: the two date identifiers form a range, and whatever is not
  // the initial date is treated as the final one.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// Only marks the message as handled; the choice itself is read from the list when Genera runs.
long RptInversiones_Window::onCmdTipo(FXObject*, FXSelector, void*) { return 1; }

// The server gives each investment's whole-term interest and ISR; with no
// "Tipo:" chosen it lists the matured ones, which the heading says. The
// classification filters the rows here and the totals add what was printed.
void RptInversiones_Window::Genera() {
  const int realizadas = tipo->getCurrentItem();
  const int elegida = clasificacion->getCurrentItem();
  // With "select *" the positions used below depend on the column order of the server function: 5
  // deposit, 7 interest, 8 ISR, 9 classification.
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsinversiontipo('%s','%s','%.10s','%.10s',%i);", socioInicial->valor,
                 socioFinal->valor, fechaInicial->valor, fechaFinal->valor, realizadas));
  const int n = r.filas();

  Reporte reporte(gnombrecaja, "REPORTE DE INVERSIONES", clasificacion->getText().text(), "", "", "", "", "",
                  0, 0);
  // The small-print prefix only reaches printers of branches below level 3.
  Archivo txt = gNivel == 3 ? abreCsv("reporte.txt") : abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s a la %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  // Only index 0 prints REALIZADAS; both 1 and the unselected -1 print VENCIDAS.
  reporte.Enc3(FXStringFormat("De la Fecha: %s al %s  %s", fechaInicial->valor.text(),
                              fechaFinal->valor.text(), realizadas == 0 ? "REALIZADAS" : "VENCIDAS")
                   .text());
  EscritorReporte escritor(kInversiones, reporte, txt.get(), "reporte.txt");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  long impresas = 0;
  Dinero montos, intereses, isrs;
  for (int i = 0; i < n; ++i) {
    if (!entraEnClasificacion(elegida, columna(r, i, 9))) continue;
    ++impresas;
    const Dinero deposito = monto(r, i, 5);
    const Dinero interes = monto(r, i, 7);
    const Dinero isr = monto(r, i, 8);
    std::vector<std::string> inversion = valoresDe(r, i);
    // Cuts the row to exactly ten values, or pads a shorter one with empty ones, so that the value
    // pushed next lands at position kNeto. Without it the classification and any later columns
    // would shift the net amount.
    inversion.resize(kNeto);
    // A deposit of 10000.00 with interest of 500.00 and ISR of 60.00 gives a net of 10440.00.
    inversion.push_back((deposito + interes - isr).sql());
    escritor.fila(inversion);
    montos += deposito;
    intereses += interes;
    isrs += isr;
  }
  escritor.linea(kRaya);
  // The seven values follow the positions 0 to 6 of kTotales. The net total applies the rows' own
  // formula to the three sums, so no fourth sum is kept in the loop.
  EscritorReporte(kTotales, reporte, txt.get(), "reporte.txt")
      .fila({"No. Inversiones:", std::to_string(impresas), "Totales ........", montos.sql(), intereses.sql(),
             isrs.sql(), (montos + intereses - isrs).sql()});
  reporte.End(txt.get());
}
