/*
 * Prints the collection movements of a member's loan up to a cut-off date and writes them to a CSV
 * file too. The search and calendar handlers work on the three parameters the constructor creates,
 * and Genera reads their values for the query and the heading. A single column list drives the
 * lines of both outputs. After a successful consultation the parameters are emptied, so nothing
 * may count on their values past that point.
 */
#include "reports/wrpthistorialsocios.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptHistorialSocios_Window) RptHistorialSocios_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptHistorialSocios_Window::ID_IMPRIME,    RptHistorialSocios_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptHistorialSocios_Window::ID_CONSULTA,   RptHistorialSocios_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptHistorialSocios_Window::ID_CALENDARIO, RptHistorialSocios_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, RptHistorialSocios_Window::ID_SOCIO,      RptHistorialSocios_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, RptHistorialSocios_Window::ID_PRESTAMO,   RptHistorialSocios_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_SIGNAL,  RptHistorialSocios_Window::ID_SENAL,      RptHistorialSocios_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptHistorialSocios_Window, DialogoReporte, RptHistorialSocios_WindowMap,
            ARRAYNUMBER(RptHistorialSocios_WindowMap))

RptHistorialSocios_Window::RptHistorialSocios_Window(FXWindow* owner)
    : DialogoReporte(owner, "Historial de Socios") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socio = &texto("Clave Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIO);
  prestamo = &texto("Credito:", 18, TEXTFIELD_LIMITED, ID_PRESTAMO);
  fechaCorte = &fecha("Fecha Corte:", ID_CALENDARIO);
}

long RptHistorialSocios_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

// Once the history is seen the dialog is ready for the next member.
long RptHistorialSocios_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  // When consulta returns false this handler leaves the three entries as they are.
  if (consulta())
    for (Parametro* p : {socio, prestamo, fechaCorte}) {
      // The value Genera reads and the text shown in the field are cleared together, so that they
      // cannot disagree.
      p->valor = FXString::null;
      p->campo->setText(FXString::null);
    }
  return 1;
}

long RptHistorialSocios_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

long RptHistorialSocios_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*socio);
  return 1;
}

long RptHistorialSocios_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  buscaPrestamo(*socio, *prestamo);
  return 1;
}

// The text report lists each movement; the spreadsheet file gets the same
// movements under its header, the amounts as plain numbers.
void RptHistorialSocios_Window::Genera() {
  // The date is fitted to exactly ten characters, padded on the left when shorter; the two keys go
  // in whole.
  const Resultado r = Engine::Busca(sqlTrazada("select * from historialprestamo('%s','%s','%10.10s');",
                                               socio->valor, prestamo->valor, fechaCorte->valor));
  Reporte reporte(gnombrecaja, "REPORTE DE HISTORIAL DE COBRANZAS DE SOCIOS", "Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // Columns take their data from positions 0 to 8 of the result, so a change in the server's
  // column order must be followed here.
  EscritorReporte escritor(
      {
          {"Ref.", -6, Formato::Folio, 0, kComillas},
          {"  ", -2, Formato::Texto, 1, kComillas},
          {"Poliza", -6, Formato::Folio, 2, kComillas},
          {"TM", 2, Formato::Texto, 3, kSoloPagina},
          {"Fecha", -10, Formato::Fecha, 4, kComillas},
          {"Concepto", -33, Formato::Texto, 5, kComillas},
          {"Tipo", -33, Formato::Texto, 6, kComillas},
          {"Debe", 15, Formato::Dinero, 7, kDosDecimales},
          {"Haber", 15, Formato::Dinero, 8, kDosDecimales},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("Clave: %s  Prestamo: %s", socio->valor.text(), prestamo->valor.text()).text());
  // The column titles come from the writer, which is why it is built before the headings are set.
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  // Eight titles stand for nine page columns, because TM stays off the file; adding or dropping a
  // column above means changing this text by hand too.
  escritor.lineaCsv(
      "\"Referencia\",\"Serie\",\"Poliza\",\"     Fecha\",\"                      Concepto\","
      "\"                          Tipo\",\"Debe\",Haber");
  // Lines keep the order in which the server returns the rows, as the query asks for none of its
  // own.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  reporte.End(txt.get());
}
