#include "reports/wrptavisos.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptAvisos_Window) RptAvisos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptAvisos_Window::ID_IMPRIME,      RptAvisos_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptAvisos_Window::ID_CONSULTA,     RptAvisos_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptAvisos_Window::ID_SOCIOINICIAL, RptAvisos_Window::ID_SOCIOFINAL,
             RptAvisos_Window::onCmdBusquedaSocio),
  FXMAPFUNCS(SEL_COMMAND, RptAvisos_Window::ID_FECHAINICIAL, RptAvisos_Window::ID_FECHAFINAL,
             RptAvisos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptAvisos_Window::ID_SENAL,        RptAvisos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAvisos_Window, DialogoReporte, RptAvisos_WindowMap, ARRAYNUMBER(RptAvisos_WindowMap))

RptAvisos_Window::RptAvisos_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Avisos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socioInicial = &texto("Del Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 24, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

long RptAvisos_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptAvisos_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptAvisos_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

long RptAvisos_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// One line per notice; the amounts due are the server's, the total to pay
// their sum, the instalments due a count. The page is laid out from its
// columns; the spreadsheet keeps its own shape (amounts quoted as the page
// shows them, the total worked out here, a blank before each line end).
// The text file takes no printer prefix.
void RptAvisos_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from rptavisos('%s','%s','%s','%s') order by amortvencidas,diasatraso;",
                 fechaInicial->valor, fechaFinal->valor, socioInicial->valor, socioFinal->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE AVISOS", "Tipo de Aviso y Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      Del Socio: %s al %s", hoyYMD().text(), glogin,
                              socioInicial->valor.text(), socioFinal->valor.text())
                   .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  EscritorReporte pagina(
      {
          {"Socio", -18, Formato::Texto, 0},
          {"Nombre", -40, Formato::Texto, 1},
          {"Vencidas", 8, Formato::Cantidad, 14, kEncabezadoIzquierda},
          {"D.Atraso", 9, Formato::Cantidad, 7, kEncabezadoIzquierda},
          {"Saldo", 12, Formato::Dinero, 5},
          {"Capital", 12, Formato::Dinero, 10},
          {"Interes", 12, Formato::Dinero, 11},
          {"Envio", 10, Formato::Fecha, 8},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc4(pagina.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escribeCsv(csv.get(),
             "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\","
             "\"%s\",\"%s\","
             "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\" \n",
             "Socio", "Nombre", "Telefono", "Tipo", "Vencidas", "Monto prestamo", "Saldo Prestamo",
             "Imp amort", "Dias atraso", "Fecha Aviso", "Capital Venc.", "Interes", "Moratorio", "I.V.A",
             "Total Pago", "Ultimo Pago", "domicilio", "Aval1", "DomAval1", "Aval2", "DomAval2",
             "TipoCredito");

  auto texto = [&](int i, int col) { return FXString(columna(r, i, col)); };
  for (int i = 0; i < n; ++i) {
    const FXString vencidas = FXStringFormat("%li", std::atol(columna(r, i, 14)));
    const long atraso = std::atol(columna(r, i, 7));
    const FXString aviso = fechaDMY(columna(r, i, 8));
    pagina.fila(r, i);
    const Dinero totalPago = monto(r, i, 10) + monto(r, i, 11) + monto(r, i, 12) + monto(r, i, 13);
    escribeCsv(
        csv.get(),
        "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",%5li,\"%s\",\"%s\",\"%s\",\"%s\",\"%s\","
        "\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\" \n",
        texto(i, 0).text(), texto(i, 1).text(), texto(i, 2).text(), texto(i, 3).text(), vencidas.text(),
        dinero(importe(r, i, 4)).text(), dinero(importe(r, i, 5)).text(), dinero(importe(r, i, 6)).text(),
        atraso, aviso.text(), dinero(importe(r, i, 10)).text(), dinero(importe(r, i, 11)).text(),
        dinero(importe(r, i, 12)).text(), dinero(importe(r, i, 13)).text(), totalPago.texto().c_str(),
        fechaDMY(columna(r, i, 15)).text(), texto(i, 16).text(), texto(i, 17).text(), texto(i, 18).text(),
        texto(i, 19).text(), texto(i, 20).text(), texto(i, 21).text());
  }
  pagina.linea(kRaya);
  reporte.End(txt.get());
}
