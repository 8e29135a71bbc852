#include "reports/wrptpolizas.h"

#include <cstdio>
#include <cstring>

#include "accounting/tipospoliza.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptPolizas_Window) RptPolizas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptPolizas_Window::ID_IMPRIME,      RptPolizas_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptPolizas_Window::ID_ALTIPO,       RptPolizas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPolizas_Window, DialogoContable, RptPolizas_WindowMap, ARRAYNUMBER(RptPolizas_WindowMap))

namespace {

// The kind chosen in a list, as its letter.
const char* letraElegida(const FXComboBox* lista) {
  const FXint posicion = lista->getCurrentItem();
  return posicion >= 0 && posicion < kTiposPoliza ? kLetrasTipoPoliza[posicion] : "";
}

}  // namespace

RptPolizas_Window::RptPolizas_Window(FXWindow* owner) : DialogoContable(owner, "Diario") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoFechas();
  const auto tipos = {kNombresTipoPoliza[0], kNombresTipoPoliza[1], kNombresTipoPoliza[2],
                      kNombresTipoPoliza[3]};
  delTipo = eleccion("Del Tipo:", ID_DELTIPO, tipos);
  alTipo = eleccion(" Al Tipo:", ID_ALTIPO, tipos);
  serie = &texto("Serie:", 2, TEXTFIELD_LIMITED);
}

long RptPolizas_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

// The server gives the lines voucher by voucher and the grand totals as its
// last row, which are the sum of the lines listed: the report sums the
// lines itself, in cents, each voucher and the whole. The account name is
// the chart's, empty for a code the chart does not hold.
void RptPolizas_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada(
      "select r.*, coalesce(c.cuentanombre, '') from reppolizas('%.10s','%.10s','%s','%s','%s') with "
      "ordinality r left join catalogo_ctas c on c.cuentaid = r.cuentaid order by r.ordinality;",
      fechaInicial->valor, fechaFinal->valor, letraElegida(delTipo), letraElegida(alTipo), serie->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE POLIZAS", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo csv = abreCsv();
  Archivo txt = abreTexto();
  EscritorReporte escritor(
      {
          {"Numero", 6, Formato::Cantidad, 4, kSoloDatos, 6},
          {"Se", 2, Formato::Texto, 2},
          {"TP", 2, Formato::Texto, 8},
          {"Fecha", 10, Formato::Fecha, 7},
          {"Cuenta", -20, Formato::Texto, 14, kEtiquetaTotales},
          {"Nombre cuenta", -29, Formato::Texto, 23},
          {"Debe", 15, Formato::Dinero, 17, kTotaliza},
          {"Haber", 15, Formato::Dinero, 18, kTotaliza},
          {"Descripcion", -24, Formato::Texto, 21},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  De: %.10s al %.10s", hoyYMD().text(), glogin,
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%41sDel Tipo: %s al %s", "", delTipo->getText().text(), alTipo->getText().text())
          .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs("Numero,Serie,Tipo,Fecha,Cuenta,Nombrecuenta,Debe,Haber,Descripcion\n", csv.get());

  // A voucher's totals "Totales " at the left of the account column; the
  // last voucher's and the grand totals at its right.
  auto totales = [&](bool izquierda) {
    escritor.linea(kRaya);
    escritor.totales("Totales ", izquierda, true);
  };
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0 && std::strcmp(columna(r, i, 0), columna(r, i - 1, 0)) != 0) totales(true);
    escritor.fila(r, i);
  }
  totales(false);
  escritor.linea(kRaya);
  escritor.totalGeneral("Totales ", false, true);
  reporte.End(txt.get());
}
