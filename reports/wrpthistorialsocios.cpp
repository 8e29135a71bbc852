#include "reports/wrpthistorialsocios.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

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
  if (consulta())
    for (Parametro* p : {socio, prestamo, fechaCorte}) {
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
  const Resultado r = Engine::Busca(sqlTrazada("select * from historialprestamo('%s','%s','%10.10s');",
                                               socio->valor, prestamo->valor, fechaCorte->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE HISTORIAL DE COBRANZAS DE SOCIOS", "Socio", "", "", "",
                  "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("Clave: %s  Prestamo: %s", socio->valor.text(), prestamo->valor.text()).text());
  reporte.Enc4(FXStringFormat("%-6s %-2.2s %-6s %2s %-10s %-33s %-33s %15s %15s", "Ref.", "  ", "Poliza",
                              "TM", "Fecha", "Concepto", "Tipo", "Debe", "Haber")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escribeCsv(csv.get(), "\"%5s\",\"%2s\",\"%5s\",\"%10s\",\"%30s\",\"%30s\",\"%s\",%s\n", "Referencia",
             "Serie", "Poliza", "Fecha", "Concepto", "Tipo", "Debe", "Haber");

  for (int i = 0; i < n; ++i) {
    const long referencia = std::atol(columna(r, i, 0));
    const long poliza = std::atol(columna(r, i, 2));
    const FXString fecha = fechaDMY(columna(r, i, 4));
    reporte.Imprime(
        txt.get(),
        FXStringFormat("%.6li %-2.2s %.6li %2s %-10.10s %-33.33s %-33.33s %15s %15s", referencia,
                       columna(r, i, 1), poliza, columna(r, i, 3), fecha.text(), columna(r, i, 5),
                       columna(r, i, 6), dinero(importe(r, i, 7)).text(), dinero(importe(r, i, 8)).text())
            .text());
    escribeCsv(csv.get(), "\"%li\",\"%s\",\"%li\",\"%s\",\"%s\",\"%s\",%.2f,%.2f\n", referencia,
               columna(r, i, 1), poliza, fecha.text(), columna(r, i, 5), columna(r, i, 6), importe(r, i, 7),
               importe(r, i, 8));
  }
  reporte.End(txt.get());
}
