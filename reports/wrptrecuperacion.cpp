#include "reports/wrptrecuperacion.h"

#include <array>
#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

namespace {

// Capital, interest, arrears and VAT.
using Cobros = std::array<double, 4>;

}  // namespace

// clang-format off
FXDEFMAP(RptRecuperacion_Window) RptRecuperacion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptRecuperacion_Window::ID_IMPRIME,      RptRecuperacion_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptRecuperacion_Window::ID_CONSULTA,     RptRecuperacion_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptRecuperacion_Window::ID_SOCIOINICIAL, RptRecuperacion_Window::ID_SOCIOFINAL,
             RptRecuperacion_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptRecuperacion_Window::ID_FECHAINICIAL, RptRecuperacion_Window::ID_FECHAFINAL,
             RptRecuperacion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptRecuperacion_Window::ID_OPCION,       RptRecuperacion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptRecuperacion_Window, DialogoReporte, RptRecuperacion_WindowMap,
            ARRAYNUMBER(RptRecuperacion_WindowMap))

RptRecuperacion_Window::RptRecuperacion_Window(FXWindow* owner)
    : DialogoReporte(owner, "Recuperación Por Fechas") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptRecuperacion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptRecuperacion_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptRecuperacion_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptRecuperacion_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The server lists the loans by type and ends with its totals row, which
// is not listed: the report groups consecutive rows of one type code (the
// whole code) and adds the subtotals and the grand total itself.
void RptRecuperacion_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada(consolidado->getCheck() ? "select * from sprecuperacionc('%s','%s','%s','%s');"
                                         : "select * from sprecuperacion('%s','%s','%s','%s');",
                 fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor));
  const int n = r.filas();
  Reporte reporte("VELMORA", "REPORTE DE RECUPERACION POR FECHAS", "Tipo", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(FXStringFormat("%-18s %-15s %-30.30s %14s %14s %14s %14s", "Referencia", "Socio", "Nombre",
                              "Capital", "Interes", "Moratorio", "IVA")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escribeCsv(csv.get(), "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\"\n", "Referencia", "Socio",
             "Nombre", "TP", "Capital", "Interes", "Moratorio", "IVA");

  auto sumas = [&](const char* etiqueta, const Cobros& c) {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat("%65.65s %14s %14s %14s %14s", etiqueta, dinero(c[0]).text(),
                                              dinero(c[1]).text(), dinero(c[2]).text(), dinero(c[3]).text())
                                   .text());
    reporte.Imprime(txt.get(), " ");
  };
  FXString tipoAnterior = " ";
  Cobros grupo{}, total{};
  for (int i = 0; i < n - 1; ++i) {
    const FXString tipo = columna(r, i, 4);
    if (i > 0 && tipo != tipoAnterior) {
      sumas(tipoAnterior.text(), grupo);
      grupo = Cobros{};
    }
    tipoAnterior = tipo;
    const Cobros fila = {importe(r, i, 5), importe(r, i, 6), importe(r, i, 7), importe(r, i, 8)};
    for (size_t c = 0; c < fila.size(); ++c) {
      grupo[c] += fila[c];
      total[c] += fila[c];
    }
    reporte.Imprime(txt.get(),
                    FXStringFormat("%-18s %-15s %-30.30s %14s %14s %14s %14s", columna(r, i, 0),
                                   columna(r, i, 1), columna(r, i, 2), dinero(fila[0]).text(),
                                   dinero(fila[1]).text(), dinero(fila[2]).text(), dinero(fila[3]).text())
                        .text());
    escribeCsv(csv.get(), "\"%s\",\"%s\",\"%s\",%s,%f,%f,%f,%f\n", columna(r, i, 0), columna(r, i, 1),
               columna(r, i, 2), tipo.text(), fila[0], fila[1], fila[2], fila[3]);
  }
  sumas(tipoAnterior.text(), grupo);
  sumas("Total General ....", total);
  reporte.End(txt.get());
}
