#include "reports/wrptcartera.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "reports/columnasreporte.h"

namespace {

// The amounts, side by side with no blank between them: "Cartera" (or
// "Reserva") and the eight ranges of days overdue. The purpose and the
// type go to the CSV alone; on the page they head their rows.
std::vector<ColumnaReporte> columnas(bool esReserva) {
  std::vector<ColumnaReporte> todas = {
      {"Finalidad", 30, Formato::Texto, 0, kSoloCsv | kComillas, 30},
      {"Tipo", 30, Formato::Texto, 1, kSoloCsv | kComillas, 30},
  };
  const char* const rangos[] = {
      esReserva ? "Reserva" : "Cartera", "0", "1-7", "8-30", "31-60", "61-89", "90-120", "121-180", ">180"};
  int fuente = 2;
  for (const char* rango : rangos) todas.push_back({rango, 15, Formato::Dinero, fuente++, kTotaliza, 0, 0});
  // The lines end at the page's width: the last column takes 13 places (an
  // amount is never cut, so a longer one still shows whole).
  todas.back().ancho = 13;
  return todas;
}

}  // namespace

// clang-format off
FXDEFMAP(RptCartera_Window) RptCartera_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptCartera_Window::ID_IMPRIME,    RptCartera_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptCartera_Window::ID_CONSULTA,   RptCartera_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptCartera_Window::ID_CALENDARIO, RptCartera_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptCartera_Window::ID_OPCION,     RptCartera_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptCartera_Window, DialogoReporte, RptCartera_WindowMap, ARRAYNUMBER(RptCartera_WindowMap))

RptCartera_Window::RptCartera_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Cartera") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  campoFecha = &fecha("Fecha :", ID_CALENDARIO);
  reserva = opcion("RESERVA:", ID_OPCION);
  consolidada = opcion("CONSOLIDADA:", ID_OPCION);
}

long RptCartera_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptCartera_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptCartera_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server places every amount in its range and gives the totals as its
// last row; the report adds the rows up per purpose and prints them.
void RptCartera_Window::Genera() {
  if (campoFecha->valor.empty()) {
    abreTexto();
    return;
  }
  const bool esReserva = reserva->getCheck();
  const bool todas = consolidada->getCheck();
  static const char* const titulos[2][2] = {
      {"REPORTE DE CARTERA POR FINALIDAD Y TIPO DE CREDITO",
       "REPORTE DE CARTERA CONSOLIDADO POR FINALIDAD Y TIPO DE CREDITO"},
      {"REPORTE DE CALCULO DE RESERVAS POR FINALIDAD Y TIPO DE CREDITO",
       "REPORTE DE CALCULO DE RESERVAS CONSOLIDADO POR FINALIDAD Y TIPO DE CREDITO"}};
  static const char* const funciones[2][2] = {
      {"select * from spscarteraxtipo('%s');", "select * from spscarteraxtipoc('%s');"},
      {"select * from spsreservaxtipo('%s');", "select * from spsreservaxtipoc('%s');"}};
  const Resultado r = Engine::Busca(sqlTrazada(funciones[esReserva][todas], campoFecha->valor));
  const Resultado cuenta = Engine::BuscaUna(
      sqlTrazada(todas ? "select * from prestamosconsaldoc('%s');" : "select * from prestamosconsaldo('%s');",
                 campoFecha->valor));
  const int n = r.filas();

  Reporte reporte("DAZI VERORAR TELVANO", titulos[esReserva][todas], "Finalidad", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(columnas(esReserva), reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("A la Fecha: %s ", campoFecha->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  // Every row but the last is a purpose and type; a result without rows
  // prints the headings, zero totals and the count.
  const auto abreFinalidad = [&](const char* finalidad) {
    escritor.linea(formateaTexto("%-30s", finalidad));
    escritor.linea(" ");
  };
  const auto cierraFinalidad = [&] {
    escritor.linea(kRaya);
    escritor.totales("");
  };
  abreFinalidad(n > 1 ? columna(r, 0, 0) : "");
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0 && std::strcmp(columna(r, i, 0), columna(r, i - 1, 0)) != 0) {
      cierraFinalidad();
      escritor.linea(" ");
      abreFinalidad(columna(r, i, 0));
    }
    escritor.linea(formateaTexto("%-30.30s", columna(r, i, 1)));
    escritor.fila(r, i);
  }
  cierraFinalidad();
  escritor.linea(" ");
  escritor.linea(kRaya);
  if (n > 0)
    escritor.fila(r, n - 1, false);
  else
    escritor.totales("");
  escritor.linea(" ");
  escritor.linea(FXStringFormat("TOTAL DE CREDITOS CON SALDO: %li", std::atol(columna(cuenta, 0, 0))).text());
  reporte.End(txt.get());
}
