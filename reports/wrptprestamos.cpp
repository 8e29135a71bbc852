#include "reports/wrptprestamos.h"

#include <cstdio>
#include <cstring>

#include "foundation/dialogos.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/camposcsv.h"

// clang-format off
FXDEFMAP(RptPrestamos_Window) RptPrestamos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptPrestamos_Window::ID_PREVIEW,  RptPrestamos_Window::onCmdPreview),
  FXMAPFUNC(SEL_COMMAND, RptPrestamos_Window::ID_IMPRIMIR, RptPrestamos_Window::onCmdImprimir),
  FXMAPFUNC(SEL_SIGNAL,  RptPrestamos_Window::ID_SALDO,    RptPrestamos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPrestamos_Window, DialogoReporte, RptPrestamos_WindowMap, ARRAYNUMBER(RptPrestamos_WindowMap))

RptPrestamos_Window::RptPrestamos_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Prestamos") {
  matrizAntigua(ID_PREVIEW, ID_IMPRIMIR);
  inicial = &texto("De:", 18, TEXTFIELD_LIMITED);
  final = &texto(" A:", 18, TEXTFIELD_LIMITED);
  soloConSaldo = opcion("Solo con Saldo:", ID_SALDO);
}

bool RptPrestamos_Window::Check() {
  const char* mensaje = nullptr;
  if (inicial->valor.empty() || final->valor.empty())
    mensaje = "Debe capturar las referencias de prestamos.";
  else if (std::strcmp(inicial->valor.text(), final->valor.text()) > 0)
    mensaje = "La referencia final debe ser mayor o igual a la referencia inicial.";
  if (mensaje) mensajeError(this, MBOX_OK, "Error en Validación", mensaje);
  return !mensaje;
}

long RptPrestamos_Window::onCmdPreview(FXObject*, FXSelector, void*) {
  if (Check()) {
    std::printf("Llamar mostrar\n");
    consulta();
  }
  return 1;
}

long RptPrestamos_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (Check()) imprime("lpr -l reporte.txt");
  return 1;
}

// "Solo con Saldo:" leaves out the loans whose balance is 0.00, totals
// included; the statement then asks the server for that.
void RptPrestamos_Window::Genera() {
  const Resultado r =
      soloConSaldo->getCheck()
          ? Engine::Busca(
                sqlTrazada("SELECT * FROM rprestamos('%s','%s',true);", inicial->valor, final->valor))
          : Engine::Busca(sqlTrazada("SELECT * FROM rprestamos('%s','%s');", inicial->valor, final->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE PRESTAMOS", "PRESTAMOS", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv("prestamos.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(
      "Referencia         Clave Socio     Fecha Otorga Fecha Venc.          Monto           Saldo  Normal   "
      "Mor. "
      "Estatus         Usuario");
  reporte.Enc3(kRaya);
  reporte.Begin(txt.get());
  const char* const b15 = "               ";
  const char* const b10 = "          ";
  for (int i = 0; i < n; ++i) {
    std::printf("Formando %d\n", i);
    const double monto = importe(r, i, 2);
    const double saldo = importe(r, i, 3);
    const char* referencia = columna(r, i, 0);
    const FXString linea =
        std::strncmp(referencia, "TOTALES", 7) == 0
            ? FXStringFormat("%.18s %.15s %.10s   %.10s %15s %15s", referencia, b15, b10, b10,
                             dinero(monto).text(), dinero(saldo).text())
            : FXStringFormat("%.18s %.15s %.10s   %.10s %15s %15s   %5.2f  %5.2f %-15.15s %-11.11s",
                             referencia, columna(r, i, 1), fechaDMY(columna(r, i, 4)).text(),
                             fechaDMY(columna(r, i, 5)).text(), dinero(monto).text(), dinero(saldo).text(),
                             importe(r, i, 6), importe(r, i, 7), columna(r, i, 8), columna(r, i, 9));
    if (std::strncmp(referencia, "TOTALES", 7) == 0) {
      reporte.Imprime(txt.get(), kRaya);
      escribeCsv(csv.get(), "\"%.18s\",%.15s,%.10s,%.10s,%f,%f,,\n", referencia, b15, b10, b10, monto, saldo);
    } else {
      escribeCsv(csv.get(), "\"%.18s\",%.15s,%.10s,%.10s,%f,%f,%f,%f,%s,%s\n", referencia, columna(r, i, 1),
                 fechaDMY(columna(r, i, 4)).text(), fechaDMY(columna(r, i, 5)).text(), monto, saldo,
                 importe(r, i, 6), importe(r, i, 7), columna(r, i, 8), columna(r, i, 9));
    }
    reporte.Imprime(txt.get(), linea.text());
  }
  reporte.Imprime(txt.get(), "\r\n");
  reporte.End(txt.get());
  std::printf("Termina \n");
}
