#include "reports/wrptsaldosprestamos.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(RptSaldosPrestamos_Window) RptSaldosPrestamos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptSaldosPrestamos_Window::ID_IMPRIME,      RptSaldosPrestamos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptSaldosPrestamos_Window::ID_CONSULTA,     RptSaldosPrestamos_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptSaldosPrestamos_Window::ID_SOCIOINICIAL, RptSaldosPrestamos_Window::ID_SOCIOFINAL,
             RptSaldosPrestamos_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptSaldosPrestamos_Window::ID_FECHAINICIAL, RptSaldosPrestamos_Window::ID_FECHAFINAL,
             RptSaldosPrestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptSaldosPrestamos_Window::ID_ORDEN,        RptSaldosPrestamos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSaldosPrestamos_Window, DialogoReporte, RptSaldosPrestamos_WindowMap,
            ARRAYNUMBER(RptSaldosPrestamos_WindowMap))

RptSaldosPrestamos_Window::RptSaldosPrestamos_Window(FXWindow* owner)
    : DialogoReporte(owner, "Prestamos Otorgados") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 15, 0, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, 0, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  usuario = &texto("Usuario:", 20);
  usuario->valor = glogin;
  usuario->campo->setText(usuario->valor);
  usuario->campo->setCursorPos(5);
  orden = eleccion("Ordenado Por:", ID_ORDEN, {"Fecha", "Tipo"});
}

long RptSaldosPrestamos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptSaldosPrestamos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSaldosPrestamos_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptSaldosPrestamos_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// The server lists the loans and gives the totals as its last row; by type
// the report adds each type's subtotal and the grand total itself.
void RptSaldosPrestamos_Window::Genera() {
  const bool porTipo = orden->getCurrentItem() == 1;
  const Resultado r = Engine::Busca(sqlTrazada(
      porTipo ? "select * from saldosprestamos('%s','%s','%s','%s','%s') order by "
                "tipor,tipoprestamoid,fecha_otorga;"
              : "select * from saldosprestamos('%s','%s','%s','%s','%s');",
      fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor, usuario->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE CREDITOS POR DIA", "Fecha", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(FXStringFormat("%-18s %-15s %-30.30s %12s%14s %14s %-10.10s %-10s", "Referencia", "Socio",
                              "Nombre", "Otorgamiento", "Monto", "Saldo", "Tipo", "Usuario")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  auto prestamo = [&](int i) {
    const Dinero otorgado = monto(r, i, 5);
    const Dinero saldo = monto(r, i, 6);
    reporte.Imprime(txt.get(), FXStringFormat("%-18s %-15s %-30.30s  %10s %14s %14s %-3.3s %-10s___________",
                                              columna(r, i, 1), columna(r, i, 2), columna(r, i, 3),
                                              fechaDMY(columna(r, i, 4)).text(), otorgado.texto().c_str(),
                                              saldo.texto().c_str(), columna(r, i, 8), columna(r, i, 9))
                                   .text());
    escribeCsv(csv.get(), "\"%18s\",\"%15s\",\"%80s\",%10s,%f,%f,%s,\"%30s\"\n", columna(r, i, 1),
               columna(r, i, 2), columna(r, i, 3), fechaDMY(columna(r, i, 4)).text(), otorgado.aReal(),
               saldo.aReal(), columna(r, i, 8), columna(r, i, 7));
  };
  auto subtotal = [&](const char* etiqueta, Dinero otorgado, Dinero saldo) {
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat("%77.77s %14s %14s", etiqueta, otorgado.texto().c_str(),
                                              saldo.texto().c_str())
                                   .text());
  };

  if (!porTipo) {
    for (int i = 0; i < n - 1; ++i) {
      const int tipo = std::atoi(columna(r, i, 0));
      if (tipo == 1 || tipo == 3) reporte.Imprime(txt.get(), " ");
      prestamo(i);
      if (tipo == 1 || tipo == 3) reporte.Imprime(txt.get(), " ");
    }
    reporte.Imprime(txt.get(), kRaya);
    // Without rows there is no totals row: the totals print as zeros.
    if (n > 0)
      reporte.Imprime(txt.get(), FXStringFormat("%-18s %-15s %-30.30s  %10s %14s %14s %-25.25s",
                                                columna(r, n - 1, 1), columna(r, n - 1, 2),
                                                columna(r, n - 1, 3), fechaDMY(columna(r, n - 1, 4)).text(),
                                                dinero(importe(r, n - 1, 5)).text(),
                                                dinero(importe(r, n - 1, 6)).text(), columna(r, n - 1, 7))
                                     .text());
    else
      reporte.Imprime(txt.get(), FXStringFormat("%-18s %-15s %-30.30s  %10s %14s %14s", "", "", "", "",
                                                dinero(0).text(), dinero(0).text())
                                     .text());
  } else {
    FXString tipoActual = " ";
    FXString descripcion;
    Dinero montoTipo, saldoTipo, montoTotal, saldoTotal;
    for (int i = 0; i < n - 1 && std::atoi(columna(r, i, 0)) == 0; ++i) {
      const FXString clave = FXStringFormat("%3.3s", columna(r, i, 8));
      if (clave != tipoActual && i > 0) {
        subtotal(descripcion.text(), montoTipo, saldoTipo);
        reporte.Imprime(txt.get(), " ");
        montoTipo = saldoTipo = Dinero();
      }
      tipoActual = clave;
      descripcion = FXStringFormat("%30.30s", columna(r, i, 7));
      montoTipo += monto(r, i, 5);
      saldoTipo += monto(r, i, 6);
      montoTotal += monto(r, i, 5);
      saldoTotal += monto(r, i, 6);
      prestamo(i);
    }
    subtotal(descripcion.text(), montoTipo, saldoTipo);
    reporte.Imprime(txt.get(), " ");
    subtotal("Total General .....", montoTotal, saldoTotal);
  }
  reporte.End(txt.get());
}
