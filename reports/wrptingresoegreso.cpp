#include "reports/wrptingresoegreso.h"

#include <cstdio>
#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(RptIngresoEgreso_Window) RptIngresoEgreso_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptIngresoEgreso_Window::ID_IMPRIME,      RptIngresoEgreso_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptIngresoEgreso_Window::ID_LAST,         RptIngresoEgreso_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptIngresoEgreso_Window, DialogoContable, RptIngresoEgreso_WindowMap,
            ARRAYNUMBER(RptIngresoEgreso_WindowMap))

RptIngresoEgreso_Window::RptIngresoEgreso_Window(FXWindow* owner)
    : DialogoContable(owner, "Ingresos-Egresos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoFechas();
  serie = &texto("Serie:", 2, TEXTFIELD_LIMITED);
}

long RptIngresoEgreso_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

// The income vouchers' accounts (section "A") come before the expense
// vouchers' ("C"); the first row of section "C" closes the income section.
// The total is what came in (the income section's debits) less what went
// out (the expense section's credits); without expense rows the one
// section is the income and nothing went out.
void RptIngresoEgreso_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada(
      "select orden,cuentaid,cuentanombre,sum(debe),sum(haber) from ingresoegreso('%.10s','%.10s','%.2s') "
      "group by  orden,cuentaid,cuentanombre order by orden,cuentaid;",
      fechaInicial->valor, fechaFinal->valor, serie->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE INGRESOS-EGRESOS", "Fecha-Serie", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  De: %.10s al %.10s", hoyYMD().text(), glogin,
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc3(FXStringFormat("%41sSerie: %s", "", serie->valor.text()).text());
  reporte.Enc4(FXStringFormat("%-24s %-29s %15s %15s         %s", "Cuenta", "Nombre", "Debe", "Haber",
                              "A  C  U  M  U  L  A  D  O  S")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  auto subtotal = [&](Dinero debe, Dinero haber) {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat("%24s %-29.29s %15s %15s", " ", " ", debe.texto().c_str(),
                                              haber.texto().c_str())
                                   .text());
    reporte.Imprime(txt.get(), " ");
  };

  Dinero debe, haber, debeIngresos;
  bool egresos = false;
  for (int i = 0; i < n; ++i) {
    if (!egresos && std::strcmp(columna(r, i, 0), "C") == 0) {
      subtotal(debe, haber);
      debeIngresos = debe;
      debe = haber = Dinero();
      egresos = true;
    }
    const Dinero debeFila = monto(r, i, 3);
    const Dinero haberFila = monto(r, i, 4);
    debe += debeFila;
    haber += haberFila;
    reporte.Imprime(txt.get(),
                    FXStringFormat("%24s %-29.29s %15s %15s      %15s %15s", columna(r, i, 1),
                                   columna(r, i, 2), debeFila.texto().c_str(), haberFila.texto().c_str(),
                                   debe.texto().c_str(), haber.texto().c_str())
                        .text());
  }
  subtotal(debe, haber);
  const Dinero neto = egresos ? debeIngresos - haber : debe;
  reporte.Imprime(
      txt.get(),
      FXStringFormat("%24s %29.29s %15s %15s", " ", " TOTAL ......", " ", neto.texto().c_str()).text());
  reporte.Imprime(txt.get(), " ");
  reporte.End(txt.get());
}
