#include "reports/wrptcartera.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

namespace {

constexpr int kMontos = 9;  // "Cartera" (or "Reserva") and the eight ranges
using Montos = std::array<Dinero, kMontos>;

Montos montosDe(const Resultado& r, int fila) {
  Montos m{};
  for (int c = 0; c < kMontos; ++c) m[c] = monto(r, fila, c + 2);
  return m;
}

FXString lineaDe(const Montos& m) {
  FXString linea;
  for (const Dinero& suma : m) linea += FXStringFormat("%15s", suma.texto().c_str());
  return linea;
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
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("A la Fecha: %s ", campoFecha->valor.text()).text());
  reporte.Enc4(FXStringFormat("%15s%15s%15s%15s%15s%15s%15s%15s%13s", esReserva ? "Reserva" : "Cartera", "0",
                              "1-7", "8-30", "31-60", "61-89", "90-120", "121-180", ">180")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  // Every row but the last is a purpose and type; a result without rows
  // prints the headings, zero totals and the count.
  FXString finalidad = n > 1 ? columna(r, 0, 0) : "";
  reporte.Imprime(txt.get(), FXStringFormat("%-30s", finalidad.text()).text());
  reporte.Imprime(txt.get(), " ");
  Montos grupo{};
  for (int i = 0; i < n - 1; ++i) {
    const Montos fila = montosDe(r, i);
    if (finalidad != columna(r, i, 0)) {
      reporte.Imprime(txt.get(), kRaya);
      reporte.Imprime(txt.get(), lineaDe(grupo).text());
      finalidad = columna(r, i, 0);
      reporte.Imprime(txt.get(), " ");
      reporte.Imprime(txt.get(), FXStringFormat("%-30s", finalidad.text()).text());
      reporte.Imprime(txt.get(), " ");
      grupo = fila;
    } else {
      for (int c = 0; c < kMontos; ++c) grupo[c] += fila[c];
    }
    reporte.Imprime(txt.get(), FXStringFormat("%-30.30s", columna(r, i, 1)).text());
    reporte.Imprime(txt.get(), lineaDe(fila).text());
    escribeCsv(csv.get(), "\"%30s\",\"%30s\",%f,%f,%f,%f,%f,%f,%f,%f,%f\n", columna(r, i, 0),
               columna(r, i, 1), fila[0].aReal(), fila[1].aReal(), fila[2].aReal(), fila[3].aReal(),
               fila[4].aReal(), fila[5].aReal(), fila[6].aReal(), fila[7].aReal(), fila[8].aReal());
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), lineaDe(grupo).text());
  reporte.Imprime(txt.get(), " ");
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), lineaDe(n > 0 ? montosDe(r, n - 1) : Montos{}).text());
  reporte.Imprime(txt.get(), " ");
  reporte.Imprime(
      txt.get(), FXStringFormat("TOTAL DE CREDITOS CON SALDO: %li", std::atol(columna(cuenta, 0, 0))).text());
  reporte.End(txt.get());
}
