#include "reports/wrptedocta.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "members/socio.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptEdoCta_Window) RptEdoCta_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptEdoCta_Window::ID_IMPRIME,        RptEdoCta_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptEdoCta_Window::ID_CONSULTA,       RptEdoCta_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptEdoCta_Window::ID_SOCIO,          RptEdoCta_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, RptEdoCta_Window::ID_CALENDARIO,     RptEdoCta_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, RptEdoCta_Window::ID_PRESTAMO,       RptEdoCta_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_SIGNAL,  RptEdoCta_Window::ID_AMORTIZACIONES, RptEdoCta_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptEdoCta_Window, DialogoReporte, RptEdoCta_WindowMap, ARRAYNUMBER(RptEdoCta_WindowMap))

RptEdoCta_Window::RptEdoCta_Window(FXWindow* owner) : DialogoReporte(owner, "Estado de Cuenta") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socio = &texto("Del Socio:", 24, 0, ID_SOCIO);
  prestamo = &texto("Ref.:", 18, 0, ID_PRESTAMO);
  fechaCorte = &fecha("Fecha Corte:", ID_CALENDARIO);
  conAmortizaciones = opcion("Con Amortizaciones:", ID_AMORTIZACIONES);
}

long RptEdoCta_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptEdoCta_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptEdoCta_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*socio);
  return 1;
}

long RptEdoCta_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

long RptEdoCta_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  buscaPrestamo(*socio, *prestamo);
  return 1;
}

namespace {

// The schedule's lines share ten columns: an instalment fills its number,
// due date, amount and the running balance; a payment its date, amount,
// balance and what it paid; the totals the server's sums; the foot the
// balance pending under the capital.
std::vector<ColumnaReporte> columnasCuota(int primero, int ultimo) {
  std::vector<ColumnaReporte> columnas = {
      {"No.", 3, Formato::Cantidad, -1},       {"Fecha Amor", -10, Formato::Texto, -1},
      {"Fecha Pago", -10, Formato::Texto, -1}, {"Amortización", 13, Formato::Dinero, -1},
      {"Acum.", 15, Formato::Dinero, -1},      {"Capital", 15, Formato::Dinero, -1},
      {"Int.Norm.", 15, Formato::Dinero, -1},  {"Morat.", 15, Formato::Dinero, -1},
      {"IVA", 13, Formato::Dinero, -1},        {"Total", 15, Formato::Dinero, -1},
  };
  for (int c = 0; c < static_cast<int>(columnas.size()); ++c) {
    if (c < primero || c > ultimo)
      columnas[c].formato = Formato::Texto;
    else
      columnas[c].fuente = c - primero;
  }
  return columnas;
}

// The movements: date, voucher series and number, receipt and amounts;
// the report's own sums close them.
enum { kGuion = 10 };

const std::vector<ColumnaReporte> kMovimientos = {
    {"Fecha", 10, Formato::Texto, 0},
    {"No", 2, Formato::Texto, 1},
    {"-", 1, Formato::Texto, kGuion, kSoloDatos, 0, 0},
    {"Poliza", 6, Formato::Folio, 2, kSoloDatos, 0, 0},
    {"Folio", 6, Formato::Folio, 3},
    {"Monto", 15, Formato::Dinero, 4, kTotaliza},
    {"Capital", 15, Formato::Dinero, 5, kTotaliza},
    {"Int.Norm.", 15, Formato::Dinero, 6},
    {"Morat.", 15, Formato::Dinero, 7},
    {"IVA", 15, Formato::Dinero, 8},
    {"Total", 15, Formato::Dinero, 9},
};

const std::vector<ColumnaReporte> kSaldo = {
    {"", 27, Formato::Texto, 0},
    {"", 15, Formato::Texto, -1},
    {"", 15, Formato::Dinero, 1},
};

}  // namespace

// A member key that finds no member still runs the statement: the heading
// then names nobody. At company level 3 the file carries no laser prefix.
void RptEdoCta_Window::Genera() {
  cSocio miembro;
  miembro.setClaveSocioInt(socio->valor.text());
  miembro.Find();
  const FXString delSocio =
      FXStringFormat("Fecha: %s   Usuario: %s      Socio: %s %s %s %s", hoyYMD().text(), glogin,
                     socio->valor.text(), miembro.getNombre(), miembro.getPaterno(), miembro.getMaterno());
  Archivo txt = gNivel == 3 ? abreCsv("reporte.txt") : abreTexto();
  Reporte reporte(gnombrecaja, "ESTADO DE CUENTA", "Cuenta", "", "", "", "", "", 0, 0);
  reporte.Enc1(kRaya);
  reporte.Enc3(FXStringFormat("%42sA la Fecha: %s", "", fechaCorte->valor.text()).text());
  reporte.Enc5(kRaya);
  if (conAmortizaciones->getCheck())
    escribeAmortizaciones(reporte, txt.get(), delSocio);
  else
    escribeMovimientos(reporte, txt.get(), delSocio);
}

// The schedule: each instalment raises the running balance by its amount,
// each payment lowers it by its capital; the last row of the result holds
// the totals, whose amount less capital is the loan's balance.
void RptEdoCta_Window::escribeAmortizaciones(Reporte& reporte, FILE* txt, const FXString& delSocio) {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from estadocuenta('%s','%s','%s') order by fechadepago,numamortizacion desc;",
                 socio->valor, prestamo->valor, fechaCorte->valor));
  const int n = r.filas();
  reporte.Enc2((delSocio + " Prestamo: " + prestamo->valor).text());
  EscritorReporte cuotas(columnasCuota(0, 4), reporte, txt, "reporte.txt");
  EscritorReporte pagos(columnasCuota(2, 9), reporte, txt, "reporte.txt");
  reporte.Enc4(pagos.encabezados().c_str());
  reporte.Begin(txt);
  Dinero saldo;
  for (int i = 0; i < n - 1; ++i) {
    const int numero = std::atoi(columna(r, i, 0));
    if (numero > 0) {
      saldo += monto(r, i, 3);
      cuotas.fila({columna(r, i, 0), columna(r, i, 1), "", columna(r, i, 3), saldo.sql()});
    } else {
      saldo -= monto(r, i, 4);
      pagos.fila({columna(r, i, 2), columna(r, i, 3), saldo.sql(), columna(r, i, 4), columna(r, i, 5),
                  columna(r, i, 6), columna(r, i, 7), columna(r, i, 8)});
    }
  }
  // Without rows there is no totals row: everything prints as zero.
  auto total = [&](int col) { return (n > 0 ? monto(r, n - 1, col) : Dinero()).sql(); };
  cuotas.linea(kRaya);
  std::vector<ColumnaReporte> totales = columnasCuota(3, 9);
  totales[4] = {"", 15, Formato::Texto, -1};
  EscritorReporte(totales, reporte, txt, "reporte.txt")
      .fila({total(3), "", total(4), total(5), total(6), total(7), total(8)});
  const Dinero pendiente = n > 0 ? monto(r, n - 1, 3) - monto(r, n - 1, 4) : Dinero();
  std::vector<ColumnaReporte> pie = columnasCuota(5, 5);
  pie.resize(6);
  pie[5].formato = Formato::Texto;
  EscritorReporte(pie, reporte, txt, "reporte.txt").fila({"---------------"});
  pie[5].formato = Formato::Dinero;
  EscritorReporte(pie, reporte, txt, "reporte.txt").fila({pendiente.sql()});
  reporte.End(txt);
}

// The movements: the balance is the amounts less the capital paid, summed
// here whatever totals the server might give.
void RptEdoCta_Window::escribeMovimientos(Reporte& reporte, FILE* txt, const FXString& delSocio) {
  const Resultado r = Engine::Busca(sqlTrazada("select * from edocuenta('%s','%s','%s');", socio->valor,
                                               prestamo->valor, fechaCorte->valor));
  const int n = r.filas();
  reporte.Enc2((delSocio + "  Prestamo: " + prestamo->valor).text());
  EscritorReporte escritor(kMovimientos, reporte, txt, "reporte.txt");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Begin(txt);
  Dinero montos, capital;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> movimiento = valoresDe(r, i);
    movimiento.resize(kGuion);
    movimiento.push_back("-");
    escritor.fila(movimiento);
    montos += monto(r, i, 4);
    capital += monto(r, i, 5);
  }
  escritor.linea(kRaya);
  escritor.totales("Totales .....");
  escritor.linea(" ");
  EscritorReporte(kSaldo, reporte, txt, "reporte.txt")
      .fila({"Saldo Prestamo ....", (montos - capital).sql()});
  reporte.End(txt);
}
