#include "reports/wrptpolizas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "accounting/catalogo_cuentas.h"
#include "accounting/tipospoliza.h"
#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(RptPolizas_Window) RptPolizas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptPolizas_Window::ID_IMPRIME,      RptPolizas_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptPolizas_Window::ID_ALTIPO,       RptPolizas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPolizas_Window, DialogoContable, RptPolizas_WindowMap, ARRAYNUMBER(RptPolizas_WindowMap))

namespace {

const char* const kColumnas = "%6s %2s %2s %10s %-20.20s %-29.29s %15s %15s %-24.24s";
// The last voucher's and the grand totals put "Totales " at the right of
// the account column.
const char* const kColumnasCierre = "%6s %2s %2s %10s %20s %-29.29s %15s %15s %-24.24s";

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
// last row; each voucher's totals are the report's own sums, in double
// precision so no cent is lost.
void RptPolizas_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada("select * from reppolizas('%.10s','%.10s','%s','%s','%s');",
                                               fechaInicial->valor, fechaFinal->valor, letraElegida(delTipo),
                                               letraElegida(alTipo), serie->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE POLIZAS", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo csv = abreCsv();
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s  De: %.10s al %.10s", hoyYMD().text(), glogin,
                              fechaInicial->valor.text(), fechaFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%41sDel Tipo: %s al %s", "", delTipo->getText().text(), alTipo->getText().text())
          .text());
  reporte.Enc4(FXStringFormat(kColumnas, "Numero", "Se", "TP", "Fecha", "Cuenta", "Nombre cuenta", "Debe",
                              "Haber", "Descripcion")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs("Numero,Serie,Tipo,Fecha,Cuenta,Nombrecuenta,Debe,Haber,Descripcion\n", csv.get());

  auto totales = [&](const char* formato, double debe, double haber) {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat(formato, "  ", "  ", "  ", "  ", "Totales ", "  ",
                                              dinero(debe).text(), dinero(haber).text(), "  ")
                                   .text());
    escribeCsv(csv.get(), "%s,%s,%s,%s,%s,%s,%f,%f,%s\n", "  ", "  ", "  ", "  ", "Totales ", "  ", debe,
               haber, "  ");
  };

  double debe = 0, haber = 0;
  FXString anterior = n > 0 ? columna(r, 0, 0) : "";
  for (int i = 0; i < n - 1; ++i) {
    if (anterior != columna(r, i, 0)) {
      totales(kColumnas, debe, haber);
      debe = haber = 0;
    }
    const long numero = std::atol(columna(r, i, 4));
    const char* cuenta = columna(r, i, 14);
    const FXString nombre = Catalogo::Cuenta(cuenta).getCuentaNombre();
    const FXString fecha = fechaDMY(columna(r, i, 7));
    const double cargo = importe(r, i, 17);
    const double abono = importe(r, i, 18);
    reporte.Imprime(txt.get(),
                    FXStringFormat("%6li %2s %2s %10s %-20.20s %-29.29s %15s %15s %-24.24s", numero,
                                   columna(r, i, 2), columna(r, i, 8), fecha.text(), cuenta, nombre.text(),
                                   dinero(cargo).text(), dinero(abono).text(), columna(r, i, 21))
                        .text());
    escribeCsv(csv.get(), "%6li,%s,%s,%s,%s,%s,%f,%f,%s\n", numero, columna(r, i, 2), columna(r, i, 8),
               fecha.text(), cuenta, nombre.text(), cargo, abono, columna(r, i, 21));
    debe += cargo;
    haber += abono;
    anterior = columna(r, i, 0);
  }
  totales(kColumnasCierre, debe, haber);
  totales(kColumnasCierre, n > 0 ? importe(r, n - 1, 17) : 0, n > 0 ? importe(r, n - 1, 18) : 0);
  reporte.End(txt.get());
}
