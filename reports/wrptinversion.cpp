/*
 * Asks for a date, a classification and a consolidated check, and turns them into a list of
 * investments. The button handlers pass straight to the base dialog; the real work is in Genera,
 * which queries the server, drops rows of other classifications and sends each kept row through
 * one EscritorReporte to both reporte.txt and reporte.csv. Deposits and interest are summed in
 * that same loop, so the closing totals agree with the rows above them.
 */
#include "reports/wrptinversion.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/clasificacioninversion.h"
#include "reports/filainversion.h"

// clang-format off
FXDEFMAP(RptInversion_Window) RptInversion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptInversion_Window::ID_IMPRIME,    RptInversion_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptInversion_Window::ID_CONSULTA,   RptInversion_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptInversion_Window::ID_CALENDARIO, RptInversion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptInversion_Window::ID_OPCION,     RptInversion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptInversion_Window, DialogoReporte, RptInversion_WindowMap, ARRAYNUMBER(RptInversion_WindowMap))

RptInversion_Window::RptInversion_Window(FXWindow* owner) : DialogoReporte(owner, "Inversiones X Fecha") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  // The address of the returned reference is kept: the calendar handler changes the date through
  // it and Genera reads it back from valor.
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  clasificacion =
      eleccion("Clasificación:", ID_OPCION, {"Inversión Normal", "Certificado Aportacion", "<TODAS>"});
  // The constant serves as a list index, and Genera passes the chosen index on to
  // entraEnClasificacion, so the entries above must keep their order.
  clasificacion->setCurrentItem(kTodasLasClasificaciones);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptInversion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptInversion_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptInversion_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server lists every investment held at the date; the classification
// chosen filters the rows here, and the totals add up what was printed.
void RptInversion_Window::Genera() {
  const int elegida = clasificacion->getCurrentItem();
  // Both selects name the same twelve fields in the same order, because rows are read by position:
  // tipoinversionid is number 11, counting from 0. The %.10s cuts the date to its first ten
  // characters.
  const Resultado r = Engine::Busca(sqlTrazada(
      consolidado->getCheck()
          ? "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes,tipoinversionid      "
            "                from inversionesxfechac('%.10s') order by tipoinversionid;"
          : "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes,tipoinversionid      "
            "                 from inversionesxfecha('%.10s');",
      campoFecha->valor));
  const int n = r.filas();

  Reporte reporte(gnombrecaja, "REPORTE DE INVERSIONES A UNA FECHA", clasificacion->getText().text(), "", "",
                  "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The true given here, to valores and to totales has to be the same in the three calls; it goes
  // with the "tipo" field in the CSV heading.
  EscritorReporte escritor(FilaInversion::columnas(26, true), reporte, txt.get(), "reporte.txt", csv.get(),
                           "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.lineaCsv(
      "inversionid,clavesocioint,nombresocio,fechainversion,fechavencimiento,                         "
      "tasainteresnormalinversion,plazo,tipo,deposito,dias,ultimopago,interes");
  trazaf("Total inversiones %i", n);

  long impresas = 0;
  Dinero depositos, intereses;
  for (int i = 0; i < n; ++i) {
    // Rows are dropped before they are counted, so the trace above can show 10 while the totals
    // line, fed with impresas, shows 4.
    if (!entraEnClasificacion(elegida, columna(r, i, 11))) continue;
    ++impresas;
    const FilaInversion f(r, i);
    depositos += f.deposito;
    intereses += f.interes;
    escritor.fila(f.valores(true));
  }
  escritor.linea(kRaya);
  FilaInversion::totales(reporte, txt.get(), csv.get(), impresas, depositos, intereses, true);
  trazaTexto(intereses.texto());
}
