/*
 * Prints savings balances and statements from rows that the server's functions return. Each
 * dialog's constructor lays out the parameters, its print and query handlers pass on to the base
 * dialog, and Genera turns the parameters into a query and the rows into reporte.txt. Two of the
 * dialogs share a base that holds the member and the period and makes the heading line with the
 * names. In each Genera the columns come first, because the heading is taken from them; headings
 * are set before Begin, and rows and totals are written between Begin and End.
 */
#include "reports/wrptahorro.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "members/socio.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"
#include "reports/tipos.h"

namespace {

// The savings balances: on the page the date and the balance as the
// server sends them, in the CSV the member's kind, the date as dd/mm/yyyy
// and the balance with six decimals.
const std::vector<ColumnaReporte> kSaldos = {
    {"Tipo", 0, Formato::Cantidad, 0, kSoloCsv},
    {"Socio", -15, Formato::Texto, 1, kComillas | kApostrofo},
    {"Nombre", -80, Formato::Texto, 2, kComillas},
    {"Ult.Mov.", 10, Formato::Texto, 3, kSoloPagina | kSinRelleno},
    {"", 0, Formato::Fecha, 3, kSoloCsv | kComillas},
    {"Saldo", 17, Formato::Texto, 4, kSoloPagina},
    {"", 0, Formato::Dinero, 4, kSoloCsv},
};

// A line of totals under the rows: its label, then the amount.
const std::vector<ColumnaReporte> kTotal = {
    {"", -28, Formato::Texto, 0},
    {"", 17, Formato::Dinero, 1},
};

// A statement's movements, the interest shown on interest lines alone;
// the subtotals and totals stand under the deposits, withdrawals and
// interest.
enum { kInteresMostrado = 10 };

// The last number of a column is its position in the row. Position 8, the raw interest, has no
// column here: Genera puts the text to show at position 10, just past the ten values kept from the
// server.
const std::vector<ColumnaReporte> kMovimientos = {
    {"TM", 2, Formato::Texto, 0},
    {"S", -2, Formato::Texto, 1},
    {"Folio", 6, Formato::Folio, 2},
    {"Poliza", 6, Formato::Folio, 3},
    {"Fecha", 10, Formato::Texto, 4},
    {"Sdo. Inicial", 15, Formato::Dinero, 5},
    {"Depositos", 15, Formato::Dinero, 6},
    {"Retiros", 15, Formato::Dinero, 7},
    {"Interes", 15, Formato::Texto, kInteresMostrado},
    {"Sdo. Final", 15, Formato::Dinero, 9},
};

// The blank column of 46 spans the six columns before the deposits: their widths 2+2+6+6+10+15
// make 41, and five gaps make up the rest. Its position is -1, so the amounts count from 0 and a
// caller passes nothing but amounts: two for a subtotal, three when the interest is added. A
// change of width in kMovimientos must be carried over here.
std::vector<ColumnaReporte> totalesMovimientos(int montos) {
  std::vector<ColumnaReporte> columnas = {{"", 46, Formato::Texto, -1}};
  for (int m = 0; m < montos; ++m) columnas.push_back({"", 15, Formato::Dinero, m});
  return columnas;
}

}  // namespace

// clang-format off
FXDEFMAP(RptAhorro_Window) RptAhorro_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptAhorro_Window::ID_IMPRIME,  RptAhorro_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptAhorro_Window::ID_CONSULTA, RptAhorro_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptAhorro_Window::ID_FECHA,    RptAhorro_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptAhorro_Window::ID_LAST,     RptAhorro_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAhorro_Window, DialogoReporte, RptAhorro_WindowMap, ARRAYNUMBER(RptAhorro_WindowMap))

RptAhorro_Window::RptAhorro_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Movimiento") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The qualified name is needed because the field fecha hides the base's method of the same name.
  fecha = &DialogoReporte::fecha("Fecha Inic.:", ID_FECHA);
  movimiento = lista("Movimiento:", ID_MOVIMIENTO, 20, 10);
  // No map entry answers the list's ID_MOVIMIENTO; the choice is read when Genera builds its
  // query.
  llenaTiposMovimiento(movimiento, false, false);
}

long RptAhorro_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptAhorro_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptAhorro_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

// Kind 0 is a minor member, any other an adult.
void RptAhorro_Window::Genera() {
  // The precisions cut the date to ten characters and the movement type to two.
  const Resultado r = Engine::Busca(sqlTrazada("select * from spsdomovsocios('%.10s','%.2s');", fecha->valor,
                                               tipoMovimientoElegido(movimiento)),
                                    conn);
  Reporte reporte(gnombrecaja, "REPORTE DE AHORRO SOCIOS MAYORES Y MENORES", "Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The writer gets the bare handles by get(), so both files are declared before it and stay open
  // as long as it lives.
  EscritorReporte escritor(kSaldos, reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  encabezado(reporte, FXStringFormat("A la Fecha: %s", fecha->valor.text()), escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  // Written by hand because kSaldos gives the date and the balance two columns each, and the CSV
  // ones have no heading. The five names must follow the order of the five columns that reach the
  // CSV.
  escritor.lineaCsv("'Tipo,'Socio,'Nombre,'Ult.Mov.,'Saldo");
  // Each balance goes to one sum by the number in column 0, and text that atoi cannot read counts
  // as 0, a minor. Rows of kind 0 with 100, kind 1 with 250 and kind 2 with 50 give 100 for
  // minors, 300 for adults and 400 in all.
  Dinero menores, mayores;
  for (int i = 0; i < r.filas(); ++i) {
    escritor.fila(r, i);
    (std::atoi(columna(r, i, 0)) == 0 ? menores : mayores) += monto(r, i, 4);
  }
  // This writer gets no CSV handle, so the totals stand on the page alone. Each label below is
  // exactly 28 characters, the width of its column in kTotal.
  EscritorReporte totales(kTotal, reporte, txt.get(), "reporte.txt");
  totales.linea(kRaya);
  totales.fila({"Total Ahorro Socios Menores:", menores.sql()});
  totales.fila({"Total Ahorro Socios MAYORES:", mayores.sql()});
  totales.linea(kRaya);
  totales.fila({"      TOTAL ...............:", (menores + mayores).sql()});
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptSocioPeriodo) RptSocioPeriodoMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptSocioPeriodo::ID_SOCIO,        RptSocioPeriodo::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptSocioPeriodo::ID_FECHAINICIAL, RptSocioPeriodo::ID_FECHAFINAL,
             RptSocioPeriodo::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(RptSocioPeriodo, DialogoReporte, RptSocioPeriodoMap, ARRAYNUMBER(RptSocioPeriodoMap))

RptSocioPeriodo::RptSocioPeriodo(FXWindow* owner, const char* titulo) : DialogoReporte(owner, titulo) {
  // This class's map has no entry for these two ids; the map of each derived dialog answers them,
  // and a new one must do so too.
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socio = &texto("Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIO);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptSocioPeriodo::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*socio);
  return 1;
}

long RptSocioPeriodo::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // One handler serves both calendar buttons, as the map covers just the two date ids; any id but
  // the first therefore means the final date.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

FXString RptSocioPeriodo::lineaSocio() const {
  cSocio miembro;
  // The key must be set before Find, which looks the member up by it. The line is made whatever
  // Find reports.
  miembro.setClaveSocioInt(socio->valor.text());
  miembro.Find();
  return FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s %s %s %s", hoyYMD().text(), glogin,
                        socio->valor.text(), miembro.getNombre(), miembro.getPaterno(), miembro.getMaterno());
}

// clang-format off
FXDEFMAP(RptSaldosXFecha_Window) RptSaldosXFecha_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptSaldosXFecha_Window::ID_IMPRIME,  RptSaldosXFecha_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptSaldosXFecha_Window::ID_CONSULTA, RptSaldosXFecha_Window::onCmdConsulta),
  FXMAPFUNC(SEL_SIGNAL,  RptSaldosXFecha_Window::ID_LAST,     RptSaldosXFecha_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSaldosXFecha_Window, RptSocioPeriodo, RptSaldosXFecha_WindowMap,
            ARRAYNUMBER(RptSaldosXFecha_WindowMap))

RptSaldosXFecha_Window::RptSaldosXFecha_Window(FXWindow* owner)
    : RptSocioPeriodo(owner, "Saldos de Movimientos Por Fechas") {}

long RptSaldosXFecha_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptSaldosXFecha_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

void RptSaldosXFecha_Window::Genera() {
  const FXString cabecera = lineaSocio();
  // The key is sent as exactly 18 characters: a shorter one is padded with blanks on the right, a
  // longer one is cut.
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from spsreportesaldosxfecha('%-18.18s','%10s','%10s');",
                               socio->valor, fechaInicial->valor, fechaFinal->valor),
                    conn);
  Reporte reporte(gnombrecaja, "REPORTE DE SALDOS DE SOCIO POR FECHA", "Tipo de Movimiento", "", "", "", "",
                  "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte escritor(
      {
          {"TM", -2, Formato::Texto, 0},
          {"Descripción", -30, Formato::Texto, 1},
          {"Sdo. Inicial", 15, Formato::Dinero, 2},
          {"Depositos", 15, Formato::Dinero, 3},
          {"Retiros", 15, Formato::Dinero, 4},
          {"Sdo. Final", 15, Formato::Dinero, 5},
      },
      reporte, txt.get(), "reporte.txt");
  encabezado(reporte,
             FXStringFormat("De la Fecha: %s al %s", fechaInicial->valor.text(), fechaFinal->valor.text()),
             escritor.encabezados().c_str());
  // Set after encabezado, so that the member's line is the one left in the second heading, and
  // before Begin.
  reporte.Enc2(cabecera.text());
  reporte.Begin(txt.get());
  // The server has already summed each movement type, so rows are copied as they come; with no
  // rows the page holds its heading and the rule.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  escritor.linea(kRaya);
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptInteresAhorro_Window) RptInteresAhorro_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptInteresAhorro_Window::ID_IMPRIME,  RptInteresAhorro_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptInteresAhorro_Window::ID_CONSULTA, RptInteresAhorro_Window::onCmdConsulta),
  FXMAPFUNC(SEL_SIGNAL,  RptInteresAhorro_Window::ID_LAST,     RptInteresAhorro_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptInteresAhorro_Window, RptSocioPeriodo, RptInteresAhorro_WindowMap,
            ARRAYNUMBER(RptInteresAhorro_WindowMap))

RptInteresAhorro_Window::RptInteresAhorro_Window(FXWindow* owner)
    : RptSocioPeriodo(owner, "Estado de Cuenta Por Tipo de Movimiento") {
  movimiento = lista("Movimiento:", ID_MOVIMIENTO, 20, 10);
  llenaTiposMovimiento(movimiento, false, true);
}

long RptInteresAhorro_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // With -l, lpr lets control characters through to the printer instead of filtering them.
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptInteresAhorro_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

// An empty statement still gets its heading and zero totals, so no earlier
// report is shown in its place.
void RptInteresAhorro_Window::Genera() {
  const FXString cabecera = lineaSocio();
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spsrptxtipomovimiento('%-18.18s','%10.10s','%10.10s','%2.2s')", socio->valor,
                 fechaInicial->valor, fechaFinal->valor, tipoMovimientoElegido(movimiento)),
      conn);
  Reporte reporte(gnombrecaja, "REPORTE DE SALDOS DE SOCIO POR FECHA", "Tipo de Movimiento", "", "", "", "",
                  "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte escritor(kMovimientos, reporte, txt.get(), "reporte.txt");
  encabezado(reporte,
             FXStringFormat("De la Fecha: %s al %s", fechaInicial->valor.text(), fechaFinal->valor.text()),
             escritor.encabezados().c_str());
  reporte.Enc2(cabecera.text());
  reporte.Begin(txt.get());
  // Both writers share the report and the file, so subtotals fall in their place among the rows.
  EscritorReporte subtotales(totalesMovimientos(2), reporte, txt.get(), "reporte.txt");
  Dinero depositosGrupo, retirosGrupo, depositos, retiros, intereses;
  // Closes a group: prints its two sums and sets them back to zero. The sums of the whole
  // statement are kept apart and stay untouched.
  auto subtotal = [&] {
    escritor.linea(kRaya);
    subtotales.fila({depositosGrupo.sql(), retirosGrupo.sql()});
    escritor.linea(" ");
    depositosGrupo = retirosGrupo = Dinero();
  };
  for (int i = 0; i < r.filas(); ++i) {
    // The subtotal comes before the row that starts a new type, and the test on i keeps row 0 from
    // looking at a row before it. The query has no order of its own, so this relies on the server
    // keeping rows of one type together.
    if (i > 0 && std::strcmp(columna(r, i, 0), columna(r, i - 1, 0)) != 0) subtotal();
    std::vector<std::string> movimiento = valoresDe(r, i);
    // Exactly ten values are kept, however many the server sent, so that the next push_back lands
    // at position kInteresMostrado. This local vector hides the dialog's list of the same name.
    movimiento.resize(kInteresMostrado);
    const bool conInteres = std::strcmp(columna(r, i, 0), "IN") == 0;
    movimiento.push_back(conInteres ? monto(r, i, 8).texto() : " ");
    escritor.fila(movimiento);
    depositosGrupo += monto(r, i, 6);
    retirosGrupo += monto(r, i, 7);
    depositos += monto(r, i, 6);
    retiros += monto(r, i, 7);
    intereses += monto(r, i, 8);
  }
  // The loop closes a group only when the next one starts, so the last is closed here. Deposits of
  // 100 and 50 in one type and 20 in the next give subtotals of 150 and 20, and a total of 170.
  subtotal();
  escritor.linea(kRaya);
  EscritorReporte(totalesMovimientos(3), reporte, txt.get(), "reporte.txt")
      .fila({depositos.sql(), retiros.sql(), intereses.sql()});
  reporte.End(txt.get());
}
