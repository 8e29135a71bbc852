#include "reports/wrptedocta.h"

#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "members/socio.h"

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

// Five single blanks, the empty leading columns of the totals lines.
FXString totalesAlPie(const char* valor) {
  return FXStringFormat("%-3s %-10s %-10s %13s %15s %15s", " ", " ", " ", " ", " ", valor);
}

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
  Reporte reporte("DAZI VERORAR TELVANO", "ESTADO DE CUENTA", "Cuenta", "", "", "", "", "", 0, 0);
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
  reporte.Enc4(FXStringFormat("%.3s %-10s %-10s %13s %15s %15s %15s %15s %13s %15s", "No.", "Fecha Amor",
                              "Fecha Pago", "Amortización", "Acum.", "Capital", "Int.Norm.", "Morat.", "IVA",
                              "Total")
                   .text());
  reporte.Begin(txt);
  Dinero saldo;
  for (int i = 0; i < n - 1; ++i) {
    const int numero = std::atoi(columna(r, i, 0));
    if (numero > 0) {
      saldo += monto(r, i, 3);
      reporte.Imprime(txt, FXStringFormat("%3i %-10s %-10s %13s %15s %-15s %-15s %-15s %-13s %-15s", numero,
                                          columna(r, i, 1), " ", monto(r, i, 3).texto().c_str(),
                                          saldo.texto().c_str(), " ", " ", " ", " ", " ")
                               .text());
    } else {
      saldo -= monto(r, i, 4);
      reporte.Imprime(txt, FXStringFormat("%-3s %-10s %.10s %13s %15s %15s %15s %15s %13s %15s", " ", " ",
                                          columna(r, i, 2), monto(r, i, 3).texto().c_str(),
                                          saldo.texto().c_str(), monto(r, i, 4).texto().c_str(),
                                          monto(r, i, 5).texto().c_str(), monto(r, i, 6).texto().c_str(),
                                          monto(r, i, 7).texto().c_str(), monto(r, i, 8).texto().c_str())
                               .text());
    }
  }
  // Without rows there is no totals row: everything prints as zero.
  auto total = [&](int col) { return (n > 0 ? monto(r, n - 1, col) : Dinero()).texto(); };
  reporte.Imprime(txt, kRaya);
  reporte.Imprime(txt, FXStringFormat("%-3s %-10s %-10s %13s %15s %15s %15s %15s %13s %15s", " ", " ", " ",
                                      total(3).c_str(), " ", total(4).c_str(), total(5).c_str(),
                                      total(6).c_str(), total(7).c_str(), total(8).c_str())
                           .text());
  reporte.Imprime(txt, totalesAlPie("---------------").text());
  const Dinero pendiente = n > 0 ? monto(r, n - 1, 3) - monto(r, n - 1, 4) : Dinero();
  reporte.Imprime(txt, totalesAlPie(pendiente.texto().c_str()).text());
  reporte.End(txt);
}

// The movements: the balance is the amounts less the capital paid, summed
// here whatever totals the server might give.
void RptEdoCta_Window::escribeMovimientos(Reporte& reporte, FILE* txt, const FXString& delSocio) {
  const Resultado r = Engine::Busca(sqlTrazada("select * from edocuenta('%s','%s','%s');", socio->valor,
                                               prestamo->valor, fechaCorte->valor));
  const int n = r.filas();
  reporte.Enc2((delSocio + "  Prestamo: " + prestamo->valor).text());
  reporte.Enc4(FXStringFormat("%10s %2s-%6s %6s %15s %15s %15s %15s %15s %15s", "Fecha", "No", "Poliza",
                              "Folio", "Monto", "Capital", "Int.Norm.", "Morat.", "IVA", "Total")
                   .text());
  reporte.Begin(txt);
  Dinero montos, capital;
  for (int i = 0; i < n; ++i) {
    reporte.Imprime(txt,
                    FXStringFormat("%10s %2s-%06li %06li %15s %15s %15s %15s %15s %15s", columna(r, i, 0),
                                   columna(r, i, 1), std::atol(columna(r, i, 2)), std::atol(columna(r, i, 3)),
                                   monto(r, i, 4).texto().c_str(), monto(r, i, 5).texto().c_str(),
                                   monto(r, i, 6).texto().c_str(), monto(r, i, 7).texto().c_str(),
                                   monto(r, i, 8).texto().c_str(), monto(r, i, 9).texto().c_str())
                        .text());
    montos += monto(r, i, 4);
    capital += monto(r, i, 5);
  }
  reporte.Imprime(txt, kRaya);
  reporte.Imprime(
      txt, FXStringFormat("%27s %15s %15s", "Totales .....", montos.texto().c_str(), capital.texto().c_str())
               .text());
  reporte.Imprime(txt, " ");
  reporte.Imprime(
      txt, FXStringFormat("%27s %15s %15s", "Saldo Prestamo ....", " ", (montos - capital).texto().c_str())
               .text());
  reporte.End(txt);
}
