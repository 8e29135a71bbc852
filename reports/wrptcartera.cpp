#include "reports/wrptcartera.h"

#include <cstdlib>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "reports/columnasreporte.h"

namespace {

// The server's rows: a loan type's, a purpose's sums or the totals, then
// the purpose, the type, the nine amounts and the loans counted.
enum Clase { kTipo = 0, kFinalidad = 1, kTotales = 2 };
constexpr int kClase = 0, kNombreFinalidad = 1, kPrestamos = 12;

// The amounts, side by side with no blank between them: "Cartera" (or
// "Reserva") and the eight ranges of days overdue. The purpose and the
// type go to the CSV alone; on the page they head their rows.
std::vector<ColumnaReporte> columnas(bool esReserva) {
  std::vector<ColumnaReporte> todas = {
      {"Finalidad", 30, Formato::Texto, 1, kSoloCsv | kComillas, 30},
      {"Tipo", 30, Formato::Texto, 2, kSoloCsv | kComillas, 30},
  };
  const char* const rangos[] = {
      esReserva ? "Reserva" : "Cartera", "0", "1-7", "8-30", "31-60", "61-89", "90-120", "121-180", ">180"};
  int fuente = 3;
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

// The server places every amount in its range and gives each purpose's
// sums and the totals as rows of their own, with the loans counted, in one
// call: the report prints them.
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
  const Resultado r = Engine::Busca(sqlTrazada("select * from reportecartera('%s',%i,%i);", campoFecha->valor,
                                               esReserva ? 1 : 0, todas ? 1 : 0));
  const int n = r.filas();

  Reporte reporte(gnombrecaja, titulos[esReserva][todas], "Finalidad", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(columnas(esReserva), reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("A la Fecha: %s ", campoFecha->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  const auto abreFinalidad = [&](const char* finalidad) {
    escritor.linea(formateaTexto("%-30s", finalidad));
    escritor.linea(" ");
  };
  const auto clase = [&](int i) { return std::atoi(columna(r, i, kClase)); };
  // With no loan on the date the totals row stands alone: an empty
  // purpose with zero sums heads it.
  if (n > 0 && clase(0) == kTotales) {
    abreFinalidad("");
    escritor.linea(kRaya);
    escritor.totales("");
    escritor.linea(" ");
  }
  long prestamos = 0;
  for (int i = 0; i < n; ++i) {
    switch (clase(i)) {
      case kTipo:
        if (i == 0 || clase(i - 1) != kTipo) abreFinalidad(columna(r, i, kNombreFinalidad));
        escritor.linea(formateaTexto("%-30.30s", columna(r, i, 2)));
        escritor.fila(r, i);
        break;
      case kFinalidad:
        escritor.linea(kRaya);
        escritor.fila(r, i, false);
        escritor.linea(" ");
        break;
      default:
        escritor.linea(kRaya);
        escritor.fila(r, i, false);
        escritor.linea(" ");
        prestamos = std::atol(columna(r, i, kPrestamos));
    }
  }
  escritor.linea(FXStringFormat("TOTAL DE CREDITOS CON SALDO: %li", prestamos).text());
  reporte.End(txt.get());
}
