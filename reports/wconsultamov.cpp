#include "reports/wconsultamov.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "reports/columnasreporte.h"
#include "reports/tipos.h"
#include "savings/catalogo_ahorro.h"
#include "savings/consultamov.h"

// clang-format off
FXDEFMAP(ConsultaMov_Window) ConsultaMov_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_IMPRIME,      ConsultaMov_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_BUSCAR,       ConsultaMov_Window::onCmdBuscar),
  FXMAPFUNCS(SEL_COMMAND, ConsultaMov_Window::ID_SOCIOINICIAL, ConsultaMov_Window::ID_SOCIOFINAL,
             ConsultaMov_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_RESUMIDO,     ConsultaMov_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_FECHA,        ConsultaMov_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_TODOS,        ConsultaMov_Window::onCmdTodos),
  FXMAPFUNC(SEL_SIGNAL,   ConsultaMov_Window::ID_CONSOLIDADO,  ConsultaMov_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ConsultaMov_Window, DialogoReporte, ConsultaMov_WindowMap, ARRAYNUMBER(ConsultaMov_WindowMap))

ConsultaMov_Window::ConsultaMov_Window(FXWindow* owner)
    : DialogoReporte(owner, "Consulta de Saldo de Movimentos") {
  const FXMatrix* matriz = matrizComun(ID_IMPRIME, ID_BUSCAR);
  // The preview button of this query, in the column beside the matrix,
  // reads "&Buscar".
  for (FXWindow* boton = matriz->getNext()->getFirst(); boton; boton = boton->getNext())
    if (boton->getSelector() == ID_BUSCAR) static_cast<FXButton*>(boton)->setText("&Buscar");
  socioInicial = &texto("Del Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  todos = opcion("TODOS", ID_TODOS);
  const char* const etiquetas[] = {"Movimiento 1:", "Movimiento 2:", "Movimiento 3:", "Movimiento 4:"};
  for (int i = 0; i < 4; ++i) {
    // The id is computed, so ID_MOVIMIENTO1 to ID_MOVIMIENTO4 must stay consecutive in the enum.
    // Slot i here is also slot i of the query and of the page.
    movimientos[i] = lista(etiquetas[i], ID_MOVIMIENTO1 + i, 25, 10);
    llenaTiposMovimiento(movimientos[i], true, false);
  }
  resumido = opcion("Resumido", ID_RESUMIDO);
  // The member fecha hides the inherited method of the same name, hence the qualified call.
  fecha = &DialogoReporte::fecha("A la Fecha:", ID_FECHA);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

long ConsultaMov_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  imprime("lpr -l reporte.txt");
  getApp()->endWaitCursor();
  return 1;
}

long ConsultaMov_Window::onCmdBuscar(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long ConsultaMov_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  // The map sends the whole range of ids here, and the id tells which field the search is for. An
  // id placed between the two in the enum would arrive here too and be taken for the final member.
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

// The summary takes every type: the four lists have no say then.
long ConsultaMov_Window::onCmdTodos(FXObject*, FXSelector, void*) {
  trazaTexto("ChkTodos");
  for (FXComboBox* combo : movimientos) {
    if (todos->getCheck())
      combo->disable();
    else
      combo->enable();
  }
  return 1;
}

long ConsultaMov_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

void ConsultaMov_Window::Genera() {
  Reporte reporte(gnombrecaja, "REPORTE DE CORTE DE CAJA", "Tipo Movimiento - Folio", "", "", "", "", "", 0,
                  0);
  if (todos->getCheck())
    resumenPorTipo(reporte);
  else
    ladoALado(reporte);
}

// Rows come grouped by type; each group closes with its subtotal, a line
// of its own under the rows. The spreadsheet stays empty here.
void ConsultaMov_Window::resumenPorTipo(Reporte& reporte) {
  const Resultado r = Engine::Busca(sqlTrazada("select * from spsaldosdemovimientos('%s','%s','%s');",
                                               socioInicial->valor, socioFinal->valor, fecha->valor),
                                    conn);
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"TM", 2, Formato::Texto, 0},
          {"Socio", 15, Formato::Texto, 1, kEncabezadoIzquierda | kApostrofo},
          {"Nombre", -40, Formato::Texto, 2},
          {"Saldo", 15, Formato::Dinero, 3},
          {"Ult.Mov.", 10, Formato::Texto, 4},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("%42sA la Fecha: %s", "", fecha->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // Subtotals need a writer of their own, since their values are a label and a sum, not a row of
  // the query. "SubTotal" fills its eight characters exactly.
  EscritorReporte subtotales({{"", -8, Formato::Texto, 0}, {"", 15, Formato::Dinero, 1, kSoloDatos, 0, 2}},
                             reporte, txt.get(), "reporte.txt");
  Dinero suma;
  // Prints the running sum between a rule and a blank line, then sets it back to zero so that the
  // next group does not carry it on.
  auto subtotal = [&] {
    escritor.linea(kRaya);
    subtotales.fila({"SubTotal", suma.sql()});
    escritor.linea(" ");
    suma = Dinero();
  };
  for (int i = 0; i < r.filas(); ++i) {
    // Closes the previous group before this row is printed or added. With types 01, 01, 02 the
    // subtotal comes at i = 2 and holds rows 0 and 1. Just neighbouring rows are compared, so a
    // type whose rows were not together would get several subtotals.
    if (i > 0 && std::strcmp(columna(r, i, 0), columna(r, i - 1, 0)) != 0) subtotal();
    escritor.fila(r, i);
    suma += monto(r, i, 3);
  }
  // The loop closes a group when the next one starts, so the last group is closed here; an empty
  // answer gets no subtotal.
  if (r.filas() > 0) subtotal();
  reporte.End(txt.get());
}

// The query's last row, under the greatest key, holds the totals; with
// Resumido only they reach the text, while the CSV keeps every member.
// Each chosen type shows its balance and last movement side by side, under
// its description cut to the balance's width.
void ConsultaMov_Window::ladoALado(Reporte& reporte) {
  FXString tipos[4];
  // A list without a choice gives an empty code and still keeps its slot, so the page has four
  // pairs of columns either way.
  for (int i = 0; i < 4; ++i) tipos[i] = tipoMovimientoElegido(movimientos[i]);
  Catalogo::LoadConsultaMov(socioInicial->valor.text(), socioFinal->valor.text(), tipos[0].text(),
                            tipos[1].text(), tipos[2].text(), tipos[3].text(), fecha->valor.text(),
                            consolidado->getCheck());
  ::lista<cConsultaMov>& filas = Catalogo::ConsultaMov;
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  std::string descripciones[4];
  std::vector<ColumnaReporte> columnas = {
      {"Socio", 15, Formato::Texto, 0, kEncabezadoIzquierda | kComillas | kApostrofo, 15},
      {"Nombre", -23, Formato::Texto, 1, kComillas, -23},
  };
  // Mirrors the widths of columnas, 15 and 23 and then 12 and 10 for each type, so the sums stand
  // under their balances. The sources differ: 0 is the label and 1 to 4 are the sums.
  std::vector<ColumnaReporte> totales = {{"", 15, Formato::Texto, -1}, {"", 23, Formato::Texto, 0}};
  for (int t = 0; t < 4; ++t) {
    // Held in an array that lives until the method ends, because the columns are given a pointer
    // into it through c_str().
    descripciones[t] = formateaTexto("%.12s", Catalogo::TipoMovi(tipos[t].text()).getDescTipoMovimiento());
    // After member and name the values alternate balance and date: type t has 2 + 2t and 3 + 2t,
    // so t = 2 reads 6 and 7. The loop that fills valores must keep this order.
    columnas.push_back({descripciones[t].c_str(), 12, Formato::Dinero, 2 + 2 * t});
    // The last heading stands at its column's left, so the headings end
    // within the page's width.
    if (t < 3)
      columnas.push_back({"Ult.Mov.", 10, Formato::Texto, 3 + 2 * t});
    else
      columnas.push_back({"U.Mov.", 10, Formato::Texto, 3 + 2 * t, kEncabezadoIzquierda});
    totales.push_back({"", 12, Formato::Dinero, 1 + t});
    totales.push_back({"", 10, Formato::Texto, -1});
  }
  EscritorReporte pagina(columnas, reporte, txt.get(), "reporte.txt");
  EscritorReporte hoja(columnas, csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %s   Usuario: %s   A la Fecha: %s", hoyYMD().text(), glogin, fecha->valor.text())
          .text());
  reporte.Enc3(kRaya);
  reporte.Enc4(pagina.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  const bool soloTotales = resumido->getCheck();
  // Stops short of the totals row: with five rows, 0 to 3 are members and 4 holds the totals.
  for (int i = 0; i < filas.count - 1; ++i) {
    const cConsultaMov fila = filas.Item(i);
    // The spreadsheet holds the name cut as the page shows it.
    std::vector<std::string> valores = {fila.getClaveSocioInt(),
                                        formateaTexto("%.23s", fila.getNombreSocio())};
    for (int t = 0; t < 4; ++t) {
      valores.push_back(Dinero::deReal(fila.getSaldo(t)).sql());
      valores.push_back(fila.getFecha(t).AsDMY());
    }
    if (!soloTotales) pagina.fila(valores);
    hoja.fila(valores);
  }
  // Closes the spreadsheet before the totals, which go to the page alone. hoja was given the old
  // file pointer, so it must write nothing after this.
  csv.reset();
  std::vector<std::string> suma = {"TOTALES ......... "};
  // Without rows there is no totals row to read, so the sums print as zero.
  for (int t = 0; t < 4; ++t)
    suma.push_back(
        (filas.count > 0 ? Dinero::deReal(filas.Item(filas.count - 1).getSaldo(t)) : Dinero()).sql());
  pagina.linea(kRaya);
  EscritorReporte(totales, reporte, txt.get(), "reporte.txt").fila(suma);
  reporte.End(txt.get());
  // The list belongs to the catalog and outlives this call, so its rows are dropped once the last
  // value is read. A return added further up would leave them loaded.
  filas.RemoverTodos();
}
