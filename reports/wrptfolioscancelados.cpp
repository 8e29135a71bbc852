#include "reports/wrptfolioscancelados.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"
#include "reports/encabezado.h"

namespace {

const char* const kLinea = "%-10s %-5.5s %-10.10s %-7.7s %-18.18s %-10.10s %40s";
const char* const kCsv = "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\"\n";

}  // namespace

// clang-format off
FXDEFMAP(RptRecibos) RptRecibosMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptRecibos::ID_IMPRIME,      RptRecibos::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptRecibos::ID_CONSULTA,     RptRecibos::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptRecibos::ID_FECHAINICIAL, RptRecibos::ID_FECHAFINAL, RptRecibos::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(RptRecibos, DialogoReporte, RptRecibosMap, ARRAYNUMBER(RptRecibosMap))

RptRecibos::RptRecibos(FXWindow* owner, const Variante& variante)
    : DialogoReporte(owner, "Folios Cancelados"), variante(&variante) {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
}

long RptRecibos::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptRecibos::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptRecibos::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The whole third argument reaches the server: a member key is no series.
void RptRecibos::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada(variante->sentencia, fechaInicial->valor, fechaFinal->valor, clave->valor), conn);
  Reporte reporte(variante->firma, variante->titulo, "Socio", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  const char* const titulos[] = {"Referencia",  variante->columna, "Poliza",  "T. Movi",
                                 "Clave socio", "Fecha",           "Concepto"};
  encabezado(reporte,
             FXStringFormat(variante->parametros, fechaInicial->valor.text(), fechaFinal->valor.text(),
                            clave->valor.text()),
             FXStringFormat("%-10s %-5.5s %-10.10s %-7.7s %-18.18s %-10.10s %-40.40s", titulos[0], titulos[1],
                            titulos[2], titulos[3], titulos[4], titulos[5], titulos[6]));
  reporte.Begin(txt.get());
  escribeCsv(csv.get(), kCsv, titulos[0], titulos[1], titulos[2], titulos[3], titulos[4], titulos[5],
             titulos[6]);
  for (int i = 0; i < r.filas(); ++i) {
    const FXString referencia = dinero(importe(r, i, 0));
    const FXString poliza = dinero(importe(r, i, 2));
    const FXString fecha = fechaDMY(columna(r, i, 5));
    reporte.Imprime(txt.get(),
                    FXStringFormat(kLinea, referencia.text(), columna(r, i, 1), poliza.text(),
                                   columna(r, i, 3), columna(r, i, 4), fecha.text(), columna(r, i, 6))
                        .text());
    escribeCsv(csv.get(), kCsv, referencia.text(), columna(r, i, 1), poliza.text(), columna(r, i, 3),
               columna(r, i, 4), fecha.text(), columna(r, i, 6));
  }
  reporte.End(txt.get());
}

namespace {

const RptRecibos::Variante kCancelados = {"DAZI VERORAR TORVENA", "REPORTE DE FOLIOS CANCELADOS",
                                          "select * from rptfolioscancelados('%.10s','%.10s','%.2s');",
                                          "De la Fecha: %s  A la Fecha: %s  Serie: %s ", "Serie"};
const RptRecibos::Variante kEstadoDeCuenta = {"DAZI VERORAR TELVANO", "REPORTE DE ESTADOS DE CUENTA",
                                              "select * from rptestadodecuenta('%.10s','%.10s','%s');",
                                              "De la Fecha: %s  A la Fecha: %s  Clavesocio: %s ",
                                              "Clavesocio"};

}  // namespace

FXIMPLEMENT(RptFoliosCancelados_Window, RptRecibos, nullptr, 0)

RptFoliosCancelados_Window::RptFoliosCancelados_Window(FXWindow* owner) : RptRecibos(owner, kCancelados) {
  fechaInicial = &fecha("Fecha Inicial.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  clave = &texto("Serie:", 2, TEXTFIELD_LIMITED);
}

// clang-format off
FXDEFMAP(RptEstadoDeCuenta_Window) RptEstadoDeCuenta_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptEstadoDeCuenta_Window::ID_SOCIO, RptEstadoDeCuenta_Window::onCmdBusquedaSocio),
};
// clang-format on

FXIMPLEMENT(RptEstadoDeCuenta_Window, RptRecibos, RptEstadoDeCuenta_WindowMap,
            ARRAYNUMBER(RptEstadoDeCuenta_WindowMap))

RptEstadoDeCuenta_Window::RptEstadoDeCuenta_Window(FXWindow* owner) : RptRecibos(owner, kEstadoDeCuenta) {
  clave = &texto("Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIO);
  fechaInicial = &fecha("Fecha Inicial.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptEstadoDeCuenta_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*clave);
  return 1;
}
