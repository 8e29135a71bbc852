#include "reports/wrptingresoegreso.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// An account's debits and credits, then the running sums of its group,
// worked by the report after the server's columns.
enum { kAcumuladoDebe = 5, kAcumuladoHaber };

const std::vector<ColumnaReporte> kCuentas = {
    {"Cuenta", 24, Formato::Texto, 1, kEncabezadoIzquierda},
    {"Nombre", -29, Formato::Texto, 2},
    {"Debe", 15, Formato::Dinero, 3, kTotaliza},
    {"Haber", 15, Formato::Dinero, 4, kTotaliza},
    {"A  C  U  M  U  L  A  D  O  S", 15, Formato::Dinero, kAcumuladoDebe, kEncabezadoIzquierda, 0, 6},
    {"", 15, Formato::Dinero, kAcumuladoHaber},
};

// The net: income less expenses, under the credits.
const std::vector<ColumnaReporte> kNeto = {
    {"", 24, Formato::Texto, -1},
    {"", 29, Formato::Texto, 0},
    {"", 15, Formato::Texto, -1},
    {"", 15, Formato::Dinero, 1},
};

}  // namespace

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
  Reporte reporte(gnombrecaja, "REPORTE DE INGRESOS-EGRESOS", "Fecha-Serie", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte escritor(kCuentas, reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  De: %.10s al %.10s", hoyYMD().text(), glogin,
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc3(FXStringFormat("%41sSerie: %s", "", serie->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  auto subtotal = [&] {
    escritor.linea(kRaya);
    escritor.totales("");
    escritor.linea(" ");
  };

  Dinero debe, haber, debeIngresos;
  bool egresos = false;
  for (int i = 0; i < n; ++i) {
    if (!egresos && std::strcmp(columna(r, i, 0), "C") == 0) {
      subtotal();
      debeIngresos = debe;
      debe = haber = Dinero();
      egresos = true;
    }
    debe += monto(r, i, 3);
    haber += monto(r, i, 4);
    std::vector<std::string> cuenta = valoresDe(r, i);
    cuenta.resize(kAcumuladoDebe);
    cuenta.push_back(debe.sql());
    cuenta.push_back(haber.sql());
    escritor.fila(cuenta);
  }
  subtotal();
  const Dinero neto = egresos ? debeIngresos - haber : debe;
  EscritorReporte(kNeto, reporte, txt.get(), "reporte.txt").fila({" TOTAL ......", neto.sql()});
  escritor.linea(" ");
  reporte.End(txt.get());
}
