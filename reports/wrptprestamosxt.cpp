#include "reports/wrptprestamosxt.h"

#include <cstdlib>
#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "loans/catalogo_prestamos.h"

// clang-format off
FXDEFMAP(RptPrestamosXT_Window) RptPrestamosXT_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_IMPRIME,      RptPrestamosXT_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_CONSULTA,     RptPrestamosXT_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_CALENDARIO,   RptPrestamosXT_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_TIPOPRESTAMO, RptPrestamosXT_Window::onCmdTipoPrestamo),
  FXMAPFUNC(SEL_SIGNAL,  RptPrestamosXT_Window::ID_SALDO,        RptPrestamosXT_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPrestamosXT_Window, DialogoReporte, RptPrestamosXT_WindowMap,
            ARRAYNUMBER(RptPrestamosXT_WindowMap))

RptPrestamosXT_Window::RptPrestamosXT_Window(FXWindow* owner) : DialogoReporte(owner, "Prestamos X Tipo") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fechaCorte = &fecha("Fecha :", ID_CALENDARIO);
  soloConSaldo = opcion("Solo Con Saldo:", ID_SALDO);
  tipo = lista("Tipo:", ID_TIPOPRESTAMO, 10, 8);
  // The catalog's keys are its row numbers, so an item's index is its key.
  for (const auto& [clave, tipoPrestamo] : Catalogo::TipoPrestamo)
    tipo->appendItem(tipoPrestamo.getDescTipoPrestamo());
  tipo->setCurrentItem(-1);
}

long RptPrestamosXT_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptPrestamosXT_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptPrestamosXT_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

long RptPrestamosXT_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  const auto elegido = Catalogo::TipoPrestamo.find(tipo->getCurrentItem());
  if (elegido != Catalogo::TipoPrestamo.end()) tipoElegido = elegido->second.getTipoPrestamoID();
  return 1;
}

// With a type chosen only its loans print, without the server's subtotal
// rows; the grand total adds the loans printed, never the subtotals.
void RptPrestamosXT_Window::Genera() {
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from spsprestamoxtipo('%s',%i) order by tipoprestamoid,essubtotal;",
                               fechaCorte->valor, soloConSaldo->getCheck() ? 1 : 0));
  const int n = r.filas();
  const bool unTipo = !tipoElegido.empty();
  Reporte reporte("DAZI VERORAR TELVANO", "X Tipo", "Finalidad", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("A la Fecha: %s ", fechaCorte->valor.text()).text());
  reporte.Enc4(FXStringFormat("%-15s %-18s %-35s %17s %17s %3.3s %10s %10s", "Socio", "Prestamo", "Nombre",
                              "Monto", "Saldo", "Tip", "Otorga", "Venc.")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  auto suma = [&](Dinero otorgado, Dinero saldo) {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat("%15.15s %18.18s %35.35s %17s %17s %3.3s", " ", " ", " ",
                                              otorgado.texto().c_str(), saldo.texto().c_str(), " ")
                                   .text());
  };
  Dinero montoTotal, saldoTotal;
  for (int i = 0; i < n; ++i) {
    if (std::atoi(columna(r, i, 0)) > 0) {
      if (unTipo) continue;
      suma(monto(r, i, 3), monto(r, i, 4));
      reporte.Imprime(txt.get(), " ");
      continue;
    }
    if (unTipo && std::strcmp(columna(r, i, 5), tipoElegido.text()) != 0) continue;
    montoTotal += monto(r, i, 3);
    saldoTotal += monto(r, i, 4);
    reporte.Imprime(
        txt.get(),
        FXStringFormat("%15s %18s %-35.35s %17s %17s %3.3s %.10s %.10s", columna(r, i, 1), columna(r, i, 2),
                       columna(r, i, 8), dinero(importe(r, i, 3)).text(), dinero(importe(r, i, 4)).text(),
                       columna(r, i, 5), fechaDMY(columna(r, i, 6)).text(), fechaDMY(columna(r, i, 7)).text())
            .text());
  }
  suma(montoTotal, saldoTotal);
  reporte.End(txt.get());
}
