/*
 * Lists receipts between two dates on the page and in a CSV file, for a series or for a member.
 * RptRecibos holds the shared handlers and the whole of Genera; each derived class passes it a
 * Variante with the texts and then creates the three parameters. Genera dereferences all three, so
 * a derived constructor has to set each of them. The base keeps only the address of the Variante,
 * which must therefore outlive the dialog.
 */
#include "reports/wrptfolioscancelados.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"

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
  // One handler serves both date ids: the id inside the selector tells them apart, and one other
  // than ID_FECHAINICIAL picks the final date.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The whole third argument reaches the server: a member key is no series.
// Receipt and voucher numbers print as the cash desk always showed them,
// with the money format.
void RptRecibos::Genera() {
  // The variant's statement is itself the format, so its placeholders must stay in the order
  // initial date, final date, key.
  const Resultado r = Engine::Busca(
      sqlTrazada(variante->sentencia, fechaInicial->valor, fechaFinal->valor, clave->valor), conn);
  Reporte reporte(gnombrecaja, variante->titulo, "Socio", "", "", "", "", "", 0, 0);
  // Both files are declared before the writer that is given their raw pointers, so they are
  // destroyed after it.
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Referencia", -10, Formato::Dinero, 0, kComillas},
          {variante->columna, -5, Formato::Texto, 1, kComillas},
          {"Poliza", -10, Formato::Dinero, 2, kComillas},
          {"T. Movi", -7, Formato::Texto, 3, kComillas},
          {"Clave socio", -18, Formato::Texto, 4, kComillas | kApostrofo},
          {"Fecha", -10, Formato::Fecha, 5, kComillas},
          {"Concepto", 40, Formato::Texto, 6, kComillas | kEncabezadoIzquierda},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  encabezado(reporte,
             FXStringFormat(variante->parametros, fechaInicial->valor.text(), fechaFinal->valor.text(),
                            clave->valor.text()),
             escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  escritor.encabezadosCsv();
  // An empty result skips this loop, leaving a report with headings and no lines.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  reporte.End(txt.get());
}

namespace {

// The precision in '%.2s' cuts the series to two characters, so ABC would reach the server as AB;
// the dates are held to ten.
const RptRecibos::Variante kCancelados = {"REPORTE DE FOLIOS CANCELADOS",
                                          "select * from rptfolioscancelados('%.10s','%.10s','%.2s');",
                                          "De la Fecha: %s  A la Fecha: %s  Serie: %s ", "Serie"};
const RptRecibos::Variante kEstadoDeCuenta = {
    "REPORTE DE ESTADOS DE CUENTA", "select * from rptestadodecuenta('%.10s','%.10s','%s');",
    "De la Fecha: %s  A la Fecha: %s  Clavesocio: %s ", "Clavesocio"};

}  // namespace

// With no map of its own, this class answers messages through the one of RptRecibos.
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
  // The member key goes into the same clave the other report uses for its series, so Genera
  // handles both alike.
  clave = &texto("Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIO);
  fechaInicial = &fecha("Fecha Inicial.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptEstadoDeCuenta_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*clave);
  return 1;
}
