#include "reports/wrptinversionesportipo.h"

#include <cstdio>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/filainversion.h"

// clang-format off
FXDEFMAP(RptInversionesPorTipo_Window) RptInversionesPorTipo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_IMPRIME,    RptInversionesPorTipo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_CONSULTA,   RptInversionesPorTipo_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptInversionesPorTipo_Window::ID_CALENDARIO, RptInversionesPorTipo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptInversionesPorTipo_Window::ID_OPCION,     RptInversionesPorTipo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptInversionesPorTipo_Window, DialogoReporte, RptInversionesPorTipo_WindowMap,
            ARRAYNUMBER(RptInversionesPorTipo_WindowMap))

RptInversionesPorTipo_Window::RptInversionesPorTipo_Window(FXWindow* owner)
    : DialogoReporte(owner, "Inversiones X Fecha") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long RptInversionesPorTipo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptInversionesPorTipo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptInversionesPorTipo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The server lists the investments held at the date by type; each change
// of type closes the previous type's block with its subtotals. Without
// rows there is no type to close: the totals line alone, with count 0.
void RptInversionesPorTipo_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada(
      consolidado->getCheck()
          ? "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes, tipoinversionid, "
            "cuentapasivo                      from inversionesxtipoc('%.10s') order by tipoinversionid;"
          : "select clavesocioint,nombresocio,inversionid,fechainversion,                           "
            "fechavencimiento,                           tasainteresnormalinversion,plazo,deposito,"
            "diasvencimiento,                           fechapagoanterior, interes, tipoinversionid, "
            "cuentapasivo                       from inversionesxtipo('%.10s') order by tipoinversionid;",
      campoFecha->valor));
  const int n = r.filas();

  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE INVERSIONES A UNA FECHA", "Monto", "", "", "", "", "",
                  0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      A la Fecha: %s", hoyYMD().text(), glogin,
                              campoFecha->valor.text())
                   .text());
  reporte.Enc3("   ");
  reporte.Enc4(FXStringFormat("%-6s %-15s %-30s %10s %10s %5s %5s %15s %5s %10.10s %12s", "No.", "Socio",
                              "Nombre", "Fecha", "Venc.", "Tasa", "Plazo", "Monto", "Dias", "Ult.Pag.",
                              "Interes")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs(
      "inversionid,clavesocioint,nombresocio,fechainversion,fechavencimiento,                         "
      "tasainteresnormalinversion,plazo,deposito,dias,ultimopago,interes\n",
      csv.get());
  trazaf("Total inversiones %i", n);

  FXString tipo = n > 0 ? columna(r, 0, 11) : "";
  FXString cuenta = n > 0 ? columna(r, 0, 12) : "";
  Dinero depositosTipo, interesesTipo, depositos, intereses;
  auto cierraTipo = [&] {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(),
                    FXStringFormat("%s %s                                            SubTotal ........  "
                                   "%12s                  %12s",
                                   tipo.text(), cuenta.text(), depositosTipo.texto().c_str(),
                                   interesesTipo.texto().c_str())
                        .text());
    reporte.Imprime(txt.get(), " ");
  };
  for (int i = 0; i < n; ++i) {
    const FilaInversion f(r, i);
    if (tipo != f.tipo) {
      cierraTipo();
      tipo = f.tipo;
      cuenta = columna(r, i, 12);
      depositosTipo = f.deposito;
      interesesTipo = f.interes;
    } else {
      depositosTipo += f.deposito;
      interesesTipo += f.interes;
    }
    reporte.Imprime(
        txt.get(),
        FXStringFormat("%.6li %-15s %-30.30s %.10s %.10s %5s %5i %15s %5i %10.10s %12s", f.numero, f.clave,
                       f.nombre, f.abre.text(), f.vence.text(), f.tasa.text(), f.plazo,
                       f.deposito.texto().c_str(), f.dias, f.ultimoPago.text(), f.interes.texto().c_str())
            .text());
    depositos += f.deposito;
    intereses += f.interes;
    escribeCsv(csv.get(), "%li,\"%-15s\",\"%s\",%.10s,%.10s,%5s,%5i,%f,%5i,%.10s,%f\n", f.numero, f.clave,
               f.nombre, f.abre.text(), f.vence.text(), f.tasa.text(), f.plazo, f.deposito.aReal(), f.dias,
               f.ultimoPago.text(), f.interes.aReal());
  }
  if (n > 0) cierraTipo();
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%-25.25s%6i  %54.54s %15s %16s %12s", "TOTAL DE INVERSIONES: ",
                                            n, " ", depositos.texto().c_str(), " ", intereses.texto().c_str())
                                 .text());
  trazaTexto(intereses.texto());
  escribeCsv(csv.get(), ",,,,,,,%f,,,%f\n", depositos.aReal(), intereses.aReal());
}
